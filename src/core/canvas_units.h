#pragma once
// Hints placed over a world point (the tutorial's tap marker, the map's win
// button) take the camera's screen point in pixels and need it in the units
// of the canvas they sit on.
#include <glm/vec2.hpp>

namespace aisle {

class RectTransform;

// Canvas units per screen pixel on the 1080 x 1920 reference fitted inside a
// screen of this size: narrower screens are fitted by their width, wider ones
// by their height.
glm::vec2 ReferenceUnitsPerPixel(float width, float height);

// Canvas units per screen pixel for the canvas `rect` sits on. The canvas
// blends the screen's width and height, so on a phone of another shape than
// the reference its units are not the fitted reference's; without a canvas
// above it, the fitted reference.
glm::vec2 CanvasUnitsPerPixel(const RectTransform* rect);

} // namespace aisle
