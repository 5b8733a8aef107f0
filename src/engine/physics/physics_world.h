#pragma once
// The colliders that take part in physics and the trigger pairs among them.
#include "platform/physics.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <utility>
#include <vector>

namespace aisle {

class PhysicsWorld {
  public:
    static PhysicsWorld& Get();

    // Called as a collider becomes, or stops being, enabled on an active object.
    void Add(Collider& collider);
    // Ends the collider's pairs at once, with exits, while both sides exist.
    void Remove(Collider& collider);

    bool Raycast(const Ray& unitRay, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                 bool hitTriggers) const;

    // After each fixed step: finds what overlaps every trigger now and reports
    // the pairs that began or ended since the last step.
    void UpdateTriggers();

    const std::vector<Collider*>& colliders() const { return colliders_; }
    size_t triggerCount() const { return triggers_.size(); }
    size_t pairCount() const { return pairs_.size(); }

  private:
    PhysicsWorld();

    // Pairs hold handles, never pointers: either side may be destroyed while
    // a callback of the other runs.
    struct Pair {
        Handle a, b;           // `a` is the trigger (the first one listed, of two), heard first
        bool aEntered = false; // a's object heard the enter and is owed the exit
        bool bEntered = false;
        bool seen = false; // found overlapping in this step
    };
    // What a collider's world box was made of when it was last worked out:
    // the collider's own values and the local pose of its transform and of
    // each parent up to the root. The same inputs, bit for bit, give the same
    // box, so a shelf of products standing still costs a comparison per step
    // rather than the pose arithmetic.
    struct LocalPose {
        const Transform* transform = nullptr; // compared, never followed
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    static constexpr int kMaxKeptDepth = 4; // deeper chains are worked out at every step
    struct BoxKey {
        std::array<const glm::vec3*, 2> shapeAt{}; // where the collider keeps them
        std::array<glm::vec3, 2> shape{};
        std::array<LocalPose, kMaxKeptDepth> chain{}; // the collider's transform first
        int depth = 0; // poses kept; 0 when nothing is (a new collider, a deep chain)
    };
    // What every step reads of each collider to tell whether its box still
    // holds, packed in one place: the key's own pose and parent, the
    // collider's shape as kept, and where to find the live values. The
    // rest of the chain stays in the key, read once per run of siblings.
    struct Watch {
        const Collider* collider = nullptr;
        const Transform* transform = nullptr;
        const Transform* parent = nullptr; // the kept parent; null for a root
        std::array<const glm::vec3*, 2> shapeAt{};
        bool kept = false; // the key holds a chain (a kept depth above 0)
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::array<glm::vec3, 2> shape{};
    };
    // One per collider, at the collider's own place in `colliders_`; the
    // corners apart, packed, for the overlap search.
    struct Shape {
        Collider* collider = nullptr;
        const GameObject* owner = nullptr;
        bool isTrigger = false;
        bool moved = true; // the box was worked out again in this step's search
        OrientedBox box;
    };
    struct Corners {
        glm::vec3 min{0.0f}, max{0.0f}; // of the box's bounds, as Bounds::min() and max() give them
    };
    // Whether the key's parent chain (below its own transform) still holds,
    // once per run of colliders under one parent; see UpdateBoxes.
    enum class Verdict { Unknown, Holds, Changed };

    Pair* FindPair(Handle a, Handle b); // either way round
    // Brings every shape's box up to its collider's pose and lists the triggers among them.
    void UpdateBoxes();
    static bool ChainHolds(const BoxKey& key, const Transform* from, int level);
    static void Remember(const Collider& collider, BoxKey& key, Watch& watch);
    void SendExits(const Pair& pair);
    void SendEnters(Handle a, Handle b);

    std::vector<Collider*> colliders_;
    // The triggers among them, and the colliders that joined since the last
    // step (whose isTrigger is read then): a store of hundreds of products
    // and no trigger skips the overlap search without touching each collider.
    std::vector<Collider*> triggers_;
    std::vector<Collider*> joined_;
    std::vector<Pair> pairs_;
    std::vector<Shape> shapes_;
    std::vector<Corners> corners_;
    std::vector<BoxKey> keys_;
    std::vector<Watch> watches_;
    // Scratch lists kept between steps so a steady scene allocates nothing.
    std::vector<size_t> triggerIndices_;
    std::vector<Pair> ended_;
    std::vector<std::pair<Handle, Handle>> begun_;
};

} // namespace aisle
