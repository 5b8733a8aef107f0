/*
 * Turns the travel of the held primary pointer into swipes; the positions and the flag belong to
 * the caller.
 */
#include "core/touch.h"

#include "platform/input.h"

namespace aisle {

TOUCH ClassifySwipe(const glm::vec3& delta, float threshold) {
    // Travel of exactly the threshold is no swipe. With a threshold of 50, (60, -200) gives RIGHT,
    // as x is tested first.
    if (delta.x < -threshold) return TOUCH::LEFT;
    if (delta.x > threshold) return TOUCH::RIGHT;
    if (delta.y < -threshold) return TOUCH::BACKWARD;
    if (delta.y > threshold) return TOUCH::FORWARD;
    return TOUCH::EMPTY;
}

TOUCH FollowHeldPointer(glm::vec3& mousePos, glm::vec3& lastMousePos, bool& isInputDone, float threshold) {
    if (!Input::GetMouseButton()) return TOUCH::EMPTY;
    const glm::vec2 pointer = Input::mousePosition();
    mousePos = {pointer.x, pointer.y, 0.0f};
    const TOUCH swipe = ClassifySwipe(mousePos - lastMousePos, threshold);
    if (swipe != TOUCH::EMPTY) {
        lastMousePos = mousePos;
        isInputDone = true;
    }
    return swipe;
}

} // namespace aisle
