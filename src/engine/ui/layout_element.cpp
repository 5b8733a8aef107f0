/*
 * Merges the needs of an object's enabled text and layout group on one axis, taking the larger of
 * each value.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/ui_parts.h"

#include <algorithm>

namespace aisle {

LayoutSizes ElementSizes(const GameObject& go, Axis axis, glm::vec2 size) {
    LayoutSizes out;
    const UiParts parts = UiPartsOf(go);
    if (const Text* text = parts.text; text && text->enabled())
        out.preferred =
            axis == Axis::Horizontal ? text->preferredWidth() : text->PreferredHeightForWidth(size.x);
    if (const LayoutGroup* group = parts.group; group && group->enabled()) {
        // These are the group's stored results, so its CalculateLayoutInput has to run for this
        // axis first.
        const LayoutSizes& g = group->sizes(axis);
        out.min = std::max(out.min, g.min);
        out.preferred = std::max(out.preferred, g.preferred);
        out.flexible = std::max(out.flexible, g.flexible);
    }
    return out;
}

} // namespace aisle
