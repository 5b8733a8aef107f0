// Horizontal and vertical layout groups: one algorithm, stacking along one axis.
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_frame.h"
#include "platform/ui/layout_group.h"

#include <algorithm>

namespace aisle {
namespace {

int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

float Padding(const RectOffset& p, Axis axis) {
    return axis == Axis::Horizontal ? p.horizontal() : p.vertical();
}

} // namespace

// What one child asks for on an axis. A controlled child reports its element sizes; any other
// counts its present size as both min and preferred, so it cannot shrink. Expanding gives a child
// a flexible weight of at least 1.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis,
                                                        glm::vec2 size) const {
    const glm::vec2 childSize = SizeInParent(child, size);
    LayoutSizes s;
    if (controls(axis)) {
        s = ElementSizes(child.gameObject(), axis, childSize);
    } else {
        s.min = s.preferred = childSize[Index(axis)];
    }
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Adds the children up along the stacking axis and takes the largest across it, padding included.
// SetAlong shares out room from the group's totals, so they must be current before the children
// are placed.
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis, glm::vec2 size) {
    const bool along = axis == stackAxis_;
    const float pad = Padding(padding, axis);
    LayoutSizes total{pad, pad, 0.0f};
    int count = 0;
    ForEachLayoutChild([&](const RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis, size);
        if (along) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        ++count;
    });
    if (along && count > 0) {
        // Each child added one spacing, which is one too many. Three children preferring 100 with
        // spacing 10 and padding 20 come to 20 + 330 - 10 = 340.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    sizesOn(axis) = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis, glm::vec2 size) {
    if (axis == stackAxis_) {
        SetAlong(axis, size);
    } else {
        SetAcross(axis, size);
    }
}

// Each child is placed on its own here, since children do not compete for room across the stack.
void HorizontalOrVerticalLayoutGroup::SetAcross(Axis axis, glm::vec2 size) {
    const int a = Index(axis);
    const float inner = size[a] - Padding(padding, axis);
    const float align = AnchorFraction(childAlignment)[a];
    ForEachLayoutChild([&](RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis, size);
        // A child fills the inner room when it may flex, else up to what it prefers.
        const float room =
            std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size[a] : s.preferred));
        const float start = StartOffset(axis, size, room);
        if (controls(axis)) {
            PlaceChild(child, axis, start, room);
        } else {
            const float own = SizeInParent(child, size)[a];
            // An uncontrolled child keeps its length and is aligned within its room: 80 in a room
            // of 200 at fraction 0.5 starts 60 further on.
            PlaceChild(child, axis, start + (room - own) * align, own);
        }
    });
}

// Gives each child a slot, then moves on by the slot and the spacing. Extra room goes to flexible
// children by weight; if there are none, the whole block is aligned instead.
void HorizontalOrVerticalLayoutGroup::SetAlong(Axis axis, glm::vec2 size) {
    const int a = Index(axis);
    const LayoutSizes& total = sizes(axis);
    const float align = AnchorFraction(childAlignment)[a];
    float pos = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlexible = 0.0f;
    const float surplus = size[a] - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible > 0.0f) {
            // A surplus of 60 over a total weight of 3 is 20 per unit, so a child of weight 2
            // grows by 40.
            perFlexible = surplus / total.flexible;
        } else {
            // StartOffset is given the content's length alone, so the padding counted in the total
            // is taken off.
            pos = StartOffset(axis, size, total.preferred - Padding(padding, axis));
        }
    }
    // Short of the preferred room, children shrink from preferred towards min together.
    const float minToPreferred =
        total.preferred > total.min
            ? std::clamp((size[a] - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
            : 0.0f;
    ForEachLayoutChild([&](RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis, size);
        const float slot = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (controls(axis)) {
            PlaceChild(child, axis, pos, slot);
        } else {
            const float own = SizeInParent(child, size)[a];
            PlaceChild(child, axis, pos + (slot - own) * align, own);
        }
        // Advances by the slot even when an uncontrolled child is shorter or longer than it, so
        // the later positions still add up to the totals.
        pos += slot + spacing;
    });
}

} // namespace aisle
