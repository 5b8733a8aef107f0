/*
 * Plays the cashier's animations on request and reports where its head is. Awake publishes the
 * instance as GamePlay::cashier, through which the failure scene reaches it. An unset animator or
 * policeman is skipped, and the remaining steps still run.
 */
#include "store/floor/cashier.h"

#include "core/game_play.h"
#include "platform/animator.h"

namespace aisle {

namespace {
constexpr float kFadeSeconds = 0.2f;
} // namespace

void Cashier::Awake() {
    GamePlay::cashier = this;
}

void Cashier::StartPlay() {
    if (Animator* a = animator.get()) a->Play("Siting");
}

void Cashier::StopPlay() {
    if (Animator* a = animator.get()) a->CrossFade("Idle", kFadeSeconds);
}

void Cashier::PlaySlap() {
    if (GameObject* p = policeman.get()) p->SetActive(true);
    if (Animator* a = animator.get()) a->CrossFade("Slap", kFadeSeconds);
}

glm::vec3 Cashier::HeadPosition() const {
    if (const Transform* head = headPoint.get()) return head->position();
    return transform().position();
}

} // namespace aisle
