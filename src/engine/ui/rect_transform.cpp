/*
 * Answers size and position queries by working the frame out afresh through FrameOf, so results
 * should not be kept across layout changes.
 */
#include "platform/ui/rect_transform.h"

#include "engine/ui/rect_frame.h"

namespace aisle {

Rect RectTransform::rect() const {
    return FrameOf(gameObject()).local;
}

Rect RectTransform::ScreenRect() const {
    return FrameOf(gameObject()).Screen();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SetSizeInParent(*this, axis, size, ParentSizeOf(gameObject()));
}

} // namespace aisle
