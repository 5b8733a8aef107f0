/*
 * Sorts an object's components into typed slots. UiPartsOf asks KindsOf for each component's bit
 * mask, which is computed from the first component seen of a type and then reused, and Keep fills
 * a slot with the first match. Image and text are read off the kept graphic afterwards.
 */
#include "engine/ui/ui_parts.h"

#include <array>
#include <cstdint>

namespace aisle {
namespace {

enum PartKind : uint16_t {
    kRect = 1u << 0,
    kGraphic = 1u << 1,
    kImage = 1u << 2,
    kText = 1u << 3,
    kButton = 1u << 4,
    kSlider = 1u << 5,
    kGroup = 1u << 6,
    kFitter = 1u << 7,
    kCanvas = 1u << 8,
};

template <class T> uint16_t KindIf(const Component& c, PartKind kind) {
    return dynamic_cast<const T*>(&c) ? kind : 0;
}

// Worked out once per component type (subclasses of the interface types
// included) and kept on the type itself.
uint16_t KindsOf(const Component& c) {
    const TypeInfo& type = c.type();
    // 0xFFFF means not yet worked out. The nine kinds together reach only 0x1FF, so no real mask
    // equals it, and a type of no kind stores 0 and is not cast again.
    if (type.uiKinds == 0xFFFF)
        type.uiKinds = KindIf<RectTransform>(c, kRect) | KindIf<Graphic>(c, kGraphic) |
                       KindIf<Image>(c, kImage) | KindIf<Text>(c, kText) | KindIf<Button>(c, kButton) |
                       KindIf<Slider>(c, kSlider) | KindIf<LayoutGroup>(c, kGroup) |
                       KindIf<ContentSizeFitter>(c, kFitter) | KindIf<Canvas>(c, kCanvas);
    return type.uiKinds;
}

template <class T> void Keep(T*& slot, Component* c, uint16_t kinds, PartKind kind) {
    // The mask must be this component's own, since static_cast checks nothing at run time.
    if (!slot && (kinds & kind)) slot = static_cast<T*>(c);
}

} // namespace

UiParts UiPartsOf(const GameObject& go) {
    UiParts parts;
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        const uint16_t kinds = KindsOf(*c);
        if (!kinds) continue;
        Keep(parts.rect, c, kinds, kRect);
        Keep(parts.graphic, c, kinds, kGraphic);
        Keep(parts.button, c, kinds, kButton);
        Keep(parts.slider, c, kinds, kSlider);
        Keep(parts.group, c, kinds, kGroup);
        Keep(parts.fitter, c, kinds, kFitter);
        Keep(parts.canvas, c, kinds, kCanvas);
    }
    if (parts.graphic) {
        const uint16_t kinds = KindsOf(*parts.graphic);
        // Only the kept graphic counts: with a Text before an Image, text is set and image stays
        // null.
        if (kinds & kImage) parts.image = static_cast<Image*>(parts.graphic);
        if (kinds & kText) parts.text = static_cast<Text*>(parts.graphic);
    }
    return parts;
}

} // namespace aisle
