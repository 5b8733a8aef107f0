#pragma once
// One fixed step of a turn: the world orientation is interpolated spherically
// toward looking at a point (the world up kept upright) by `factor`, clamped
// to 0..1. A point at the transform's own position or straight above or below
// it gives no direction to look along, and the orientation is left alone.
#include "platform/object.h"

#include <glm/vec3.hpp>

namespace aisle {

void TurnToward(Transform& m_transform, const glm::vec3& point, float factor);

} // namespace aisle
