#include "store/floor/look_turn.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

void TurnToward(Transform& m_transform, const glm::vec3& point, float factor) {
    const glm::vec3 direction = point - m_transform.position();
    const float length = glm::length(direction);
    if (length < 1e-5f) return;
    const glm::vec3 forward = direction / length;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (std::abs(glm::dot(forward, up)) > 0.9999f) return;
    // Objects look along their +z, so the left-handed look rotation is the one.
    const glm::quat target = glm::quatLookAtLH(forward, up);
    m_transform.SetRotation(glm::slerp(m_transform.rotation(), target, std::clamp(factor, 0.0f, 1.0f)));
}

} // namespace aisle
