#pragma once
// The world map's touch classifier: taps and swipes of the primary pointer,
// kept in a static so the map's menu can read and consume them. Unlike the
// shopper's it produces no CLICK, makes no interface test, and its swipe
// threshold is 0 pixels, so any travel of the pointer is a swipe.
#include "core/touch.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class CustomInput : public Component {
  public:
    static constexpr std::string_view kTypeName = "CustomInput";
    template <class F> static void Reflect(F& f) {
        f.state("lastMousePos", &CustomInput::lastMousePos)
            .state("isInputDone", &CustomInput::isInputDone)
            .state("deltaTouch", &CustomInput::deltaTouch);
    }

    static inline TOUCH touch = TOUCH::EMPTY;
    static inline glm::vec3 mousePos{0.0f};

    void Update() override;

    static TOUCH GetInputType() { return touch; }
    static bool IsTap() { return touch == TOUCH::TAP; }
    // Consumes a tap: true (and cleared) if the touch is a TAP.
    static bool IsSingleTap();
    static void ClearInput() { touch = TOUCH::EMPTY; }

  private:
    glm::vec3 lastMousePos{0.0f};
    bool isInputDone = false;
    float deltaTouch = 0.0f; // never given a value: the map's threshold is 0
};

} // namespace aisle
