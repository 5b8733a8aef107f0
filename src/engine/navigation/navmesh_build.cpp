#include "engine/navigation/navmesh_build.h"

#include "platform/log.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace aisle {

namespace {

// Recast's errors go to the game's log; its progress lines are dropped.
class LogContext : public rcContext {
  public:
    LogContext() : rcContext(true) { enableTimer(false); }

  protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR)
            Debug::LogWarning("NavMesh: " + std::string(message, static_cast<size_t>(length)));
    }
};

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The grid stays within this many cells a side, so ground of any size costs
// bounded memory: a larger ground is sampled more coarsely.
constexpr float kMaxCellsPerSide = 2048.0f;
// Spans store heights in 13 bits of cells.
constexpr float kMaxHeightCells = 8000.0f;
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;

struct Grid {
    float cs, ch;
    float bmin[3], bmax[3];
    int width, height;
};

Grid MakeGrid(const Bounds& ground, const NavMeshBuildSettings& s) {
    Grid g{};
    g.cs = std::clamp(s.cellSize, 0.02f, 10.0f);
    g.ch = std::clamp(s.cellHeight, 0.01f, 10.0f);
    const glm::vec3 lo = ground.min() - glm::vec3(0.0f, g.ch, 0.0f);
    // Room above the highest ground for the clearance test under overhangs.
    const glm::vec3 hi =
        ground.max() + glm::vec3(0.0f, std::max(s.agentHeight, 0.0f) + std::max(s.agentClimb, 0.0f), 0.0f);
    const float side = std::max(hi.x - lo.x, hi.z - lo.z);
    if (side / g.cs > kMaxCellsPerSide) {
        g.cs = side / kMaxCellsPerSide;
        Debug::LogWarning("NavMesh: the ground is " + std::to_string(static_cast<int>(side)) +
                          " units across; sampled every " + std::to_string(g.cs) + " units");
    }
    g.ch = std::max(g.ch, (hi.y - lo.y) / kMaxHeightCells);
    for (int i = 0; i < 3; ++i) {
        g.bmin[i] = lo[i];
        g.bmax[i] = hi[i];
    }
    rcCalcGridSize(g.bmin, g.bmax, g.cs, &g.width, &g.height);
    return g;
}

} // namespace

BuiltNavMesh BuildNavMesh(const NavMeshInput& input, const NavMeshBuildSettings& s) {
    BuiltNavMesh out;
    if (!input.hasGround()) return out;
    LogContext ctx;
    const Grid g = MakeGrid(input.groundBounds(), s);
    const int walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / g.ch)));
    const int walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentClimb / g.ch)));
    const int walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / g.cs)));
    const float slope = std::clamp(s.agentSlope, 0.0f, 89.0f);

    const float* verts = input.vertices().data();
    const int nverts = static_cast<int>(input.vertices().size() / 3);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, g.width, g.height, g.bmin, g.bmax, g.cs, g.ch))
        return out;

    const std::vector<int>& ground = input.groundTriangles();
    const int nground = static_cast<int>(ground.size() / 3);
    std::vector<unsigned char> areas(static_cast<size_t>(nground), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, slope, verts, nverts, ground.data(), nground, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, ground.data(), areas.data(), nground, *solid,
                              walkableClimb))
        return out;
    // Obstacles are solid but never ground, whatever way their faces look.
    const std::vector<int>& blocking = input.obstacleTriangles();
    const int nblocking = static_cast<int>(blocking.size() / 3);
    if (nblocking > 0) {
        areas.assign(static_cast<size_t>(nblocking), RC_NULL_AREA);
        if (!rcRasterizeTriangles(&ctx, verts, nverts, blocking.data(), areas.data(), nblocking, *solid,
                                  walkableClimb))
            return out;
    }
    // No ledge filter: a drop higher than a step already parts the ground
    // on both sides of it, and the erosion below keeps agents a radius from
    // that edge as from any other. The filter would cost a sixth of the build.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) return out;
    solid.reset();
    // The ground inside an obstacle's outline goes, up to a step below its
    // foot: rasterised alone, a closed box would leave the ground inside it
    // walkable, an island no one can reach. Marked before the erosion so
    // agents keep their radius from obstacles as from edges.
    for (const ObstacleVolume& o : input.obstacles())
        rcMarkConvexPolyArea(&ctx, o.outline.data(), static_cast<int>(o.outline.size() / 3),
                             o.minY - s.agentClimb, o.maxY, RC_NULL_AREA, *chf);
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return out;
    if (!rcBuildDistanceField(&ctx, *chf)) return out;
    constexpr int kMinRegionCells = 8 * 8, kMergeRegionCells = 20 * 20;
    if (!rcBuildRegions(&ctx, *chf, 0, kMinRegionCells, kMergeRegionCells)) return out;

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    const int maxEdgeLength = static_cast<int>(12.0f / g.cs);
    if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, maxEdgeLength, *contours)) return out;
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, kVertsPerPoly, *poly)) return out;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, g.cs * 6.0f, g.ch, *detail)) return out;
    if (poly->npolys == 0) {
        Debug::LogWarning("NavMesh: the ground leaves no room to walk");
        return out;
    }
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = g.cs;
    params.ch = g.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Debug::LogWarning("NavMesh: the walkable ground is too detailed for one mesh (" +
                          std::to_string(poly->nverts) + " corners)");
        return out;
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Debug::LogWarning("NavMesh: Detour refused the mesh");
        return out;
    }
    out.mesh = std::move(mesh);
    out.polygons = poly->npolys;
    return out;
}

} // namespace aisle
