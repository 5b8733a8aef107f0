/*
 * Common ground for layout groups: enabling one enters it in the layout pass, and the helpers
 * count children, place a child along one axis and find where the content starts.
 */
#include "platform/ui/layout_group.h"

#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_parts.h"

namespace aisle {

void LayoutGroup::OnEnable() {
    AddLayoutController(*this);
}

void LayoutGroup::OnDisable() {
    RemoveLayoutController(*this);
}

RectTransform* LayoutGroup::LayoutRectOf(const GameObject& child) {
    return UiPartsOf(child).rect;
}

int LayoutGroup::LayoutChildCount() const {
    int count = 0;
    ForEachLayoutChild([&](RectTransform&) { ++count; });
    return count;
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float pos, float length) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    // Horizontal positions run right from the left edge, vertical ones down from the top.
    const float corner = axis == Axis::Horizontal ? 0.0f : 1.0f;
    child.anchorMin[a] = corner;
    child.anchorMax[a] = corner;
    child.sizeDelta[a] = length;
    // The position is the pivot's, not the edge's: pos 10, length 100 and pivot 0.5 give 60 across
    // or -60 down.
    child.anchoredPosition[a] =
        axis == Axis::Horizontal ? pos + length * child.pivot.x : -pos - length * (1.0f - child.pivot.y);
}

float LayoutGroup::StartOffset(Axis axis, glm::vec2 size, float required) const {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    const float pad = axis == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    const float nearPad = axis == Axis::Horizontal ? padding.left : padding.top;
    // A box of 300 with padding 10 + 10 and content of 200 has 80 to spare; a fraction of 0.5
    // starts it at 10 + 40 = 50.
    const float surplus = size[a] - (required + pad);
    return nearPad + surplus * AnchorFraction(childAlignment)[a];
}

} // namespace aisle
