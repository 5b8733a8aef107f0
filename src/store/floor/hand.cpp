/*
 * Moves the hand through numbered phases, one step per fixed tick. Both start calls go through
 * Begin, which aims the hand and resets the phase; FixedUpdate then advances it until Rest marks
 * the motion done. Start has to run first, because every motion turns from and returns to the pose
 * it records.
 */
#include "store/floor/hand.h"

#include "core/motion.h"
#include "platform/time.h"
#include "store/floor/look_turn.h"

#include <glm/geometric.hpp>

namespace aisle {

void Hand::Start() {
    const Transform& t = transform();
    basePosition = t.localPosition();
    baseRotation = t.localRotation();
    frontPosition = basePosition + glm::vec3(0.0f, 0.0f, 1.5f);
}

void Hand::StartAnimation(const glm::vec3& point) {
    Begin(HANDSTATE::TAKE, point, kTakeReach);
}

void Hand::StartAnimationRoll(const glm::vec3& point) {
    // A push always starts from the rest pose; a take starts from wherever the hand is.
    transform().SetLocalPosition(basePosition);
    Begin(HANDSTATE::ROLL, point, kRollReach);
}

void Hand::Begin(HANDSTATE n_state, const glm::vec3& point, float reach) {
    Transform& t = transform();
    state = n_state;
    // Back to the rest rotation first, so the turn of an interrupted motion does not carry into
    // this one.
    t.SetLocalRotation(baseRotation);
    TurnToward(t, point, 1.0f);
    const float distance = glm::length(point - t.position());
    const glm::vec3 forward = t.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // For a point 2 units away a take aims 1.6 ahead and a roll 1.2.
    frontPosition = t.localPosition() + forward * distance * reach;
    stateID = 0;
    if (Animator* animator = handAnimator.get()) animator->Play("Action");
    isDone = false;
}

void Hand::FixedUpdate() {
    if (isDone) return;
    if (state == HANDSTATE::TAKE)
        StepTake();
    else if (state == HANDSTATE::ROLL)
        StepRoll();
}

bool Hand::StepTo(const glm::vec3& target, float speed) {
    Transform& t = transform();
    t.SetLocalPosition(MoveTowards(t.localPosition(), target, speed * Time::fixedDeltaTime));
    return glm::length(target - t.localPosition()) < kArriveDistance;
}

// Leaves the position where StepTo stopped, which may be just under kArriveDistance from
// basePosition.
void Hand::Rest(int finalPhase) {
    transform().SetLocalRotation(baseRotation);
    stateID = finalPhase;
    isDone = true;
    state = HANDSTATE::IDLE;
}

void Hand::StepTake() {
    if (stateID == 0) {
        if (StepTo(frontPosition, kReachSpeed)) {
            stateID = 1;
            if (Animator* animator = handAnimator.get()) animator->CrossFade("Hand", kFadeSeconds);
        }
    } else if (stateID == 1) {
        if (StepTo(basePosition, kReturnSpeed)) Rest(2);
    }
}

void Hand::StepRoll() {
    if (stateID == 0) {
        if (StepTo(frontPosition, kReachSpeed)) {
            stateID = 1;
            if (Animator* animator = handAnimator.get()) animator->CrossFade("Hand", kFadeSeconds);
            // Keeps the depth the hand reached, so the lift changes only x and y.
            upPosition = glm::vec3(0.5f, 1.5f, transform().localPosition().z);
        }
    } else if (stateID == 1) {
        if (StepTo(upPosition, kLiftSpeed)) stateID = 2;
    } else if (stateID == 2) {
        if (StepTo(basePosition, kReturnSpeed)) Rest(3);
    }
}

} // namespace aisle
