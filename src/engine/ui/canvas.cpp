#include "platform/ui/canvas.h"

#include "engine/ui/canvas_registry.h"
#include "platform/application.h"

#include <algorithm>
#include <cmath>

namespace aisle {

float Canvas::scaleFactor() const {
    const float width = static_cast<float>(std::max(Screen::width(), 1));
    const float height = static_cast<float>(std::max(Screen::height(), 1));
    const float refWidth = referenceResolution.x >= 1.0f ? referenceResolution.x : 1080.0f;
    const float refHeight = referenceResolution.y >= 1.0f ? referenceResolution.y : 1920.0f;
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
    // Blending the logarithms makes a screen twice as wide and half as tall
    // as the reference come out at 1 with an even match, as it should.
    const float logWidth = std::log2(width / refWidth);
    const float logHeight = std::log2(height / refHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const {
    const glm::vec2 screen{static_cast<float>(std::max(Screen::width(), 1)),
                           static_cast<float>(std::max(Screen::height(), 1))};
    return screen / scaleFactor();
}

void Canvas::OnEnable() {
    RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    UnregisterCanvas(*this);
}

} // namespace aisle
