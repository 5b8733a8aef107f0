// The shopper's four animation operations. Each is called once per fixed step
// by the state in charge and reports arrival.
#include "core/motion.h"
#include "platform/time.h"
#include "store/shopper/player.h"

#include <glm/common.hpp>

namespace aisle {
namespace {

// A move within this distance of its target lands on it.
constexpr float kArrivalDistance = 0.05f;

bool StepMove(glm::vec3& position, const glm::vec3& target, float speed) {
    position = MoveTowards(position, target, speed * Time::fixedDeltaTime);
    if (glm::distance(position, target) < kArrivalDistance) {
        position = target;
        return true;
    }
    return false;
}

// The eased turn on a timer: each step moves the angles the timer's share of
// what is left, so the turn slows towards its end. The angles are not wrapped,
// so 350 towards 0 turns back through 180. Arrival is reported on the step
// after the timer has filled.
bool StepTurn(glm::vec3& angles, const glm::vec3& target, float speed, bool isForce, float& timer) {
    if (isForce) {
        timer = 1.0f;
        angles = target;
        return true;
    }
    if (timer < 1.0f) {
        timer += speed * Time::fixedDeltaTime;
        angles += (target - angles) * glm::clamp(timer, 0.0f, 1.0f);
        return false;
    }
    angles = target;
    return true;
}

} // namespace

bool Player::MoveTo(const glm::vec3& target, float speed) {
    glm::vec3 position = transform().position();
    const bool arrived = StepMove(position, target, speed);
    transform().SetPosition(position);
    return arrived;
}

bool Player::CameraMoveTo(const glm::vec3& target, float speed) {
    Transform* rig = cameraRoot.get();
    if (!rig) return true; // no rig to move: nothing holds the walk back
    glm::vec3 position = rig->localPosition();
    const bool arrived = StepMove(position, target, speed);
    rig->SetLocalPosition(position);
    return arrived;
}

bool Player::RotateTo(const glm::vec3& target, float speed, bool isForce) {
    glm::vec3 angles = transform().eulerAngles();
    const bool arrived = StepTurn(angles, target, speed, isForce, rotateTimer);
    transform().SetEulerAngles(angles);
    return arrived;
}

bool Player::RotateCameraTo(const glm::vec3& target, float speed, bool isForce) {
    Transform* rig = cameraRoot.get();
    if (!rig) return true;
    glm::vec3 angles = rig->localEulerAngles();
    const bool arrived = StepTurn(angles, target, speed, isForce, rotateCameraTimer);
    rig->SetLocalEulerAngles(angles);
    return arrived;
}

} // namespace aisle
