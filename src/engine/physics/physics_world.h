#pragma once
// The colliders that take part in physics and the trigger pairs among them.
#include "platform/physics.h"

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
    // Called as a collider's own shape values change.
    void Reshaped(Collider& collider);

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
    // One per collider, at the collider's own place in `colliders_`; the
    // corners apart, packed, for the overlap search.
    struct Shape {
        Collider* collider = nullptr;
        const GameObject* owner = nullptr;
        bool isTrigger = false;
        bool moved = true;  // the box was worked out again in this step's search
        bool stale = false; // listed in `stale_`: to be worked out again before the next search
        OrientedBox box;
    };
    struct Corners {
        glm::vec3 min{0.0f}, max{0.0f}; // of the box's bounds, as Bounds::min() and max() give them
    };
    Pair* FindPair(Handle a, Handle b); // either way round
    // Notes the colliders on and under every transform moved since the last step.
    void TakeMoves();
    void MarkUnder(const Transform& moved);
    // Works out again the boxes of the colliders noted since the last search.
    void UpdateBoxes();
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
    // Colliders whose box is out of date: joined, reshaped, or on or under a
    // transform that moved. A store of hundreds of products standing still
    // costs nothing per step; only what moved is worked out again.
    std::vector<Collider*> stale_;
    std::vector<size_t> movedIndices_; // boxes worked out for this step's search
    // Scratch lists kept between steps so a steady scene allocates nothing.
    std::vector<size_t> triggerIndices_;
    std::vector<Pair> ended_;
    std::vector<std::pair<Handle, Handle>> begun_;
};

} // namespace aisle
