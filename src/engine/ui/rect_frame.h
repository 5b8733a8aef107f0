#pragma once
// Where a rectangle lies on screen, worked out from the canvas down. The hit
// test, the draw list and the layout pass walk a canvas top-down and carry
// the frame along; RectTransform::ScreenRect works one out for one object.
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

#include <glm/vec2.hpp>

namespace aisle {

struct RectFrame {
    glm::vec2 origin{0.0f}; // the pivot on screen, in pixels
    glm::vec2 scale{1.0f};  // screen pixels per local unit
    Rect local;             // the rectangle in local units, the pivot at the origin
    Rect Screen() const;
};

// The size a RectTransform takes inside a parent rectangle of `parentSize`.
glm::vec2 SizeInParent(const RectTransform& rt, glm::vec2 parentSize);
// The same for any object: one without a RectTransform takes its parent's size.
glm::vec2 LocalSizeIn(const GameObject& go, glm::vec2 parentSize);
// Makes the rectangle `length` long on the axis with its current anchors.
void SetSizeInParent(RectTransform& rt, Axis axis, float length, glm::vec2 parentSize);

// The whole screen, in the canvas's units.
RectFrame CanvasFrame(const Canvas& canvas);
// A child's frame from its parent's; an object without a RectTransform
// shares its parent's. The walks pass the child's RectTransform they have found already.
RectFrame ChildFrame(const RectFrame& parent, const GameObject& child, const RectTransform* rt);
RectFrame ChildFrame(const RectFrame& parent, const GameObject& child);
// The frame of any object, from the outermost canvas above it, or from the
// whole screen at scale 1 for an object under no canvas.
RectFrame FrameOf(const GameObject& go);
// The rectangle size an object's parent gives it to lay out in.
glm::vec2 ParentSizeOf(const GameObject& go);

// The outermost canvas at or above the object, enabled or not: nested
// canvases are plain rectangles of the one around them.
const Canvas* OutermostCanvas(const GameObject& go);

} // namespace aisle
