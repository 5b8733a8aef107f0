#pragma once
// Recast's pipeline from the scene's triangles to a Detour mesh of one tile.
#include "engine/navigation/detour_handles.h"
#include "engine/navigation/navmesh_input.h"

namespace aisle {

struct BuiltNavMesh {
    NavMeshPtr mesh; // null when nothing walkable came of the input (logged)
    int polygons = 0;
};

BuiltNavMesh BuildNavMesh(const NavMeshInput& input, const NavMeshBuildSettings& settings);

} // namespace aisle
