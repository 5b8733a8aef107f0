/*
 * Keeps a value within its range and mirrors it in the fill rectangle's right anchor. Setters,
 * enabling and dragging all end in Set, which does the checking, the fill update and the
 * notification.
 */
#include "platform/ui/slider.h"

#include "engine/ui/rect_frame.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace aisle {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    // Equal limits would divide by zero. Reversed limits work: from 10 down to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (!(std::abs(range) > 0.0f)) return 0.0f;
    return std::clamp((value_ - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    // A fraction that is not a number stays one and is refused, with its log line, by Set.
    Set(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f), true);
}

void Slider::OnEnable() {
    // Brings the stored value within the current limits and refreshes the fill without telling
    // listeners.
    Set(value_, false);
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        Debug::LogWarning("Slider " + gameObject().Path() + ": ignored a value that is not a finite number");
        return;
    }
    if (wholeNumbers) value = std::round(value);
    // std::clamp needs its low bound first, so the limits are sorted in case they are reversed.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const bool changed = value != value_;
    value_ = value;
    UpdateFill();
    // Listeners run last, when the value and the fill already agree.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() const {
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = normalizedValue();
}

void Slider::DragTo(glm::vec2 screen) {
    const RectTransform* fill = fillRect.get();
    // The track is measured on the fill's parent, since the fill's own width changes with the
    // value.
    const Transform* area = fill ? fill->transform().parent() : nullptr;
    const Rect track = FrameOf(area ? area->gameObject() : gameObject()).Screen();
    if (!(track.width > 0.0f)) return;
    SetNormalizedValue((screen.x - track.x) / track.width);
}

} // namespace aisle
