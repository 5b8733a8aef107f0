#pragma once
// The scene's geometry as the navigation-mesh build takes it: boxes turned
// into triangles, walkable ground apart from obstacles, and each obstacle's
// footprint, through which no ground is walkable.
#include "platform/geometry.h"

#include <cstdint>
#include <vector>

namespace aisle {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.3f;
    float cellHeight = 0.02f;
};

struct ObstacleVolume {
    std::vector<float> outline; // convex, in x, y, z triples (y unused)
    float minY = 0.0f;
    float maxY = 0.0f;
};

class NavMeshInput {
  public:
    // Boxes with a value that is not finite, or larger than level design
    // makes them, are refused (false): one broken object must not blow up
    // the build.
    bool AddGround(const OrientedBox& box);
    bool AddObstacle(const OrientedBox& box);
    void Clear();

    bool hasGround() const { return !groundTriangles_.empty(); }
    // x, y, z triples shared by both triangle lists.
    const std::vector<float>& vertices() const { return vertices_; }
    // Three vertex indices per triangle.
    const std::vector<int>& groundTriangles() const { return groundTriangles_; }
    const std::vector<int>& obstacleTriangles() const { return obstacleTriangles_; }
    const std::vector<ObstacleVolume>& obstacles() const { return obstacles_; }
    // The box around the ground; meaningless without ground.
    const Bounds& groundBounds() const { return groundBounds_; }

    // The same for the same geometry, and for nothing else in practice: a
    // scene loaded again reuses the mesh built for it.
    uint64_t Fingerprint(const NavMeshBuildSettings& settings) const;

    static constexpr float kMaxExtent = 10000.0f;

  private:
    // Appends the box's faces, each wound so Recast sees its outer side.
    void AddBoxTriangles(const OrientedBox& box, std::vector<int>& into);

    std::vector<float> vertices_;
    std::vector<int> groundTriangles_;
    std::vector<int> obstacleTriangles_;
    std::vector<ObstacleVolume> obstacles_;
    Bounds groundBounds_;
};

// Gathers the live scene: the Ground layer's colliders and renderers as
// ground; the other solid colliders, but those of agents, and the enabled
// NavMeshObstacles as obstacles. Logs and skips what it refuses. The boxes
// go in by their geometry, not by the order the scene happens to list them.
void CollectSceneInput(NavMeshInput& input);
// The build settings of the live scene: its NavMeshSurface's, a value that is
// not finite taking the default; the defaults without a surface.
NavMeshBuildSettings SceneBuildSettings();

} // namespace aisle
