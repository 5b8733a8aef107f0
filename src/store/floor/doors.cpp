/*
 * Swings a pair of door leaves open while colliders are inside the trigger, and shut once the last
 * one has left. The trigger callbacks count occupants and set only the state, timer and target
 * rotations; FixedUpdate then turns the leaves towards those targets. Start must run first,
 * because each target derives from the closed rotations it records.
 */
#include "store/floor/doors.h"

#include "platform/object.h"
#include "platform/physics.h"
#include "platform/time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace aisle {

namespace {

glm::quat TurnAboutUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void SwingStep(Transform* leaf, const glm::quat& target, float factor) {
    if (leaf) leaf->SetLocalRotation(glm::slerp(leaf->localRotation(), target, factor));
}

} // namespace

void Doors::Start() {
    // Whatever pose the leaves have now counts as closed; a missing leaf is skipped.
    if (const Transform* l = partL.get()) closeRotationL = l->localRotation();
    if (const Transform* r = partR.get()) closeRotationR = r->localRotation();
    targetRotationL = closeRotationL;
    targetRotationR = closeRotationR;
}

void Doors::OnTriggerEnter(Collider& other) {
    ++openCount;
    // Later arrivals are counted but neither restart the swing nor change its direction.
    if (isOpen) return;
    const Transform& t = transform();
    const float side = glm::dot(t.forward(), other.transform().position() - t.position());
    OpenDoor(side < 0.0f ? 1 : -1);
}

void Doors::OnTriggerExit(Collider& /*other*/) {
    // Never below zero: a collider that was inside before the doors joined
    // the scene must not leave them needing an extra entry to close again.
    openCount = std::max(openCount - 1, 0);
    if (openCount >= 1) return;
    CloseDoor();
}

void Doors::OpenDoor(int n_direction) {
    isOpen = true;
    state = DOORSTATE::OPENING;
    timer = 0.0f;
    const float swing = static_cast<float>(n_direction) * kSwingDegrees;
    // Measured from the closed pose, so repeated openings don't add up; the leaves turn in
    // opposite senses.
    targetRotationL = closeRotationL * TurnAboutUp(swing);
    targetRotationR = closeRotationR * TurnAboutUp(-swing);
}

void Doors::CloseDoor() {
    isOpen = false;
    state = DOORSTATE::CLOSING;
    timer = 0.0f;
    targetRotationL = closeRotationL;
    targetRotationR = closeRotationR;
}

void Doors::FixedUpdate() {
    if (state != DOORSTATE::OPENING && state != DOORSTATE::CLOSING) return;
    if (timer < 1.0f) {
        timer += Time::fixedDeltaTime * openSpeed;
        // Each step starts where the last ended, so the swing eases out.
        const float factor = std::min(timer, 1.0f);
        // The last step has factor 1, which puts the leaves exactly on target before the state
        // changes.
        SwingStep(partL.get(), targetRotationL, factor);
        SwingStep(partR.get(), targetRotationR, factor);
    }
    if (timer >= 1.0f) {
        state = state == DOORSTATE::OPENING ? DOORSTATE::OPEN : DOORSTATE::CLOSE;
        timer = 0.0f;
    }
}

} // namespace aisle
