#pragma once
// The navigation mesh of the loaded scene, the queries on it and the crowd of
// agents walking it. One per process, like the physics world; see
// platform/navigation.h for what game code sees.
#include "engine/navigation/detour_handles.h"
#include "engine/navigation/navmesh_input.h"
#include "platform/navigation.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace aisle {

class NavigationWorld {
  public:
    static NavigationWorld& Get();

    // ---- the mesh ----
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    // Builds when due; whether a mesh stands.
    bool EnsureMesh();
    bool hasMesh() const { return mesh_ != nullptr; }
    int polygonCount() const { return polygons_; }
    int buildCount() const { return builds_; } // meshes built since the process started
    size_t keptMeshCount() const { return kept_.size(); }
    // Lets go of every kept mesh, so the next scene builds as the first one
    // a process sees does (for measuring that first build).
    void ForgetKeptMeshes();

    // ---- queries ----
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance);

    // ---- agents ----
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    void SetAsleep(NavMeshAgent& agent, bool asleep);
    bool HasPath(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool RemainingDistanceExceeds(const NavMeshAgent& agent, float distance) const;
    glm::vec3 Velocity(const NavMeshAgent& agent) const;
    glm::vec3 PathEnd(const NavMeshAgent& agent) const;
    size_t agentCount() const { return records_.size(); }

    // One fixed step of every agent; the runtime calls it after the
    // components' steps. Allocates nothing once the crowd stands.
    void Step(float dt);

    // Destinations are looked for this far around the target point.
    static constexpr glm::vec3 kDestinationReach{8.0f, 4.0f, 8.0f};
    // Agents are put on the mesh from this far away.
    static constexpr glm::vec3 kPlacementReach{2.0f, 4.0f, 2.0f};
    // An agent this close to its path's end has arrived, even with a
    // stopping distance of 0.
    static constexpr float kArrivalSlack = 0.05f;

  private:
    NavigationWorld();

    struct Record {
        NavMeshAgent* agent = nullptr;
        int crowdIndex = -1;          // its slot in the crowd while it stands on the mesh
        bool wantsPath = false;       // has a destination it has not reached
        bool submitted = false;       // that destination went to the crowd
        bool offMesh = false;         // placing it failed; tried again when it moves or the mesh changes
        bool approaching = false;     // on the last straight stretch, steered by the world
        glm::vec3 lastPosition{0.0f}; // where the world last put the object
        glm::vec3 pathEnd{0.0f};
        float endDistance = 0.0f; // along the visible corners to the path's end, when `endInSight`
        bool endInSight = false;
        float remaining = 0.0f;        // left to go when it arrived, or when it fell asleep on the way
        bool asleep = false;           // out of the crowd until woken
        glm::vec3 sleepVelocity{0.0f}; // taken up again on waking
    };

    Record* Find(const NavMeshAgent& agent);
    const Record* Find(const NavMeshAgent& agent) const;
    const dtCrowdAgent* CrowdAgent(const Record& r) const;

    // The scene's input again, and the mesh for it, built or kept; then a new crowd.
    void Rebuild();
    // The crowd goes with the mesh it walks; its agents are placed again on the next.
    void DropCrowd();
    void BuildMesh(uint64_t fingerprint);
    void MakeCrowd(int capacity, float maxRadius);
    // Puts the record's agent on the mesh at its object's position.
    bool Place(Record& r);
    // Puts a record back in the crowd as it stood when it fell asleep (or
    // as game code has put it since).
    void Wake(Record& r);
    void Unplace(Record& r);
    // Sends the agent's destination to the crowd; false when no mesh point lies near it.
    bool Submit(Record& r);
    // The path is invalid: nothing to walk.
    void Fail(Record& r);
    void Arrive(Record& r, float distance);
    void Approach(Record& r, const dtCrowdAgent& a);
    void ApplyParameters(Record& r);
    void ReadBack(Record& r, float dt);
    dtCrowdAgentParams ParametersOf(const Record& r) const;
    bool Nearest(const glm::vec3& point, const glm::vec3& reach, dtPolyRef& ref, glm::vec3& onMesh) const;

    NavMeshBuildSettings settings_;
    NavMeshInput input_;
    // Meshes built in this process, by the fingerprint of their input: the
    // map and each store are visited again and again, and each visit after
    // the first finds its mesh kept. Bounded; the one used longest ago goes.
    struct KeptMesh {
        uint64_t fingerprint = 0;
        NavMeshPtr mesh;
        NavMeshQueryPtr query;
        int polygons = 0;
        uint64_t lastUse = 0;
    };
    static constexpr size_t kMaxKeptMeshes = 8;
    // Takes the kept mesh for the fingerprint; false when none is kept.
    bool UseKept(uint64_t fingerprint);
    std::vector<KeptMesh> kept_;
    uint64_t uses_ = 0;
    // The scene's mesh and its path search, owned by their entry in `kept_`.
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    CrowdPtr crowd_;
    dtQueryFilter filter_;
    int crowdCapacity_ = 0;
    float crowdRadius_ = 0.0f;
    uint64_t meshFingerprint_ = 0;
    int polygons_ = 0;
    int builds_ = 0;
    bool dirty_ = true;
    std::vector<Record> records_;

    // Scratch for path queries, kept so they allocate nothing.
    static constexpr int kMaxPathPolygons = 512;
    static constexpr int kMaxCorners = 256;
    std::array<dtPolyRef, kMaxPathPolygons> pathPolys_{};
    mutable std::array<float, kMaxCorners * 3> corners_{};
};

} // namespace aisle
