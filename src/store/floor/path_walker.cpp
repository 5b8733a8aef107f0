/*
 * Moves a walker round its waypoints in fixed steps. Start picks the nearest waypoint, NextPoint
 * aims at it, and FixedUpdate then walks or stands according to the state. On arrival Walk takes
 * the state and delay from the waypoint and aims at the following one straight away, so during a
 * stand nextID is already the next goal and preID the waypoint whose look direction applies.
 */
#include "store/floor/path_walker.h"

#include "core/motion.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace aisle {

namespace {

constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

// The orientation looking along `direction` on the ground; false when the
// direction has no horizontal part to look along.
bool LookAlong(const glm::vec3& direction, glm::quat& out) {
    const float length = glm::length(direction);
    if (length < 1e-5f) return false;
    const glm::vec3 forward = direction / length;
    // Close to vertical, forward and up are nearly parallel and no longer define a sideways axis
    // for the look rotation.
    if (std::abs(glm::dot(forward, kUp)) > 0.9999f) return false;
    // Objects look along their +z, so the left-handed look rotation is the one.
    out = glm::quatLookAtLH(forward, kUp);
    return true;
}

} // namespace

void PathWalker::Start() {
    Transform& t = transform();
    targetPosition = t.position();
    int nearest = -1;
    float best = 10000.0f;
    for (size_t i = 0; i < pathPoint.size(); ++i) {
        const NPCWayPoint* point = pathPoint[i].get();
        if (!point) continue;
        const float distance = glm::length(point->transform().position() - t.position());
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest >= 0) {
        // NextPoint advances by one, so it is started one short: nearest 0 gives -1, which becomes
        // 0.
        nextID = nearest - 1;
        NextPoint();
        if (Animator* a = animator.get()) a->Play("Walking");
    } else if (pathPoint.empty()) {
        SetState(NPCSTATE::IDLE);
    }
}

NPCWayPoint* PathWalker::PointAt(int id) const {
    if (id < 0 || id >= static_cast<int>(pathPoint.size())) return nullptr;
    return pathPoint[static_cast<size_t>(id)].get();
}

void PathWalker::NextPoint() {
    preID = nextID;
    // The loop closes here: with three waypoints, 2 is followed by 0.
    nextID = nextID + 1 >= static_cast<int>(pathPoint.size()) ? 0 : nextID + 1;
    const Transform& t = transform();
    if (const NPCWayPoint* point = PointAt(nextID)) {
        targetPosition = point->transform().position();
        targetPosition.y = t.position().y;
    }
    // The current orientation is the fallback, since LookAlong leaves its output untouched when it
    // fails.
    targetRotation = t.rotation();
    LookAlong(targetPosition - t.position(), targetRotation);
    rotationTimer = 0.0f;
    isRotated = false;
}

void PathWalker::SetState(NPCSTATE n_state) {
    if (n_state == state) return;
    state = n_state;
    Animator* a = animator.get();
    if (!a) return;
    if (state == NPCSTATE::WALK)
        a->CrossFade("Walking", kWalkFadeSeconds);
    else
        a->CrossFade("Idle", IdleFadeSeconds());
}

void PathWalker::FixedUpdate() {
    if (pathPoint.empty()) return;
    if (state == NPCSTATE::WALK) {
        // Still -1 when Start found no waypoint within range, so the walker stays put.
        if (nextID < 0) return;
        if (const NPCWayPoint* point = PointAt(nextID))
            Walk(*point);
        else
            NextPoint(); // a waypoint gone from the scene is passed over
    } else {
        Stand();
    }
}

void PathWalker::Walk(const NPCWayPoint& point) {
    Transform& t = transform();
    if (glm::length(point.transform().position() - t.position()) < kArriveDistance) {
        SetState(point.npcState);
        delayTimer = point.delay;
        NextPoint();
        return;
    }
    if (!isRotated) {
        if (rotationTimer < 1.0f) rotationTimer += Time::fixedDeltaTime;
        // The growing factor is applied to the already turned orientation, so most of the turn
        // happens early, and a factor of 1 lands exactly on the target.
        t.SetRotation(glm::slerp(t.rotation(), targetRotation, std::min(rotationTimer, 1.0f)));
        if (rotationTimer >= 1.0f) isRotated = true;
    }
    t.SetPosition(MoveTowards(t.position(), targetPosition, kStepDistance));
}

void PathWalker::Stand() {
    // The next target was set on arrival, so resuming the walk needs only the state change. A
    // delay of 0 ends the stand on its first step.
    if (delayTimer <= 0.0f) {
        SetState(NPCSTATE::WALK);
        return;
    }
    delayTimer -= Time::fixedDeltaTime;
    const NPCWayPoint* reached = PointAt(preID);
    glm::quat look;
    if (reached && reached->isApplyRotation && LookAlong(reached->lookDirection, look)) {
        Transform& t = transform();
        // Each step closes a share of the remaining angle: with a 0.02 second step, 2.0 * 0.02
        // turns 4% of it.
        t.SetRotation(glm::slerp(t.rotation(), look, std::min(kLookTurnRate * Time::fixedDeltaTime, 1.0f)));
    }
}

} // namespace aisle
