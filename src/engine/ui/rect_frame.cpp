/*
 * Computes rectangle frames from anchors, pivots, scales and the canvas, and holds the bottom
 * inset that safe-area rectangles keep clear of. FrameOf finds the outermost canvas, then
 * FrameBelow climbs to it and applies ChildFrame once per level on the way back down. No frame is
 * cached, so each call works from the current transforms and inset. UI::SetBottomInset stores the
 * inset in DeviceData, and ChildFrame picks it up through KeepAboveInset.
 */
#include "engine/ui/rect_frame.h"

#include "engine/platform_state.h"
#include "engine/ui/ui_parts.h"
#include "platform/application.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace aisle {
namespace {

int AxisIndex(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

glm::vec2 ScreenSize() {
    // A minimised window may report a zero size; one pixel keeps every division finite.
    return {static_cast<float>(std::max(Screen::width(), 1)),
            static_cast<float>(std::max(Screen::height(), 1))};
}

RectFrame ScreenFrame() {
    const glm::vec2 size = ScreenSize();
    return {size * 0.5f, glm::vec2(1.0f), Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

// A safe-area rectangle whose bottom lies in the covered strip: stretched
// upright it loses the covered part; of a fixed height and anchored to its
// parent's bottom it rises by the whole strip, keeping its gap above it as
// it had above the edge; any other rises just clear of it.
void KeepAboveInset(RectFrame& frame, const RectTransform& rt) {
    const float inset = UI::bottomInset();
    if (!(inset > 0.0f) || !(frame.scale.y > 0.0f)) return;
    const float deficit = inset - frame.Screen().y;
    if (!(deficit > 0.0f)) return;
    if (rt.anchorMin.y != rt.anchorMax.y) {
        // Pixels become local units, and the cut stops at the full height so a positive height
        // never turns negative. With 100 px covered at scale 2, y rises and height shrinks by 50,
        // which leaves the top edge in place.
        const float cut = std::min(deficit / frame.scale.y, frame.local.height);
        frame.local.y += cut;
        frame.local.height -= cut;
    } else {
        // With an inset of 100 px, a bottom edge at 20 px gives a deficit of 80: anchored at 0 it
        // rises 100 to 120, otherwise 80 to exactly 100. From -30 the deficit of 130 is the
        // larger, so it still clears the strip.
        frame.origin.y += rt.anchorMin.y == 0.0f ? std::max(inset, deficit) : deficit;
    }
}

RectFrame FrameBelow(const GameObject& go, const GameObject* root, const RectFrame& rootFrame) {
    // The root's own RectTransform is not applied, as rootFrame already describes it. With a null
    // root the climb ends at the topmost object, which is placed inside rootFrame.
    if (&go == root) return rootFrame;
    const Transform* parent = go.transform().parent();
    const RectFrame above = parent ? FrameBelow(parent->gameObject(), root, rootFrame) : rootFrame;
    return ChildFrame(above, go);
}

} // namespace

Rect RectFrame::Screen() const {
    const glm::vec2 a = origin + local.min() * scale;
    const glm::vec2 b = origin + local.max() * scale;
    // A negative scale swaps the corners, so they are sorted to keep width and height from going
    // negative.
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 SizeInParent(const RectTransform& rt, glm::vec2 parentSize) {
    return (rt.anchorMax - rt.anchorMin) * parentSize + rt.sizeDelta;
}

glm::vec2 LocalSizeIn(const GameObject& go, glm::vec2 parentSize) {
    const RectTransform* rt = UiPartsOf(go).rect;
    return rt ? SizeInParent(*rt, parentSize) : parentSize;
}

void SetSizeInParent(RectTransform& rt, Axis axis, float length, glm::vec2 parentSize) {
    const int a = AxisIndex(axis);
    // Solves SizeInParent for sizeDelta: anchors 0 and 1 in a parent 300 long need -100 for a
    // length of 200.
    rt.sizeDelta[a] = length - (rt.anchorMax[a] - rt.anchorMin[a]) * parentSize[a];
}

RectFrame CanvasFrame(const Canvas& canvas) {
    const float s = canvas.scaleFactor();
    const glm::vec2 size = canvas.size();
    return {size * s * 0.5f, glm::vec2(s), Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

RectFrame ChildFrame(const RectFrame& parent, const GameObject& child) {
    return ChildFrame(parent, child, UiPartsOf(child).rect);
}

RectFrame ChildFrame(const RectFrame& parent, const GameObject& child, const RectTransform* rt) {
    if (!rt) return parent;
    const glm::vec2 parentSize = parent.local.size();
    const glm::vec2 anchorLow = parent.local.min() + rt->anchorMin * parentSize;
    const glm::vec2 anchorHigh = parent.local.min() + rt->anchorMax * parentSize;
    const glm::vec2 size = anchorHigh - anchorLow + rt->sizeDelta;
    // anchoredPosition places the pivot relative to the point the pivot picks between the anchors.
    const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * rt->pivot + rt->anchoredPosition;
    const glm::vec3& localScale = child.transform().localScale();
    RectFrame frame{parent.origin + pivotInParent * parent.scale,
                    parent.scale * glm::vec2(localScale.x, localScale.y),
                    Rect{-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y}};
    // Comes last because it needs the finished frame's screen position; children built from this
    // frame move with it.
    if (rt->safeArea) KeepAboveInset(frame, *rt);
    return frame;
}

const Canvas* OutermostCanvas(const GameObject& go) {
    const Canvas* found = nullptr;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (const Canvas* c = UiPartsOf(t->gameObject()).canvas) found = c;
    return found;
}

RectFrame FrameOf(const GameObject& go) {
    const Canvas* canvas = OutermostCanvas(go);
    if (!canvas) return FrameBelow(go, nullptr, ScreenFrame());
    return FrameBelow(go, &canvas->gameObject(), CanvasFrame(*canvas));
}

float UI::bottomInset() {
    return DeviceData().bottomInset;
}

void UI::SetBottomInset(float screenPixels) {
    // NaN and infinity become 0, as negatives do, so the frame arithmetic gets a finite inset.
    DeviceData().bottomInset = std::isfinite(screenPixels) ? std::max(screenPixels, 0.0f) : 0.0f;
}

glm::vec2 ParentSizeOf(const GameObject& go) {
    const Transform* parent = go.transform().parent();
    return parent ? FrameOf(parent->gameObject()).local.size() : ScreenFrame().local.size();
}

} // namespace aisle
