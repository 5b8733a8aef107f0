#include "map/map_way_points.h"

#include "core/game_play.h"
#include "map/map_npc.h"
#include "map/npc_way_point.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/random.h"

namespace aisle {

namespace {
// Keeps the crowd's sequence apart from the store's, which starts from the same seed.
constexpr uint32_t kPassersBySalt = 0x9e3779b9u;
} // namespace

void MapWayPoints::Awake() {
    GamePlay::mapWayPoints = this;
    // Each visit to the map meets the crowd the game's seed makes; the
    // passers-by draw apart from the game, so what the town shows never
    // moves the game's own draws.
    PassersByRandom().InitState(Clock::Seed() ^ kPassersBySalt);
    std::vector<NPCWayPoint*> found;
    gameObject().GetComponentsInChildren(found);
    wayPoints.assign(found.begin(), found.end());
    wayPointsList.reserve(wayPoints.size());
}

NPCWayPoint* MapWayPoints::GetRandomPoint() {
    wayPointsList.clear();
    for (const Ref<NPCWayPoint>& point : wayPoints)
        if (NPCWayPoint* p = point.get(); p && p->isActive) wayPointsList.push_back(p);
    if (wayPointsList.empty()) return nullptr;
    return wayPointsList[static_cast<size_t>(
        PassersByRandom().Range(0, static_cast<int>(wayPointsList.size())))];
}

} // namespace aisle
