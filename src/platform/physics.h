#pragma once
// Colliders, ray casts and trigger volumes.
//
// A collider takes part in the physics world while it is enabled on an active
// object. Ray casts report the nearest collider a ray enters. Trigger
// colliders report, after every fixed step, the colliders that began or ended
// overlapping them: OnTriggerEnter / OnTriggerExit go to the components of both
// objects. A collider that leaves the world (disabled, deactivated or
// destroyed) while overlapping a trigger ends its pairs at once, so both sides
// still hear the exit while both colliders exist; switching a trigger off and
// on again therefore reports whatever stands inside it as entering anew.
//
// There are no rigid bodies: any two colliders of different objects of which
// at least one is a trigger form a pair, two triggers included. Colliders on
// the same object never pair with each other.
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/ref.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace aisle {

// GameObject::layer picks one of 32 layers; queries take a mask of them.
struct LayerMask {
    static constexpr uint32_t Everything = ~0u;
    static constexpr uint32_t Nothing = 0u;
    // The bit of one layer. A layer outside 0..31 has no bit: logged, and 0.
    static uint32_t Of(int layer);
    // Whether a mask takes in objects of `layer`; objects on a layer outside
    // 0..31 are seen only by a mask of Everything.
    static bool Includes(uint32_t mask, int layer);
};

class Collider : public Component {
  public:
    // A trigger reports overlaps and is still hit by ray casts that ask for
    // triggers. The world notes it when the collider joins (is enabled on an
    // active object) and at the step after; to make an enabled collider a
    // trigger later, disable and enable it again. Switching a trigger off
    // takes effect at the next step.
    bool isTrigger = false;

    // The collider's volume in world space, following its transform as it is now.
    virtual OrientedBox worldBox() const = 0;
    // The same volume for a transform at this world pose (position, rotation,
    // lossy scale), for a caller that has worked the pose out already.
    virtual OrientedBox worldBoxAt(const glm::vec3& position, const glm::quat& rotation,
                                   const glm::vec3& scale) const = 0;
    // The axis-aligned box around worldBox().
    Bounds bounds() const { return worldBox().bounds(); }

    // Joining and leaving the physics world; not for subclasses to change.
    void OnEnable() final;
    void OnDisable() final;

  protected:
    // For a subclass's setters of its own shape values: the physics world
    // keeps each box from one step to the next until the collider's shape,
    // or the pose of its transform or of a parent, changes.
    void Reshaped();

  private:
    friend class PhysicsWorld;
    int worldIndex_ = -1; // place in the world's list while enabled
};

// A box of `size` around `center`, both in the object's local space: the world
// box follows the transform's position, rotation and lossy scale.
class BoxCollider : public Collider {
  public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    template <class F> static void Reflect(F& f) {
        f.data("isTrigger", &BoxCollider::isTrigger)
            .data("center", &BoxCollider::center_)
            .data("size", &BoxCollider::size_);
    }

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& value);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& value);

    OrientedBox worldBox() const override;
    OrientedBox worldBoxAt(const glm::vec3& position, const glm::quat& rotation,
                           const glm::vec3& scale) const override;

  private:
    // Written by the scene loader and by copies before the collider joins
    // the world, which works its box out on joining.
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // of the face the ray entered
    // Kept as a weak reference so a hit stored across frames reads as absent
    // once its collider is destroyed.
    Ref<Collider> collider;
    float distance = 0.0f;

    // The hit collider's transform; only valid while `collider` is present.
    Transform& transform() const { return collider->transform(); }
};

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray enters within `maxDistance` (measured along
    // the normalised direction). A collider that holds the ray's origin is not
    // hit: the ray leaves it. Returns false and leaves `hit` cleared on a miss;
    // a ray without direction is logged and misses.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = LayerMask::Everything, bool hitTriggers = true);
};

} // namespace aisle
