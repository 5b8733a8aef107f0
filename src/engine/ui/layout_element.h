#pragma once
// What an object's content asks of the layout: its text's measured size and
// its own layout group's needs, whichever is larger.
#include "platform/object.h"
#include "platform/ui/layout_group.h"

#include <glm/vec2.hpp>

namespace aisle {

// `size` is the object's own rectangle size, which wrapped text needs for its height.
LayoutSizes ElementSizes(const GameObject& go, Axis axis, glm::vec2 size);

} // namespace aisle
