#pragma once
#include "platform/component.h"

#include <glm/vec2.hpp>

namespace aisle {

// The button or slider a press at the point reaches: from the topmost hit
// graphic up through its parents to the nearest active, interactable one.
Component* InteractiveTargetAt(glm::vec2 screen);

} // namespace aisle
