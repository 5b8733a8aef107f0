#pragma once
// The scene-file form of a button's click: needed where a type with a
// ButtonClickedEvent field has its field table compiled.
#include "platform/reflect_codecs.h"
#include "platform/ui/button.h"

namespace aisle {

// Written in scene files as the list of bindings; a copy takes the bindings
// (pointing into the copy where they did into the original), not the listeners.
template <> struct Codec<ButtonClickedEvent> {
    static Json Write(const ButtonClickedEvent& e) {
        return Codec<std::vector<ButtonBinding>>::Write(e.bindings);
    }
    static void Read(ButtonClickedEvent& e, const Json& j, LoadContext& ctx) {
        Codec<std::vector<ButtonBinding>>::Read(e.bindings, j, ctx);
    }
    static void Copy(ButtonClickedEvent& dst, const ButtonClickedEvent& src, const CloneContext& ctx) {
        Codec<std::vector<ButtonBinding>>::Copy(dst.bindings, src.bindings, ctx);
    }
};

} // namespace aisle
