#pragma once
// The straight move of the store's fixed-step animations: towards a target by
// at most a given distance per step, landing exactly on it when closer.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace aisle {

inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
    const glm::vec3 way = target - current;
    const float distance = glm::length(way);
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + way * (maxStep / distance);
}

} // namespace aisle
