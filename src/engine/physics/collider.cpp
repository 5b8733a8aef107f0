#include "engine/physics/physics_world.h"
#include "platform/log.h"
#include "platform/reflect.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace aisle {

uint32_t LayerMask::Of(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogWarning("LayerMask: layer " + std::to_string(layer) + " is outside 0..31");
        return 0;
    }
    return 1u << layer;
}

bool LayerMask::Includes(uint32_t mask, int layer) {
    if (mask == Everything) return true;
    return layer >= 0 && layer <= 31 && (mask & (1u << layer)) != 0;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}
void Collider::Reshaped() {
    if (worldIndex_ >= 0) PhysicsWorld::Get().Reshaped(*this);
}

void BoxCollider::SetCenter(const glm::vec3& value) {
    center_ = value;
    Reshaped();
}
void BoxCollider::SetSize(const glm::vec3& value) {
    size_ = value;
    Reshaped();
}

OrientedBox BoxCollider::worldBox() const {
    // Built from the world pose rather than the full matrix: a root object
    // then costs no matrix product, and the box stays a box under a skewing
    // parent scale, as the lossy scale makes it.
    const Transform& t = transform();
    return worldBoxAt(t.position(), t.rotation(), t.lossyScale());
}

OrientedBox BoxCollider::worldBoxAt(const glm::vec3& position, const glm::quat& rotation,
                                    const glm::vec3& scale) const {
    OrientedBox box;
    box.center = position + rotation * (scale * center_);
    box.axes = glm::mat3_cast(rotation);
    box.halfExtents = glm::abs(scale * size_) * 0.5f;
    return box;
}

namespace {
bool IsFinite(const glm::vec3& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}
} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      bool hitTriggers) {
    hit = RaycastHit{};
    const bool finite = IsFinite(ray.origin) && IsFinite(ray.direction);
    const float length = finite ? glm::length(ray.direction) : 0.0f;
    if (!finite || length < 1e-12f) {
        Debug::LogWarning("Physics.Raycast: the ray has no usable direction");
        return false;
    }
    if (!(maxDistance >= 0.0f)) return false; // negative or NaN: nothing lies that close
    const Ray unit{ray.origin, ray.direction / length};
    return PhysicsWorld::Get().Raycast(unit, hit, maxDistance, layerMask, hitTriggers);
}

} // namespace aisle
