#pragma once
// A horizontal slider: its value runs from minValue at the left to maxValue
// at the right, and its fill rectangle's right anchor follows the value.
#include "platform/event.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace aisle {

class Slider : public Component {
  public:
    static constexpr std::string_view kTypeName = "Slider";
    template <class F> static void Reflect(F& f) {
        f.data("minValue", &Slider::minValue)
            .data("maxValue", &Slider::maxValue)
            .data("wholeNumbers", &Slider::wholeNumbers)
            .data("value", &Slider::value_)
            .data("fillRect", &Slider::fillRect)
            .data("interactable", &Slider::interactable);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false; // values are rounded to whole numbers
    // Its anchorMax.x is set to the value's fraction of the range; the
    // rectangle it stretches over, its parent, is also the area a drag maps onto.
    Ref<RectTransform> fillRect;
    bool interactable = true;
    // Raised with the new value whenever SetValue or a drag changes it.
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to the range (and rounds with wholeNumbers), moves the fill and,
    // when the value changed, tells the listeners. A value that is not a
    // finite number is refused with a log line.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    // Brings a value from scene data into the range and the fill to it.
    void OnEnable() override;

  private:
    friend class PointerEvents;
    void Set(float value, bool notify);
    void UpdateFill() const;
    // Sets the value from a pointer position on screen.
    void DragTo(glm::vec2 screen);

    float value_ = 0.0f;
};

} // namespace aisle
