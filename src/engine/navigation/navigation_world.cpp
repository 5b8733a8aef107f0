#include "engine/navigation/navigation_world.h"

#include "engine/navigation/navmesh_build.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

namespace {

// Room for the avatar and a map's crowd before the crowd has to grow.
constexpr int kInitialCrowdCapacity = 64;
constexpr int kQueryNodes = 4096;
constexpr float kMovedSquared = 1e-6f; // an object moved by someone else, not the world

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
glm::vec3 Vec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Distances an agent walks are measured across the ground, as the crowd's
// own steering measures them.
float Across(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

// Keeps a radius the crowd can use: NaN or infinity becomes 0.5, and zero or less becomes 0.01.
float AgentRadius(const NavMeshAgent& a) {
    return std::max(Finite(a.radius, 0.5f), 0.01f);
}

// Yaw comes from the heading, so +Z is 0 degrees and +X is 90. With 90 degrees to go and 30
// allowed, slerp takes a third of the turn.
glm::quat TurnTowards(const glm::quat& current, const glm::vec3& heading, float maxDegrees) {
    const glm::quat target = glm::angleAxis(std::atan2(heading.x, heading.z), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so abs picks the shorter way; the cap
    // at 1 keeps rounding from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, target)));
    const float angle = 2.0f * std::acos(cosHalf);
    const float step = glm::radians(std::max(maxDegrees, 0.0f));
    if (angle <= step || angle < 1e-5f) return target;
    return glm::slerp(current, target, step / angle);
}

} // namespace

NavigationWorld& NavigationWorld::Get() {
    static NavigationWorld world;
    return world;
}

NavigationWorld::NavigationWorld() {
    records_.reserve(kInitialCrowdCapacity);
    filter_.setIncludeFlags(0xffff);
    filter_.setExcludeFlags(0);
    Runtime& rt = Runtime::Get();
    rt.AddSystem(SystemPhase::AfterFixedStep, [] { NavigationWorld::Get().Step(Time::fixedDeltaTime); });
    rt.AddSystem(SystemPhase::SceneLoaded, [] { NavigationWorld::Get().MarkDirty(); });
}

// ---- the mesh ----

bool NavigationWorld::EnsureMesh() {
    if (dirty_) Rebuild();
    return hasMesh();
}

void NavigationWorld::DropCrowd() {
    for (Record& r : records_) {
        r.crowdIndex = -1;
        r.submitted = false;
        r.approaching = false;
    }
    crowd_.reset();
}

void NavigationWorld::ForgetKeptMeshes() {
    DropCrowd();
    mesh_ = nullptr;
    query_ = nullptr;
    polygons_ = 0;
    kept_.clear();
    dirty_ = true;
}

void NavigationWorld::Rebuild() {
    dirty_ = false;
    DropCrowd();

    settings_ = SceneBuildSettings();
    CollectSceneInput(input_);
    const uint64_t fingerprint = input_.Fingerprint(settings_);
    // The map is loaded again after every store run, and each store again
    // and again: the same ground takes the mesh already built for it.
    if ((!mesh_ || fingerprint != meshFingerprint_) && !UseKept(fingerprint)) BuildMesh(fingerprint);
    if (!mesh_) {
        for (Record& r : records_)
            if (r.wantsPath) Fail(r);
        return;
    }
    float radius = settings_.agentRadius;
    for (const Record& r : records_)
        radius = std::max(radius, AgentRadius(*r.agent));
    MakeCrowd(std::max(kInitialCrowdCapacity, static_cast<int>(records_.size())), radius);
}

bool NavigationWorld::UseKept(uint64_t fingerprint) {
    for (KeptMesh& kept : kept_) {
        if (kept.fingerprint != fingerprint) continue;
        kept.lastUse = ++uses_;
        mesh_ = kept.mesh.get();
        query_ = kept.query.get();
        polygons_ = kept.polygons;
        meshFingerprint_ = fingerprint;
        return true;
    }
    return false;
}

void NavigationWorld::BuildMesh(uint64_t fingerprint) {
    query_ = nullptr;
    mesh_ = nullptr;
    polygons_ = 0;
    if (!input_.hasGround()) {
        Debug::LogWarning(
            "NavMesh: scene '" + Scene::ActiveName() +
            "' has no walkable ground (nothing on the Ground layer); agents stay where they are");
        return;
    }
    ++builds_;
    BuiltNavMesh built = BuildNavMesh(input_, settings_);
    if (!built.mesh) return;
    NavMeshQueryPtr query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(built.mesh.get(), kQueryNodes))) {
        Debug::LogWarning("NavMesh: the path search could not be set up");
        return;
    }
    // The crowd that walked any kept mesh is gone already (Rebuild), so
    // the oldest may go to make room.
    if (kept_.size() >= kMaxKeptMeshes)
        kept_.erase(std::min_element(kept_.begin(), kept_.end(), [](const KeptMesh& a, const KeptMesh& b) {
            return a.lastUse < b.lastUse;
        }));
    KeptMesh& kept = kept_.emplace_back();
    kept.fingerprint = fingerprint;
    kept.mesh = std::move(built.mesh);
    kept.query = std::move(query);
    kept.polygons = built.polygons;
    kept.lastUse = ++uses_;
    mesh_ = kept.mesh.get();
    query_ = kept.query.get();
    polygons_ = kept.polygons;
    meshFingerprint_ = fingerprint;
}

void NavigationWorld::MakeCrowd(int capacity, float maxRadius) {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, maxRadius, mesh_)) {
        Debug::LogWarning("NavMesh: the crowd could not be set up");
        crowd_.reset();
        crowdCapacity_ = 0;
        return;
    }
    crowdCapacity_ = capacity;
    crowdRadius_ = maxRadius;
    // The cheapest of the crowd's avoidance settings: a map's passers-by need
    // to miss each other, not to plan their steps.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (Record& r : records_) {
        r.crowdIndex = -1;
        if (r.asleep) continue; // placed when it wakes
        if (Place(r)) {
            if (r.wantsPath) Submit(r);
        } else if (r.wantsPath) {
            Fail(r);
        }
    }
}

// ---- queries ----

bool NavigationWorld::Nearest(const glm::vec3& point, const glm::vec3& reach, dtPolyRef& ref,
                              glm::vec3& onMesh) const {
    ref = 0;
    if (!query_ || !Finite(point)) return false;
    const dtStatus status = query_->findNearestPoly(&point.x, &reach.x, &filter_, &ref, &onMesh.x);
    // Detour reports success with a zero ref when the search box holds no polygon, so both are
    // tested.
    return dtStatusSucceed(status) && ref != 0;
}

// Independent of agents. The path is emptied and marked invalid first, so an early return leaves
// no stale corners.
bool NavigationWorld::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    path.corners_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    if (!EnsureMesh()) return false;
    dtPolyRef startRef, endRef;
    glm::vec3 start, end;
    if (!Nearest(from, kPlacementReach, startRef, start) || !Nearest(to, kDestinationReach, endRef, end))
        return false;
    int count = 0;
    query_->findPath(startRef, endRef, &start.x, &end.x, &filter_, pathPolys_.data(), &count,
                     kMaxPathPolygons);
    if (count <= 0) return false;
    // When findPath cannot get to the goal, it ends at the polygon closest to it that it reached.
    // The path is then partial, and the end is pulled onto that last polygon before corners are
    // laid.
    const bool complete = pathPolys_[static_cast<size_t>(count - 1)] == endRef;
    if (!complete)
        query_->closestPointOnPoly(pathPolys_[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
    int corners = 0;
    query_->findStraightPath(&start.x, &end.x, pathPolys_.data(), count, corners_.data(), nullptr, nullptr,
                             &corners, kMaxCorners);
    if (corners <= 0) return false;
    for (int i = 0; i < corners; ++i)
        path.corners_.push_back(Vec(&corners_[static_cast<size_t>(i) * 3]));
    path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavigationWorld::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    // Written as a negated >= so that NaN is refused as well.
    if (!(maxDistance >= 0.0f) || !EnsureMesh()) return false;
    dtPolyRef ref;
    glm::vec3 onMesh;
    if (!Nearest(source, glm::vec3(std::min(maxDistance, NavMeshInput::kMaxExtent)), ref, onMesh))
        return false;
    const float distance = glm::length(onMesh - source);
    // The search box is a cube, whose corners lie farther off than its half size. With maxDistance
    // 2, a find offset by (1.5, 1, 1.5) is about 2.35 away and is refused.
    if (distance > maxDistance) return false;
    hit = {onMesh, distance, true};
    return true;
}

// ---- agents ----

NavigationWorld::Record* NavigationWorld::Find(const NavMeshAgent& agent) {
    return agent.record_ >= 0 ? &records_[static_cast<size_t>(agent.record_)] : nullptr;
}
const NavigationWorld::Record* NavigationWorld::Find(const NavMeshAgent& agent) const {
    return agent.record_ >= 0 ? &records_[static_cast<size_t>(agent.record_)] : nullptr;
}
const dtCrowdAgent* NavigationWorld::CrowdAgent(const Record& r) const {
    return crowd_ && r.crowdIndex >= 0 ? crowd_->getAgent(r.crowdIndex) : nullptr;
}

void NavigationWorld::Add(NavMeshAgent& agent) {
    if (agent.record_ >= 0) return;
    agent.record_ = static_cast<int>(records_.size());
    agent.pending_ = false;
    records_.push_back(Record{&agent});
    Record& r = records_.back();
    r.lastPosition = agent.transform().position();
    r.asleep = agent.asleep_;
    if (!dirty_ && crowd_ && !r.asleep) Place(r);
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    Record* r = Find(agent);
    if (!r) return;
    Unplace(*r);
    const size_t index = static_cast<size_t>(agent.record_);
    // The last record fills the gap, so removal shifts nothing: of five, removing index 1 moves
    // index 4 there, and its agent must learn the new index.
    if (index + 1 != records_.size()) {
        records_[index] = records_.back();
        records_[index].agent->record_ = static_cast<int>(index);
    }
    records_.pop_back();
    agent.record_ = -1;
    agent.pending_ = false;
}

bool NavigationWorld::Place(Record& r) {
    Unplace(r);
    r.offMesh = true;
    r.approaching = false;
    const glm::vec3 position = r.agent->transform().position();
    r.lastPosition = position;
    if (!crowd_) return false;
    dtPolyRef ref;
    glm::vec3 onMesh;
    if (!Nearest(position, kPlacementReach, ref, onMesh)) return false;
    const float radius = AgentRadius(*r.agent);
    int placed = 0;
    for (const Record& other : records_)
        placed += other.crowdIndex >= 0 ? 1 : 0;
    if (placed >= crowdCapacity_ || radius > crowdRadius_) {
        // Rare: more agents, or a wider one, than the crowd was made for. It is
        // made again, larger, and every agent is put back where it stands.
        const int capacity = placed >= crowdCapacity_ ? crowdCapacity_ * 2 : crowdCapacity_;
        MakeCrowd(capacity, std::max(radius, crowdRadius_));
        // MakeCrowd has already gone through the records, this one included, so its index tells
        // whether there is work left.
        if (r.crowdIndex >= 0 || !crowd_) return r.crowdIndex >= 0;
    }
    const dtCrowdAgentParams params = ParametersOf(r);
    const int index = crowd_->addAgent(&onMesh.x, &params);
    if (index < 0) return false;
    r.crowdIndex = index;
    r.offMesh = false;
    return true;
}

void NavigationWorld::Unplace(Record& r) {
    if (crowd_ && r.crowdIndex >= 0) crowd_->removeAgent(r.crowdIndex);
    r.crowdIndex = -1;
}

// Gives up the goal but not the place: an agent in the crowd stays there, without a target, and
// reports PathInvalid.
void NavigationWorld::Fail(Record& r) {
    if (crowd_ && r.crowdIndex >= 0) crowd_->resetMoveTarget(r.crowdIndex);
    r.wantsPath = false;
    r.submitted = false;
    r.approaching = false;
    r.remaining = 0.0f;
    r.agent->pending_ = false;
    r.agent->status_ = NavMeshPathStatus::PathInvalid;
}

bool NavigationWorld::Submit(Record& r) {
    NavMeshAgent& agent = *r.agent;
    dtPolyRef ref;
    glm::vec3 onMesh;
    if (r.crowdIndex < 0 || !Nearest(agent.destination_, kDestinationReach, ref, onMesh) ||
        !crowd_->requestMoveTarget(r.crowdIndex, ref, &onMesh.x)) {
        Fail(r);
        return false;
    }
    // The goal is now the nearest point on the mesh, and a later resubmit starts from it.
    agent.destination_ = onMesh;
    // requestMoveTarget just files the request; ReadBack clears this once the crowd's update has
    // planned.
    agent.pending_ = true;
    r.wantsPath = true;
    r.submitted = true;
    r.approaching = false;
    r.endInSight = false;
    r.pathEnd = onMesh;
    return true;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    Record* r = Find(agent);
    if (!r) return false; // a disabled agent plans nothing
    agent.destination_ = target;
    r->wantsPath = true;
    r->submitted = false;
    r->approaching = false;
    if (dirty_ || (r->asleep && mesh_)) {
        agent.pending_ = true; // planned once the mesh is built, or the agent wakes
        return true;
    }
    if (!mesh_ || (r->crowdIndex < 0 && !Place(*r))) {
        Fail(*r);
        return false;
    }
    return Submit(*r);
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    Record* r = Find(agent);
    if (!r) return;
    if (crowd_ && r->crowdIndex >= 0) crowd_->resetMoveTarget(r->crowdIndex);
    r->wantsPath = false;
    r->submitted = false;
    r->approaching = false;
    r->remaining = 0.0f;
    agent.pending_ = false;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    if (!Finite(position)) {
        Debug::LogWarning("NavMeshAgent: " + agent.gameObject().Path() +
                          " cannot be warped to a point that is not finite");
        return false;
    }
    agent.transform().SetPosition(position);
    Record* r = Find(agent);
    if (!r) return false;
    ResetPath(agent);
    r->lastPosition = agent.transform().position();
    if (dirty_) {
        Unplace(*r); // put on the mesh when it is built
        return true;
    }
    if (r->asleep) {
        // Stays out of the crowd; the answer is where it would stand.
        dtPolyRef ref;
        glm::vec3 onMesh;
        return Nearest(r->lastPosition, kPlacementReach, ref, onMesh);
    }
    return mesh_ && Place(*r);
}

void NavigationWorld::SetAsleep(NavMeshAgent& agent, bool asleep) {
    agent.asleep_ = asleep;
    Record* r = Find(agent);
    if (!r || r->asleep == asleep) return;
    if (!asleep) {
        Wake(*r);
        return;
    }
    r->sleepVelocity = glm::vec3(0.0f);
    if (const dtCrowdAgent* a = CrowdAgent(*r)) {
        r->sleepVelocity = Vec(a->vel);
        // What is left of the way, as it stood, for whoever asks meanwhile.
        if (r->wantsPath) r->remaining = RemainingDistance(agent);
        Unplace(*r);
    }
    r->asleep = true;
}

void NavigationWorld::Wake(Record& r) {
    r.asleep = false;
    if (dirty_ || !crowd_) return; // placed with everyone once the crowd stands
    if (!Place(r)) {
        if (r.wantsPath) Fail(r);
        return;
    }
    dtCrowdAgent* a = crowd_->getEditableAgent(r.crowdIndex);
    dtVcopy(a->vel, &r.sleepVelocity.x);
    dtVcopy(a->nvel, &r.sleepVelocity.x);
    dtVcopy(a->dvel, &r.sleepVelocity.x);
    // The path is planned again from where it stood; it was the same way.
    if (r.wantsPath) Submit(r);
}

// False while planning and again after arrival, since Arrive clears wantsPath.
bool NavigationWorld::HasPath(const NavMeshAgent& agent) const {
    const Record* r = Find(agent);
    return r && r->wantsPath && r->submitted && !agent.pending_;
}

glm::vec3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
    const Record* r = Find(agent);
    const dtCrowdAgent* a = r ? CrowdAgent(*r) : nullptr;
    return a ? Vec(a->vel) : glm::vec3(0.0f);
}

glm::vec3 NavigationWorld::PathEnd(const NavMeshAgent& agent) const {
    const Record* r = Find(agent);
    // submitted outlives arrival, so the reached end is still reported; after Fail or ResetPath it
    // is the bare destination.
    return r && r->submitted ? r->pathEnd : agent.destination_;
}

bool NavigationWorld::RemainingDistanceExceeds(const NavMeshAgent& agent, float distance) const {
    // The walk along the corridor's corners to its end is never shorter than
    // the straight line there; a line well beyond the distance (past any
    // rounding of the corners' sum) answers without the corner search that
    // a passer-by would otherwise pay on every step of its walk.
    constexpr float kRounding = 1e-3f;
    if (const Record* r = Find(agent))
        if (const dtCrowdAgent* a = CrowdAgent(*r);
            a && r->wantsPath && !agent.pending_ && !r->approaching && query_ && std::isfinite(distance)) {
            const float direct = Across(Vec(a->npos), Vec(a->corridor.getTarget()));
            if (direct * (1.0f - kRounding) > std::max(distance, 0.0f) + kRounding) return true;
        }
    return RemainingDistance(agent) > distance;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    const Record* r = Find(agent);
    if (!r) return 0.0f;
    const dtCrowdAgent* a = CrowdAgent(*r);
    if (!r->wantsPath || !a) return r->remaining;
    const glm::vec3 at = Vec(a->npos);
    // While the route is being planned, or on the last straight stretch, the straight line stands
    // for the distance.
    if (agent.pending_ || r->approaching || !query_) return Across(at, r->pathEnd);
    const dtPathCorridor& corridor = a->corridor;
    int count = 0;
    query_->findStraightPath(&at.x, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                             corners_.data(), nullptr, nullptr, &count, kMaxCorners);
    float length = 0.0f;
    glm::vec3 previous = at;
    // The first corner is the starting point itself and adds 0. Ground corners (0,0), (0,6), (8,6)
    // give 6 + 8 = 14.
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner = Vec(&corners_[static_cast<size_t>(i) * 3]);
        length += Across(previous, corner);
        previous = corner;
    }
    // A path longer than the scratch space: the rest as the crow flies.
    return length + Across(previous, Vec(corridor.getTarget()));
}

dtCrowdAgentParams NavigationWorld::ParametersOf(const Record& r) const {
    const NavMeshAgent& a = *r.agent;
    dtCrowdAgentParams p{};
    p.radius = std::min(AgentRadius(a), crowdRadius_);
    p.height = std::max(Finite(a.height, 2.0f), 0.01f);
    p.maxAcceleration = std::max(Finite(a.acceleration, 0.0f), 0.0f);
    float top = std::max(Finite(a.speed, 0.0f), 0.0f);
    if (a.isStopped_) {
        top = 0.0f;
    } else if (r.wantsPath && r.endInSight && p.maxAcceleration > 0.0f) {
        // Braking ahead of a turn before the end: no faster than stops in time.
        constexpr float kCreep = 0.5f;
        const float left = std::max(r.endDistance - std::max(Finite(a.stoppingDistance, 0.0f), 0.0f), 0.0f);
        top = std::min(top, std::sqrt(2.0f * p.maxAcceleration * left) + kCreep);
    }
    p.maxSpeed = top;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // Avoidance alone keeps agents apart. The crowd's separation pushes
    // neighbours away across its whole query range, and near their ends
    // that push balances the last slow steps: agents would stand short of
    // their destinations for good.
    p.separationWeight = 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Steering round others is sampled only while someone is near: alone,
    // the corridor already keeps the agent its radius clear of the walls,
    // and the samples cost more than the rest of its step.
    const dtCrowdAgent* placed = CrowdAgent(r);
    if (!placed || placed->nneis > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

void NavigationWorld::ApplyParameters(Record& r) {
    const dtCrowdAgentParams wanted = ParametersOf(r);
    const dtCrowdAgentParams& now = crowd_->getAgent(r.crowdIndex)->params;
    if (wanted.radius != now.radius || wanted.height != now.height ||
        wanted.maxAcceleration != now.maxAcceleration || wanted.maxSpeed != now.maxSpeed ||
        wanted.updateFlags != now.updateFlags)
        crowd_->updateAgentParameters(r.crowdIndex, &wanted);
}

void NavigationWorld::Arrive(Record& r, float distance) {
    crowd_->resetMoveTarget(r.crowdIndex);
    dtCrowdAgent* a = crowd_->getEditableAgent(r.crowdIndex);
    // Clearing the target alone would let the crowd brake gradually; zeroing all three velocities
    // stops the agent on the spot.
    dtVset(a->vel, 0, 0, 0);
    dtVset(a->dvel, 0, 0, 0);
    dtVset(a->nvel, 0, 0, 0);
    const float stopping = std::max(Finite(r.agent->stoppingDistance, 0.0f), 0.0f);
    // A stopping distance of 2 reached at 1.9 leaves 1.9; one of 0 reached at 0.03 leaves 0.
    r.remaining = distance <= stopping ? distance : 0.0f; // within the slack counts as there
    r.wantsPath = false;
    r.approaching = false;
    r.endInSight = false;
    r.agent->pending_ = false;
}

// The last straight stretch is walked under the world's own steering: the
// crowd brakes only within two radii of the end, too late for a stopping
// distance and too slowly for none, so here the speed follows what braking
// at the agent's acceleration allows.
void NavigationWorld::Approach(Record& r, const dtCrowdAgent& a) {
    const NavMeshAgent& agent = *r.agent;
    const glm::vec3 at = Vec(a.npos);
    const float distance = Across(at, r.pathEnd);
    const float stopping = std::max(Finite(agent.stoppingDistance, 0.0f), 0.0f);
    // Past this point distance exceeds both 0 and stopping, which the root and the division below
    // rely on.
    if (distance <= std::max(stopping, kArrivalSlack)) {
        Arrive(r, distance);
        return;
    }
    // The last centimetres at a walking pace rather than ever slower.
    constexpr float kCreep = 0.3f;
    const float top = agent.isStopped_ ? 0.0f : a.params.maxSpeed;
    const float braking = std::sqrt(2.0f * a.params.maxAcceleration * (distance - stopping));
    // With acceleration 8 and 1 left before stopping, braking gives sqrt(16) = 4; with 0.001 left
    // it gives about 0.13 and kCreep lifts it to 0.3. A stopped agent stays at 0, because top wins
    // the min.
    const float speed = std::min(top, std::max(braking, kCreep));
    const glm::vec3 heading{(r.pathEnd.x - at.x) / distance, 0.0f, (r.pathEnd.z - at.z) / distance};
    const glm::vec3 velocity = heading * speed;
    crowd_->requestMoveVelocity(r.crowdIndex, &velocity.x);
}

void NavigationWorld::ReadBack(Record& r, float dt) {
    const dtCrowdAgent& a = *crowd_->getAgent(r.crowdIndex);
    NavMeshAgent& agent = *r.agent;
    Transform& t = agent.transform();
    t.SetPosition(Vec(a.npos));
    const glm::vec3 heading{a.vel[0], 0.0f, a.vel[2]};
    // Below about 0.01 units a second the direction says little, so the rotation is kept.
    if (glm::dot(heading, heading) > 1e-4f)
        t.SetRotation(TurnTowards(t.rotation(), heading, agent.angularSpeed * dt));
    r.lastPosition = t.position();
    if (!r.wantsPath || !r.submitted) return;
    // Tested before targetState, because requestMoveVelocity has replaced the target and the state
    // is no longer VALID.
    if (r.approaching) {
        Approach(r, a);
        return;
    }
    if (a.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        Fail(r);
        return;
    }
    if (a.targetState != DT_CROWDAGENT_TARGET_VALID) return; // still planning
    agent.pending_ = false;
    // A route that stops short of the target's polygon is partial, and pathEnd below becomes the
    // place it does lead to.
    agent.status_ = a.corridor.getLastPoly() == a.targetRef ? NavMeshPathStatus::PathComplete
                                                            : NavMeshPathStatus::PathPartial;
    r.pathEnd = Vec(a.corridor.getTarget());
    if (a.ncorners == 0) {
        Arrive(r, Across(Vec(a.npos), r.pathEnd));
        return;
    }
    // The crowd looks just a few corners ahead; the end flag on the last of them tells that the
    // whole rest of the path is known, so its length can limit the speed in ParametersOf at the
    // next step.
    r.endInSight = (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!r.endInSight) return;
    float length = 0.0f;
    glm::vec3 previous = Vec(a.npos);
    for (int i = 0; i < a.ncorners; ++i) {
        const glm::vec3 corner = Vec(&a.cornerVerts[i * 3]);
        length += Across(previous, corner);
        previous = corner;
    }
    r.endDistance = length;
    // One corner means a straight run to the end, so Approach takes over in the same step. With
    // more corners the agent arrives early if stoppingDistance already covers the length.
    if (a.ncorners == 1) {
        r.approaching = true;
        Approach(r, a);
    } else if (length <= std::max(std::max(Finite(agent.stoppingDistance, 0.0f), 0.0f), kArrivalSlack)) {
        Arrive(r, length);
    }
}

void NavigationWorld::Step(float dt) {
    if (records_.empty()) return; // a scene without agents never pays for a mesh
    if (dirty_) Rebuild();
    if (!crowd_) return;
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = records_[i];
        if (r.asleep) continue;
        const glm::vec3 position = r.agent->transform().position();
        const glm::vec3 moved = position - r.lastPosition;
        if (glm::dot(moved, moved) > kMovedSquared) {
            // Put somewhere by game code: the agent follows its object and
            // heads on to where it was going.
            if (Place(r)) {
                if (r.wantsPath) Submit(r);
            } else if (r.wantsPath) {
                Fail(r);
            }
        }
        if (r.crowdIndex < 0) continue;
        if (r.wantsPath && !r.submitted) Submit(r);
        ApplyParameters(r);
    }
    crowd_->update(dt, nullptr);
    for (Record& r : records_)
        if (r.crowdIndex >= 0) ReadBack(r, dt);
}

} // namespace aisle
