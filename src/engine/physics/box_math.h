#pragma once
// Ray and overlap tests on oriented boxes, the shape every collider has.
#include "platform/geometry.h"

namespace aisle::physics {

// Where a ray with a unit direction first enters `box` within `maxDistance`.
// A ray that starts inside the box does not enter it.
bool RayEntersBox(const Ray& unitRay, const OrientedBox& box, float maxDistance, float& distance,
                  glm::vec3& normal);

// Separating-axis test; boxes that only touch overlap.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

} // namespace aisle::physics
