/*
 * Drives a passer-by as a small state machine polled from the fixed step. Start draws its looks
 * and pace and enters EMPTY, which settles at once into WALK when a waypoint could be set as
 * destination, or IDLE when not. FixedUpdate turns an arrival into IDLE and a finished rest back
 * into EMPTY. Sleep lies across these states: it stops the polling and leaves state and timer as
 * they are.
 */
#include "map/map_npc.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/map_way_points.h"
#include "map/npc_way_point.h"
#include "map/walker_look.h"
#include "platform/animator.h"
#include "platform/color.h"
#include "platform/navigation.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/time.h"

#include <glm/geometric.hpp>

namespace aisle {

namespace {

// Whether the town shows, as the map's menu says; a map without a menu is
// always in sight.
bool TownInSight() {
    const auto& hook = MapMenuHooks::Get().townInSight;
    return !hook || !IsPresent(Game::mainUI) || hook();
}

} // namespace

RandomStream& PassersByRandom() {
    static RandomStream random;
    return random;
}

void MapNPC::Start() {
    navMeshAgent = gameObject().GetComponent<NavMeshAgent>();
    // Read before SetMoveSpeed below, which overwrites the agent's speed with a multiple of this
    // value.
    if (NavMeshAgent* agent = navMeshAgent.get()) baseSpeed = agent->speed;
    PickHair();
    TintBody();
    SetState(MAPNPCSTATE::EMPTY);
    SetMoveSpeed(PassersByRandom().Range(kMinPace, kMaxPace));
}

void MapNPC::PickHair() {
    if (hairs.empty()) return;
    ShowOneHair(hairs, PassersByRandom().Range(0, static_cast<int>(hairs.size())));
}

void MapNPC::TintBody() {
    TintWalkerBody(meshRenderer.get(), PassersByRandom().Range(0.0f, 1.0f));
}

void MapNPC::SetMoveSpeed(float n_speed) {
    pace = n_speed;
    if (Animator* a = animator.get()) a->SetSpeed(asleep ? 0.0f : n_speed);
    // Scaled from baseSpeed, not from the current speed, so repeated calls don't compound: a base
    // of 2 at pace 1.2 gives 2.4 each time.
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->speed = baseSpeed * n_speed;
}

bool MapNPC::HeadForRandomPoint() {
    if (!IsPresent(GamePlay::mapWayPoints)) return false;
    NPCWayPoint* point = GamePlay::mapWayPoints->GetRandomPoint();
    NavMeshAgent* agent = navMeshAgent.get();
    if (!point || !agent) return false;
    agent->SetDestination(point->transform().position());
    return true;
}

void MapNPC::SetState(MAPNPCSTATE n_state) {
    // Asking for the current state again doesn't restart its fade.
    if (n_state == state) return;
    state = n_state;
    switch (state) {
    case MAPNPCSTATE::EMPTY:
        // With every waypoint closed the walker rests where it is and asks
        // again after idleDelay, rather than walking on to nowhere.
        if (HeadForRandomPoint())
            SetState(MAPNPCSTATE::WALK);
        else
            SetState(MAPNPCSTATE::IDLE);
        break;
    case MAPNPCSTATE::WALK:
        if (Animator* a = animator.get()) a->CrossFade("Walking", kFadeSeconds);
        break;
    case MAPNPCSTATE::IDLE:
        if (Animator* a = animator.get()) a->CrossFade("Idle", kFadeSeconds);
        break;
    case MAPNPCSTATE::CREATE:
    case MAPNPCSTATE::ROTATION:
        break;
    }
}

bool MapNPC::ReachedDestinationOrGaveUp() const {
    const NavMeshAgent* agent = navMeshAgent.get();
    if (!agent) return true;
    // While the path is still being computed, the distance and path checks below can't tell an
    // arrival.
    if (agent->pathPending()) return false;
    if (agent->RemainingDistanceExceeds(agent->stoppingDistance)) return false;
    if (!agent->hasPath()) return true;
    const glm::vec3 velocity = agent->velocity();
    // Squared to spare the root: a speed of 0.2 gives 0.04 and counts as still, 0.3 gives 0.09 and
    // doesn't.
    return glm::dot(velocity, velocity) < kStillSpeedSqr;
}

void MapNPC::SetAsleep(bool value) {
    asleep = value;
    if (Animator* a = animator.get()) a->SetSpeed(asleep ? 0.0f : pace);
    if (NavMeshAgent* agent = navMeshAgent.get()) agent->SetAsleep(asleep);
}

void MapNPC::FixedUpdate() {
    // Equal means the two disagree, in sight yet asleep or hidden yet awake, so SetAsleep runs
    // only on a change.
    if (TownInSight() == asleep) SetAsleep(!asleep);
    if (asleep) return;
    if (state == MAPNPCSTATE::WALK) {
        if (ReachedDestinationOrGaveUp()) SetState(MAPNPCSTATE::IDLE);
    } else if (state == MAPNPCSTATE::IDLE) {
        timer += Time::fixedDeltaTime;
        if (timer >= idleDelay) {
            // Cleared first, as EMPTY may fall straight back to IDLE, which then needs a full
            // rest.
            timer = 0.0f;
            SetState(MAPNPCSTATE::EMPTY);
        }
    }
}

} // namespace aisle
