#include "map/custom_input.h"

#include "platform/input.h"

namespace aisle {

bool CustomInput::IsSingleTap() {
    if (touch != TOUCH::TAP) return false;
    touch = TOUCH::EMPTY;
    return true;
}

void CustomInput::Update() {
    // A tap lives for one frame: nobody consumed it, so it is gone.
    if (touch == TOUCH::TAP) touch = TOUCH::EMPTY;

    if (Input::GetMouseButtonDown()) {
        const glm::vec2 pointer = Input::mousePosition();
        mousePos = {pointer.x, pointer.y, 0.0f};
        lastMousePos = mousePos;
    }
    if (Input::GetMouseButtonUp()) {
        if (!isInputDone) touch = TOUCH::TAP;
        isInputDone = false;
    } else if (isInputDone) {
        return; // one swipe per press
    }
    const TOUCH swipe = FollowHeldPointer(mousePos, lastMousePos, isInputDone, deltaTouch);
    if (swipe != TOUCH::EMPTY) touch = swipe;
}

} // namespace aisle
