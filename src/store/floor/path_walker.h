#pragma once
// PathWalker: someone who walks the store on a loop of waypoints, the shared
// walk of the shoppers (NPC) and the policeman. Each waypoint says what to do
// on arrival: walk on, or stand for its delay, maybe turning to a look
// direction. They are scenery; nothing in the store reads them.
//
// The walk is a fixed 0.02 units per fixed step at the walker's own height,
// while arrival is judged by the full distance, so a waypoint placed off the
// walker's height is never reached: the walker stops under it.
#include "map/npc_way_point.h"
#include "platform/component.h"
#include "platform/reflect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace aisle {

class Animator;

class PathWalker : public Component {
  public:
    static constexpr float kStepDistance = 0.02f; // per fixed step, not scaled by its duration
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kWalkFadeSeconds = 0.2f;
    // The turn to a standing waypoint's look direction, per second of standing.
    static constexpr float kLookTurnRate = 2.0f;

    // The fields both walkers share, for their Reflect.
    template <class F> static void ReflectWalk(F& f) {
        f.data("animator", &PathWalker::animator)
            .data("pathPoint", &PathWalker::pathPoint)
            .state("nextID", &PathWalker::nextID)
            .state("preID", &PathWalker::preID)
            .state("state", &PathWalker::state)
            .state("targetPosition", &PathWalker::targetPosition)
            .state("rotationTimer", &PathWalker::rotationTimer)
            .state("isRotated", &PathWalker::isRotated)
            .state("delayTimer", &PathWalker::delayTimer);
    }

    void Start() override;
    void FixedUpdate() override;

    // Records the state and cross-fades to its animation; nothing when unchanged.
    void SetState(NPCSTATE n_state);

    // ---- scene data ----
    Ref<Animator> animator;                  // "Walking" and "Idle"
    std::vector<Ref<NPCWayPoint>> pathPoint; // the loop, in order

    // ---- working state ----
    int nextID = -1; // the waypoint walked to
    int preID = -1;  // the waypoint last reached
    NPCSTATE state = NPCSTATE::WALK;
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float rotationTimer = 0.0f;
    bool isRotated = false;
    float delayTimer = 0.0f;

  protected:
    // How long the cross-fade into "Idle" takes for this kind of walker.
    virtual float IdleFadeSeconds() const = 0;

  private:
    // Heads for the waypoint after nextID, at the walker's own height.
    void NextPoint();
    void Walk(const NPCWayPoint& point);
    void Stand();
    NPCWayPoint* PointAt(int id) const;
};

} // namespace aisle
