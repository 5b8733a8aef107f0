#pragma once
// The first-person hand that reaches for a product or pushes a rack's line.
// Every position here is local to the hand's parent (the camera rig). A take
// reaches out and comes back; a push reaches out, lifts and comes back. A new
// start interrupts whatever runs.
//
// Scene data: { "type": "Hand", "handAnimator": "<object with Animator>" }
// The animator needs the states "Action" (the reach) and "Hand" (the hold).
#include "platform/animator.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

enum class HANDSTATE : int32_t { IDLE = 0, TAKE = 1, ROLL = 2 };

template <> struct EnumNames<HANDSTATE> {
    static constexpr std::array<std::string_view, 3> names{"IDLE", "TAKE", "ROLL"};
};

class Hand : public Component {
  public:
    static constexpr std::string_view kTypeName = "Hand";
    template <class F> static void Reflect(F& f) {
        f.data("handAnimator", &Hand::handAnimator)
            .state("basePosition", &Hand::basePosition)
            .state("baseRotation", &Hand::baseRotation)
            .state("frontPosition", &Hand::frontPosition)
            .state("upPosition", &Hand::upPosition)
            .state("stateID", &Hand::stateID)
            .state("isDone", &Hand::isDone)
            .state("state", &Hand::state);
    }

    static constexpr float kReachSpeed = 12.0f;
    static constexpr float kLiftSpeed = 4.0f;
    static constexpr float kReturnSpeed = 5.0f;
    // Within this distance a move counts as arrived.
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kTakeReach = 0.8f;
    static constexpr float kRollReach = 0.6f;
    static constexpr float kFadeSeconds = 0.1f;

    void Start() override;
    void FixedUpdate() override;

    // Reach for a world point (a take), with the ray's hit point.
    void StartAnimation(const glm::vec3& point);
    // Push towards a world point (the roll of a line), with the ray's hit point.
    void StartAnimationRoll(const glm::vec3& point);

    // ---- scene data ----
    Ref<Animator> handAnimator;

    // ---- working state ----
    glm::vec3 basePosition{0.0f};
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 frontPosition{0.0f};
    glm::vec3 upPosition{0.0f};
    int stateID = 0;
    bool isDone = true;
    HANDSTATE state = HANDSTATE::IDLE;

  private:
    // Shared start of both motions: face the point and aim the reach `reach` of its distance.
    void Begin(HANDSTATE n_state, const glm::vec3& point, float reach);
    // One step towards a local target; true once within the arrival distance.
    bool StepTo(const glm::vec3& target, float speed);
    void Rest(int finalPhase);
    void StepTake();
    void StepRoll();
};

} // namespace aisle
