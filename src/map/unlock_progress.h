#pragma once
// UnlockProgress: a label in the world showing how far the played store's
// bar has filled towards its next category, as a whole percentage ("35%").
//
// Scene data, e.g. { "type": "UnlockProgress", "lockText": "unlockPercent" }
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Text;

class UnlockProgress : public Component {
  public:
    static constexpr std::string_view kTypeName = "UnlockProgress";
    template <class F> static void Reflect(F& f) { f.data("lockText", &UnlockProgress::lockText); }

    void Start() override;

    // ---- scene data ----
    Ref<Text> lockText;
};

} // namespace aisle
