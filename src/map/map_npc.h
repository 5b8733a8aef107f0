#pragma once
// MapNPC: a passer-by of the world map. Each one looks its own (one of its
// hair styles, a random hue on the body's sixth material) and walks at its
// own pace between random open waypoints of the map's MapWayPoints, resting
// 3 s at each. With every waypoint closed it stands and asks again after the
// rest, so a district opening later sets it going. Its draws come from the
// passers-by's own generator (PassersByRandom), never the game's.
//
// The passers-by are scenery: while the town is out of sight (an opaque menu
// over it, the camera in the wardrobe or at the battle) each one sleeps where
// it stands, its walk, its rest and its animation held, and goes on from
// there when the town shows again.
//
// Scene data, e.g.
//   { "type": "MapNPC", "animator": "walker1Model:Animator",
//     "meshRenderer": "walker1Model:MeshRenderer", "hairs": ["walker1Hair0", "walker1Hair1"] }
// on an object that carries its NavMeshAgent.
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <string_view>
#include <vector>

namespace aisle {

class Animator;
class MeshRenderer;
class NavMeshAgent;
class RandomStream;

enum class MAPNPCSTATE { CREATE = 0, EMPTY = 1, IDLE = 2, WALK = 3, ROTATION = 4 };

template <> struct EnumNames<MAPNPCSTATE> {
    static constexpr std::array<std::string_view, 5> names{"CREATE", "EMPTY", "IDLE", "WALK", "ROTATION"};
};

// The generator every passer-by draws from; MapWayPoints seeds it from the
// game's seed as the map loads, so a seeded run meets the same crowd.
RandomStream& PassersByRandom();

class MapNPC : public Component {
  public:
    static constexpr std::string_view kTypeName = "MapNPC";
    template <class F> static void Reflect(F& f) {
        f.data("animator", &MapNPC::animator)
            .data("meshRenderer", &MapNPC::meshRenderer)
            .data("hairs", &MapNPC::hairs)
            .data("idleDelay", &MapNPC::idleDelay)
            .state("state", &MapNPC::state)
            .state("navMeshAgent", &MapNPC::navMeshAgent)
            .state("timer", &MapNPC::timer)
            .state("baseSpeed", &MapNPC::baseSpeed)
            .state("pace", &MapNPC::pace)
            .state("asleep", &MapNPC::asleep);
    }

    static constexpr float kMinPace = 1.0f, kMaxPace = 1.3f;
    static constexpr float kFadeSeconds = 0.2f;
    // Below this squared speed a walker at its stopping distance has arrived.
    static constexpr float kStillSpeedSqr = 0.05f;

    void Start() override;
    void FixedUpdate() override;

    void SetState(MAPNPCSTATE n_state);
    // The walk animation and the agent, both at `n_speed` times their own pace.
    void SetMoveSpeed(float n_speed);
    bool ReachedDestinationOrGaveUp() const;
    // Holds or resumes the walk, the rest and the animation.
    void SetAsleep(bool value);

    // ---- scene data ----
    Ref<Animator> animator; // "Idle" and "Walking"
    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<GameObject>> hairs;
    float idleDelay = 3.0f; // the rest at each waypoint, and between asks when all are closed

    // ---- working state ----
    MAPNPCSTATE state = MAPNPCSTATE::CREATE;
    Ref<NavMeshAgent> navMeshAgent;
    float timer = 0.0f;
    float baseSpeed = 0.0f; // the agent's speed as the scene set it
    float pace = 1.0f;      // of the scene's speed, drawn at the start
    bool asleep = false;    // the town is out of sight

  private:
    void PickHair();
    void TintBody();
    // Heads for a random open waypoint; false when none is open.
    bool HeadForRandomPoint();
};

} // namespace aisle
