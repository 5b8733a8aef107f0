#pragma once
// The colliders that take part in physics and the trigger pairs among them.
#include "platform/physics.h"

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
    struct Shape {
        Collider* collider;
        const GameObject* owner;
        bool isTrigger;
        OrientedBox box;
        Bounds bounds;
    };

    Pair* FindPair(Handle a, Handle b); // either way round
    void SendExits(const Pair& pair);
    void SendEnters(Handle a, Handle b);

    std::vector<Collider*> colliders_;
    // The triggers among them, and the colliders that joined since the last
    // step (whose isTrigger is read then): a store of hundreds of products
    // and no trigger skips the overlap search without touching each collider.
    std::vector<Collider*> triggers_;
    std::vector<Collider*> joined_;
    std::vector<Pair> pairs_;
    // Scratch lists kept between steps so a steady scene allocates nothing.
    std::vector<Shape> shapes_;
    std::vector<Pair> ended_;
    std::vector<std::pair<Handle, Handle>> begun_;
};

} // namespace aisle
