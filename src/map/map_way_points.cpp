/*
 * Gathers the waypoints below its object once, on waking, and filters them by isActive at each
 * request, so a point opened or closed later counts from the very next draw.
 */
#include "map/map_way_points.h"

#include "core/game_play.h"
#include "map/npc_way_point.h"
#include "platform/object.h"
#include "platform/random.h"

namespace aisle {

void MapWayPoints::Awake() {
    GamePlay::mapWayPoints = this;
    std::vector<NPCWayPoint*> found;
    gameObject().GetComponentsInChildren(found);
    wayPoints.assign(found.begin(), found.end());
    // Room for every collected point, so GetRandomPoint can fill the list without allocating.
    wayPointsList.reserve(wayPoints.size());
}

NPCWayPoint* MapWayPoints::GetRandomPoint() {
    wayPointsList.clear();
    for (const Ref<NPCWayPoint>& point : wayPoints)
        if (NPCWayPoint* p = point.get(); p && p->isActive) wayPointsList.push_back(p);
    if (wayPointsList.empty()) return nullptr;
    return wayPointsList[static_cast<size_t>(Random::Range(0, static_cast<int>(wayPointsList.size())))];
}

} // namespace aisle
