#pragma once
// Navigation: a mesh of the walkable ground, paths across it, and agents that
// walk it as a crowd.
//
// The mesh is built from the scene as it stands:
// - walkable ground is every collider and renderer (its drawn box) of an
//   object on the Ground layer (platform/layers.h), trigger colliders aside:
//   their faces that look up no steeper than the slope limit;
// - obstacles are the other non-trigger colliders, and NavMeshObstacle
//   boxes; agents keep their radius away from them. Colliders of an agent's
//   own object and its children are never obstacles.
// Renderers off the Ground layer are looks only.
//
// It is built the first time something needs it after a scene has loaded
// (the agents' first step, or a query), so what the scene's components switch
// on or off as they start is taken in. A NavMeshObstacle switched on or off,
// or NavMesh::MarkDirty, has it built again before the next step; the agents
// keep their places and destinations across the rebuild. A scene without
// walkable ground has no mesh: that is logged once, every path is invalid and
// agents stand where they are.
//
// Agents move on the fixed step, after the components' own steps, all at
// once as one crowd that steers them around each other.
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

template <> struct EnumNames<NavMeshPathStatus> {
    static constexpr std::array<std::string_view, 3> names{"PathComplete", "PathPartial", "PathInvalid"};
};

// A path as a line of corners from its start to its end.
class NavMeshPath {
  public:
    NavMeshPathStatus status() const { return status_; }
    // The start first, the end last; empty for an invalid path. Filling a
    // path again reuses its storage.
    const std::vector<glm::vec3>& corners() const { return corners_; }
    // The length along the corners.
    float length() const;
    void Clear() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }

  private:
    friend class NavigationWorld;
    std::vector<glm::vec3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
  public:
    // Whether a mesh stands for the scene as it is now; builds it first if it
    // is due. False in a scene without walkable ground.
    static bool Build();
    // The walkable ground changed: build again before the next step or query.
    static void MarkDirty();
    static bool IsBuilt();

    // The path from the mesh point nearest `from` towards the one nearest
    // `to`. A destination that cannot be reached gives a partial path to the
    // nearest point that can; points off the mesh give an invalid path.
    // True for a complete or partial path.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
    // The mesh point nearest `source` within `maxDistance` along each axis.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance);
};

// How the scene's mesh is built, for a scene whose walkers are not of the
// default size; at most one per scene, read at every build.
class NavMeshSurface : public Component {
  public:
    static constexpr std::string_view kTypeName = "NavMeshSurface";
    template <class F> static void Reflect(F& f) {
        f.data("agentRadius", &NavMeshSurface::agentRadius)
            .data("agentHeight", &NavMeshSurface::agentHeight)
            .data("agentClimb", &NavMeshSurface::agentClimb)
            .data("agentSlope", &NavMeshSurface::agentSlope)
            .data("cellSize", &NavMeshSurface::cellSize)
            .data("cellHeight", &NavMeshSurface::cellHeight);
    }

    float agentRadius = 0.5f; // kept clear along walls and around obstacles
    float agentHeight = 2.0f; // clearance below overhangs
    float agentClimb = 0.4f;  // the highest step walked up
    float agentSlope = 45.0f; // degrees; steeper faces are not ground
    float cellSize = 0.3f;    // the grid the ground is sampled on
    float cellHeight = 0.02f; // how high over the ground the mesh may lie
};

// A box agents walk around, which can come and go: switching it on or off
// has the mesh built again. `center` and `size` are in the object's space.
class NavMeshObstacle : public Component {
  public:
    static constexpr std::string_view kTypeName = "NavMeshObstacle";
    template <class F> static void Reflect(F& f) {
        f.data("center", &NavMeshObstacle::center).data("size", &NavMeshObstacle::size);
    }

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    void OnEnable() override;
    void OnDisable() override;
};

// Walks its object over the mesh towards a destination. The object's
// position is the agent's feet; setting it (or Warp) puts the agent there.
class NavMeshAgent : public Component {
  public:
    static constexpr std::string_view kTypeName = "NavMeshAgent";
    template <class F> static void Reflect(F& f) {
        f.data("speed", &NavMeshAgent::speed)
            .data("acceleration", &NavMeshAgent::acceleration)
            .data("angularSpeed", &NavMeshAgent::angularSpeed)
            .data("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .data("radius", &NavMeshAgent::radius)
            .data("height", &NavMeshAgent::height)
            .state("destination", &NavMeshAgent::destination_)
            .state("pathStatus", &NavMeshAgent::status_)
            .state("pathPending", &NavMeshAgent::pending_)
            .state("isStopped", &NavMeshAgent::isStopped_);
    }

    // Scene data; changes take effect at the next step.
    float speed = 3.5f;            // the top speed, units per second
    float acceleration = 8.0f;     // units per second², speeding up and braking
    float angularSpeed = 120.0f;   // degrees per second the object turns towards its heading
    float stoppingDistance = 0.0f; // it stops this close to the destination
    float radius = 0.5f;
    float height = 2.0f;

    // Plans a path to the mesh point nearest `target`; it is ready after the
    // next step (pathPending until then). False, with the path invalid, when
    // no mesh point lies near the target or the scene has no mesh.
    bool SetDestination(const glm::vec3& target);
    // The mesh point being walked to (the target itself until it is planned).
    const glm::vec3& destination() const { return destination_; }
    // The end of the path as planned: the destination, or for a partial
    // path the nearest point to it that can be reached.
    glm::vec3 pathEndPosition() const;
    bool pathPending() const { return pending_; }
    NavMeshPathStatus pathStatus() const { return status_; }
    // Walking a path; false once arrived, after ResetPath, and without one.
    bool hasPath() const;
    // Along the path to its end; 0 without a path.
    float remainingDistance() const;
    // remainingDistance() > distance, always the same answer; cheaper while
    // the path's end lies well beyond `distance` as the crow flies.
    bool RemainingDistanceExceeds(float distance) const;
    glm::vec3 velocity() const;
    // A stopped agent brakes and stands, keeping its path for later.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool value);
    // Drops the path; the agent brakes and stands.
    void ResetPath();
    // Puts the object at `position` at once, dropping the path; false when
    // no mesh point lies near it (the object still moves there).
    bool Warp(const glm::vec3& position);
    // The path from where the agent stands, as NavMesh::CalculatePath.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // An asleep agent is out of the crowd's steps: it stands where it is
    // (others walk through its place), keeps its destination and what is
    // left of its way there, and walks on from where it stood, at the speed
    // it had, once woken. For scenery nobody sees, whose steering would
    // cost every step for nothing.
    void SetAsleep(bool value);
    bool isAsleep() const { return asleep_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;
    int record_ = -1; // the navigation world's entry for this agent while enabled
    glm::vec3 destination_{0.0f};
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    bool pending_ = false;
    bool isStopped_ = false;
    bool asleep_ = false;
};

} // namespace aisle
