#pragma once
// MapWayPoints: the world map's crowd waypoints, the NPCWayPoints below it
// when it wakes. It hands a passer-by a random open one; waypoints inside a
// locked district are closed until the district opens.
//
// Scene data: { "type": "MapWayPoints" } over the waypoint objects.
#include "platform/component.h"
#include "platform/reflect.h"

#include <string_view>
#include <vector>

namespace aisle {

class NPCWayPoint;

class MapWayPoints : public Component {
  public:
    static constexpr std::string_view kTypeName = "MapWayPoints";
    template <class F> static void Reflect(F& f) { f.state("wayPoints", &MapWayPoints::wayPoints); }

    // Registers itself, collects its waypoints and seeds the passers-by's
    // generator (PassersByRandom) from the game's seed.
    void Awake() override;

    // A waypoint drawn uniformly among the open ones, in array order; none
    // when every waypoint is closed.
    NPCWayPoint* GetRandomPoint();

    std::vector<Ref<NPCWayPoint>> wayPoints;

  private:
    std::vector<NPCWayPoint*> wayPointsList; // the work list, kept to reuse its storage
};

} // namespace aisle
