#include "engine/physics/box_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aisle::physics {

bool RayEntersBox(const Ray& unitRay, const OrientedBox& box, float maxDistance, float& distance,
                  glm::vec3& normal) {
    constexpr float kParallel = 1e-8f;
    const glm::vec3 toCenter = box.center - unitRay.origin;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    glm::vec3 enterNormal{0.0f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& axis = box.axes[i];
        const float centerAlong = glm::dot(axis, toCenter);
        const float speed = glm::dot(axis, unitRay.direction);
        const float half = box.halfExtents[i];
        if (std::abs(speed) < kParallel) {
            // Parallel to this slab: the origin must already lie between its faces.
            if (std::abs(centerAlong) > half) return false;
            continue;
        }
        float near = (centerAlong - half) / speed;
        float far = (centerAlong + half) / speed;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            // Moving along +axis enters through the face at -half.
            enterNormal = speed > 0.0f ? -axis : axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    if (enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = enterNormal;
    return true;
}

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    // Coefficients of b's axes in a's frame; the small slack keeps nearly
    // parallel edges, whose cross products vanish, from reporting a gap.
    constexpr float kSlack = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kSlack;
        }
    const glm::vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) { // a's face normals
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) { // b's face normals
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) { // edge against edge: a's axis i crossed with b's axis j
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > ra + rb) return false;
        }
    }
    return true;
}

} // namespace aisle::physics
