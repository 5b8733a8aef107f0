/*
 * Converts screen pixels to canvas units. The canvas above the given rect decides when there is
 * one with a usable scale; otherwise the answer is computed from the current screen size alone.
 */
#include "core/canvas_units.h"

#include "platform/application.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace aisle {

namespace {
constexpr float kReferenceWidth = 1080.0f, kReferenceHeight = 1920.0f;
constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight; // 0.5625
} // namespace

glm::vec2 ReferenceUnitsPerPixel(float width, float height) {
    // Keeps a screen of zero size from causing a division by zero.
    width = std::max(width, 1.0f);
    height = std::max(height, 1.0f);
    const float aspect = width / height;
    if (aspect < kReferenceAspect)
        return {aspect / kReferenceAspect * kReferenceWidth / width, kReferenceHeight / height};
    return {kReferenceWidth / width, kReferenceAspect / aspect * kReferenceHeight / height};
}

glm::vec2 CanvasUnitsPerPixel(const RectTransform* rect) {
    // A scale factor of 2 gives 0.5 units per pixel on both axes. A zero or negative factor is
    // passed over for the screen-based answer.
    if (rect)
        if (const Canvas* canvas = rect->gameObject().GetComponentInParent<Canvas>())
            if (const float scale = canvas->scaleFactor(); scale > 0.0f) return glm::vec2(1.0f / scale);
    return ReferenceUnitsPerPixel(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

} // namespace aisle
