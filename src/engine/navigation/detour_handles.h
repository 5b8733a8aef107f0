#pragma once
// Owning pointers for Detour's objects, which are made and freed through
// Detour's own functions rather than new and delete.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace aisle {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

using NavMeshPtr = std::unique_ptr<dtNavMesh, DetourDeleter>;
using NavMeshQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, DetourDeleter>;

} // namespace aisle
