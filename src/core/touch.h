#pragma once
// The classified touch of the primary pointer, shared by the shopper's input
// and the world map's classifier.
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

// LEFT/RIGHT: horizontal swipes towards smaller/larger screen x; FORWARD/BACKWARD:
// vertical swipes up/down the screen (y grows upwards); TAP: a press released
// without a swipe; CLICK: the moment of a press. HOLD is never produced.
enum class TOUCH : int32_t {
    EMPTY = 0,
    LEFT = 1,
    RIGHT = 2,
    FORWARD = 3,
    BACKWARD = 4,
    TAP = 5,
    CLICK = 6,
    HOLD = 7
};

template <> struct EnumNames<TOUCH> {
    static constexpr std::array<std::string_view, 8> names{"EMPTY",    "LEFT", "RIGHT", "FORWARD",
                                                           "BACKWARD", "TAP",  "CLICK", "HOLD"};
};

// The swipe made by a pointer that travelled `delta` pixels since the press (or
// the last swipe): each axis is tested on its own against `threshold`, and
// horizontal travel wins over vertical. EMPTY when neither axis went past it.
TOUCH ClassifySwipe(const glm::vec3& delta, float threshold);

// Steps 4 to 7 of both classifiers: while the primary button is held, follows
// the pointer into `mousePos` and classifies its travel from `lastMousePos`.
// A swipe moves `lastMousePos` to the pointer and sets `isInputDone`, so one
// press yields one swipe. Returns the swipe, or EMPTY when none was made.
TOUCH FollowHeldPointer(glm::vec3& mousePos, glm::vec3& lastMousePos, bool& isInputDone, float threshold);

} // namespace aisle
