#include "engine/physics/physics_world.h"

#include "engine/physics/box_math.h"
#include "engine/runtime.h"
#include "engine/same_bits.h"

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
    keys_.emplace_back().shapeAt = collider.shapeParameters();
    Watch& watch = watches_.emplace_back();
    watch.collider = &collider;
    watch.transform = &collider.transform();
    watch.shapeAt = keys_.back().shapeAt;
    joined_.push_back(&collider);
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
    keys_[static_cast<size_t>(index)] = keys_.back();
    keys_.pop_back();
    watches_[static_cast<size_t>(index)] = watches_.back();
    watches_.pop_back();
    collider.worldIndex_ = -1;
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

bool PhysicsWorld::ChainHolds(const BoxKey& key, const Transform* t, int level) {
    for (; t && level < key.depth; t = t->parent(), ++level) {
        const LocalPose& kept = key.chain[static_cast<size_t>(level)];
        if (kept.transform != t || !SameBits(kept.position, t->localPosition) ||
            !SameBits(kept.rotation, t->localRotation) || !SameBits(kept.scale, t->localScale))
            return false;
    }
    return !t && level == key.depth;
}

void PhysicsWorld::Remember(const Collider& collider, BoxKey& key, Watch& watch) {
    key.shape = {*key.shapeAt[0], *key.shapeAt[1]};
    key.depth = 0;
    watch.kept = false;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (key.depth == kMaxKeptDepth) {
            key.depth = 0; // too deep to keep: worked out again at every step
            return;
        }
        key.chain[static_cast<size_t>(key.depth++)] = {t, t->localPosition, t->localRotation, t->localScale};
    }
    const LocalPose& own = key.chain[0];
    watch.kept = true;
    watch.parent = key.depth > 1 ? key.chain[1].transform : nullptr;
    watch.position = own.position;
    watch.rotation = own.rotation;
    watch.scale = own.scale;
    watch.shape = key.shape;
}

void PhysicsWorld::UpdateBoxes() {
    // After every search each kept key matches its collider as it stood
    // then, so two keys naming the same parent hold the same parent chain:
    // the chain is compared once for the run of products of one shelf.
    const Transform* runParent = nullptr;
    Verdict runVerdict = Verdict::Unknown;
    // The shelf's world pose, likewise, is worked out once for the run; the
    // child's pose then follows the same formulas as Transform's own, to the bit.
    const Transform* lastParent = nullptr;
    glm::mat4 parentMatrix{1.0f};
    glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 parentScale{1.0f};
    const size_t count = watches_.size();
    Shape* const shapes = shapes_.data();
    const Watch* const watches = watches_.data();
    for (size_t i = 0; i < count; ++i) {
        const Watch& w = watches[i];
        Shape& shape = shapes[i];
        const bool trigger = w.collider->isTrigger;
        shape.isTrigger = trigger;
        if (trigger) triggerIndices_.push_back(i);
        const Transform& t = *w.transform;
        const Transform* parent = t.parent();
        if (parent != runParent) {
            runParent = parent;
            runVerdict = Verdict::Unknown;
        }
        // The collider's own pose and shape as kept, under the parent kept
        // (a root's chain is its own transform alone, so nothing more to judge).
        bool holds =
            w.kept && w.parent == parent &&
            (DifferentBits(w.position, t.localPosition) | DifferentBits(w.rotation, t.localRotation) |
             DifferentBits(w.scale, t.localScale) | DifferentBits(w.shape[0], *w.shapeAt[0]) |
             DifferentBits(w.shape[1], *w.shapeAt[1])) == 0;
        if (holds && parent) {
            // Whether the chain above its own transform holds, judged once per run.
            if (runVerdict == Verdict::Unknown)
                runVerdict = ChainHolds(keys_[i], parent, 1) ? Verdict::Holds : Verdict::Changed;
            holds = runVerdict == Verdict::Holds;
        }
        shape.moved = !holds;
        if (holds) continue;

        Collider* c = colliders_[i];
        BoxKey& key = keys_[i];
        Remember(*c, key, watches_[i]);
        if (parent && parent != lastParent) {
            lastParent = parent;
            parentMatrix = parent->localToWorld();
            parentRotation = parent->rotation();
            parentScale = parent->lossyScale();
        }
        shape.box = parent ? c->worldBoxAt(glm::vec3(parentMatrix * glm::vec4(t.localPosition, 1.0f)),
                                           parentRotation * t.localRotation, parentScale * t.localScale)
                           : c->worldBoxAt(t.localPosition, t.localRotation, t.localScale);
        const Bounds bounds = shape.box.bounds();
        corners_[i] = {bounds.min(), bounds.max()};
    }
}

void PhysicsWorld::UpdateTriggers() {
    for (Collider* c : joined_)
        if (c->isTrigger && std::find(triggers_.begin(), triggers_.end(), c) == triggers_.end())
            triggers_.push_back(c);
    joined_.clear();
    std::erase_if(triggers_, [](const Collider* c) { return !c->isTrigger; });
    if (triggers_.empty() && pairs_.empty()) return;

    // Find the overlaps first, with no callback running, so the lists cannot change under the search.
    triggerIndices_.clear();
    UpdateBoxes();
    for (Pair& p : pairs_)
        p.seen = false;
    begun_.clear();
    for (const size_t i : triggerIndices_) {
        const Shape& trigger = shapes_[i];
        const Corners bounds = corners_[i];
        for (size_t j = 0; j < shapes_.size(); ++j) {
            // Bounds::Intersects, on the corners worked out once per box.
            const Corners& candidate = corners_[j];
            if (!glm::all(glm::lessThanEqual(bounds.min, candidate.max)) ||
                !glm::all(glm::lessThanEqual(candidate.min, bounds.max)))
                continue;
            const Shape& other = shapes_[j];
            if (j == i || (other.isTrigger && j < i)) continue; // two triggers are tested once
            if (other.owner == trigger.owner) continue;
            const Handle a = trigger.collider->handle(), b = other.collider->handle();
            // A pair stands only while the last search found its boxes
            // overlapping, and boxes that stayed put still overlap: only a
            // pair with a side that moved, or none yet, needs the full test.
            if (!trigger.moved && !other.moved)
                if (Pair* p = FindPair(a, b)) {
                    p->seen = true;
                    continue;
                }
            if (!physics::BoxesOverlap(trigger.box, other.box)) continue;
            if (Pair* p = FindPair(a, b)) {
                p->seen = true;
            } else {
                pairs_.push_back({a, b, false, false, true});
                begun_.emplace_back(a, b);
            }
        }
    }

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
