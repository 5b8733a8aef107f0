#include "engine/physics/physics_world.h"

#include "engine/physics/box_math.h"
#include "engine/runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace aisle {

namespace {

Collider* Resolve(Handle h) {
    return static_cast<Collider*>(detail::Slots().Get(h));
}

// An object already on its way out hears no more trigger callbacks.
void Notify(Collider& self, Collider& other, bool enter) {
    GameObject& go = self.gameObject();
    if (!go.isDestroyed()) Runtime::Get().SendTrigger(go, other, enter);
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() {
    Runtime::Get().AddSystem(SystemPhase::AfterFixedStep, [] { PhysicsWorld::Get().UpdateTriggers(); });
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldIndex_ >= 0) return;
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    Shape& shape = shapes_.emplace_back();
    shape.collider = &collider;
    shape.owner = &collider.gameObject();
    corners_.emplace_back();
    Transform& t = collider.transform();
    t.collider_ = ++t.colliders_ == 1 ? &collider : nullptr;
    collider.transform().CountColliders(1);
    joined_.push_back(&collider);
    Reshaped(collider);
}

void PhysicsWorld::Reshaped(Collider& collider) {
    const int index = collider.worldIndex_;
    if (index < 0) return;
    Shape& shape = shapes_[static_cast<size_t>(index)];
    if (shape.stale) return;
    shape.stale = true;
    stale_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = collider.worldIndex_;
    if (index < 0) return;
    Collider* last = colliders_.back();
    colliders_[static_cast<size_t>(index)] = last;
    last->worldIndex_ = index;
    colliders_.pop_back();
    shapes_[static_cast<size_t>(index)] = shapes_.back();
    shapes_.pop_back();
    corners_[static_cast<size_t>(index)] = corners_.back();
    corners_.pop_back();
    collider.worldIndex_ = -1;
    Transform& t = collider.transform();
    t.collider_ = nullptr;
    if (--t.colliders_ == 1)
        for (const auto& component : t.gameObject().components())
            if (auto* c = dynamic_cast<Collider*>(component.get());
                c && c != &collider && c->worldIndex_ >= 0)
                t.collider_ = c;
    collider.transform().CountColliders(-1);
    std::erase(stale_, &collider);
    std::erase(triggers_, &collider);
    std::erase(joined_, &collider);

    const Handle h = collider.handle();
    auto involves = [h](const Pair& p) { return p.a == h || p.b == h; };
    if (std::none_of(pairs_.begin(), pairs_.end(), involves)) return;
    // A local list: the exits below may disable further colliders, which lands back here.
    std::vector<Pair> ending;
    std::copy_if(pairs_.begin(), pairs_.end(), std::back_inserter(ending), involves);
    std::erase_if(pairs_, involves);
    for (const Pair& p : ending)
        SendExits(p);
}

bool PhysicsWorld::Raycast(const Ray& unitRay, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           bool hitTriggers) const {
    const Collider* nearest = nullptr;
    float nearestDistance = maxDistance;
    glm::vec3 nearestNormal{0.0f};
    for (const Collider* c : colliders_) {
        if (c->isTrigger && !hitTriggers) continue;
        if (!LayerMask::Includes(layerMask, c->gameObject().layer)) continue;
        float distance;
        glm::vec3 normal;
        if (!physics::RayEntersBox(unitRay, c->worldBox(), nearestDistance, distance, normal)) continue;
        // Strictly nearer only: of two at the same distance the one found first stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = c;
        nearestDistance = distance;
        nearestNormal = normal;
    }
    if (!nearest) return false;
    hit.collider = const_cast<Collider*>(nearest);
    hit.distance = nearestDistance;
    hit.point = unitRay.GetPoint(nearestDistance);
    hit.normal = nearestNormal;
    return true;
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(Handle a, Handle b) {
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
    return nullptr;
}

void PhysicsWorld::MarkUnder(const Transform& moved) {
    if (moved.collider_)
        Reshaped(*moved.collider_);
    else if (moved.colliders_ > 1)
        for (const auto& component : moved.gameObject().components())
            if (auto* collider = dynamic_cast<Collider*>(component.get())) Reshaped(*collider);
    for (const Transform* child : moved.children())
        if (child->collidersBelow_ > 0) MarkUnder(*child);
}

void PhysicsWorld::TakeMoves() {
    std::vector<Transform*>& moved = Transform::MovedList();
    for (Transform* t : moved) {
        t->movedIndex_ = -1;
        MarkUnder(*t);
    }
    moved.clear();
}

void PhysicsWorld::UpdateBoxes() {
    for (Collider* c : stale_) {
        const size_t i = static_cast<size_t>(c->worldIndex_);
        Shape& shape = shapes_[i];
        shape.stale = false;
        shape.moved = true;
        movedIndices_.push_back(i);
        shape.box = c->worldBox();
        const Bounds bounds = shape.box.bounds();
        corners_[i] = {bounds.min(), bounds.max()};
    }
    stale_.clear();
}

void PhysicsWorld::UpdateTriggers() {
    TakeMoves();
    for (Collider* c : joined_) {
        const bool trigger = c->isTrigger;
        shapes_[static_cast<size_t>(c->worldIndex_)].isTrigger = trigger;
        if (trigger && std::find(triggers_.begin(), triggers_.end(), c) == triggers_.end())
            triggers_.push_back(c);
    }
    joined_.clear();
    std::erase_if(triggers_, [this](const Collider* c) {
        if (c->isTrigger) return false;
        shapes_[static_cast<size_t>(c->worldIndex_)].isTrigger = false;
        return true;
    });
    if (triggers_.empty() && pairs_.empty()) return;

    // Find the overlaps first, with no callback running, so the lists cannot change under the search.
    UpdateBoxes();
    // In the order the colliders stand in the world, as pairs have always been found.
    triggerIndices_.clear();
    for (const Collider* c : triggers_)
        triggerIndices_.push_back(static_cast<size_t>(c->worldIndex_));
    std::sort(triggerIndices_.begin(), triggerIndices_.end());
    for (Pair& p : pairs_)
        p.seen = false;
    begun_.clear();
    // Shapes in the order they stand, as a full search meets them.
    std::sort(movedIndices_.begin(), movedIndices_.end());
    for (const size_t i : triggerIndices_) {
        const Shape& trigger = shapes_[i];
        const Corners bounds = corners_[i];
        const auto test = [&](size_t j) {
            // Bounds::Intersects, on the corners worked out once per box.
            const Corners& candidate = corners_[j];
            if (!glm::all(glm::lessThanEqual(bounds.min, candidate.max)) ||
                !glm::all(glm::lessThanEqual(candidate.min, bounds.max)))
                return;
            const Shape& other = shapes_[j];
            if (j == i || (other.isTrigger && j < i)) return; // two triggers are tested once
            if (other.owner == trigger.owner) return;
            const Handle a = trigger.collider->handle(), b = other.collider->handle();
            // A pair stands only while the last search found its boxes
            // overlapping, and boxes that stayed put still overlap: only a
            // pair with a side that moved, or none yet, needs the full test.
            if (!trigger.moved && !other.moved)
                if (Pair* p = FindPair(a, b)) {
                    p->seen = true;
                    return;
                }
            if (!physics::BoxesOverlap(trigger.box, other.box)) return;
            if (Pair* p = FindPair(a, b)) {
                p->seen = true;
            } else {
                pairs_.push_back({a, b, false, false, true});
                begun_.emplace_back(a, b);
            }
        };
        if (trigger.moved) {
            for (size_t j = 0; j < shapes_.size(); ++j)
                test(j);
            continue;
        }
        // A trigger standing still (a store's doors) keeps its pairs with
        // whatever stood still too, and two boxes apart that both stayed put
        // are still apart: only the shapes that moved are looked at.
        const Handle self = trigger.collider->handle();
        for (Pair& p : pairs_) {
            if (p.a != self && p.b != self) continue;
            const Collider* other = Resolve(p.a == self ? p.b : p.a);
            if (other && !shapes_[static_cast<size_t>(other->worldIndex_)].moved) p.seen = true;
        }
        for (const size_t j : movedIndices_)
            test(j);
    }

    for (const size_t i : movedIndices_)
        shapes_[i].moved = false;
    movedIndices_.clear();

    ended_.clear();
    for (const Pair& p : pairs_)
        if (!p.seen) ended_.push_back(p);
    std::erase_if(pairs_, [](const Pair& p) { return !p.seen; });

    // Callbacks may now disable colliders (ending their pairs through Remove)
    // or create new ones; every pair is looked up again by handle before use.
    for (const Pair& p : ended_)
        SendExits(p);
    for (const auto& [a, b] : begun_)
        SendEnters(a, b);
}

void PhysicsWorld::SendExits(const Pair& pair) {
    Collider* a = Resolve(pair.a);
    Collider* b = Resolve(pair.b);
    if (!a || !b) return;
    if (pair.aEntered) Notify(*a, *b, false);
    if (pair.bEntered && (a = Resolve(pair.a)) && (b = Resolve(pair.b))) Notify(*b, *a, false);
}

void PhysicsWorld::SendEnters(Handle a, Handle b) {
    // The pair may have ended already, through a callback that disabled one side.
    for (int side = 0; side < 2; ++side) {
        Pair* pair = FindPair(a, b);
        Collider* ca = Resolve(a);
        Collider* cb = Resolve(b);
        if (!pair || !ca || !cb) return;
        if (side == 0) {
            pair->aEntered = true;
            Notify(*ca, *cb, true);
        } else {
            pair->bEntered = true;
            Notify(*cb, *ca, true);
        }
    }
}

} // namespace aisle
