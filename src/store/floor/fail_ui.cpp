/*
 * Runs two separate clocks from FixedUpdate: CheckState turns the camera through the slap states,
 * while CheckTimers counts down to the fail image and then to the result menu. Start triggers the
 * slap and enters CASHIER; until then the EMPTY state leaves the camera alone. Camera targets are
 * offsets from the cashier's head, or from the origin when there is no cashier.
 */
#include "store/floor/fail_ui.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "store/floor/cashier.h"
#include "store/floor/look_turn.h"

namespace aisle {

namespace {
constexpr float kTurnRate = 3.0f;
constexpr float kSwingSeconds = 0.5f;
const glm::vec3 kBesideHead{0.4f, 0.0f, 0.0f};
const glm::vec3 kSlapAside{-3.0f, 0.0f, 0.0f};

glm::vec3 CashierHead() {
    return IsPresent(GamePlay::cashier) ? GamePlay::cashier->HeadPosition() : glm::vec3(0.0f);
}
} // namespace

void FailUI::Start() {
    cam = Camera::main();
    if (IsPresent(GamePlay::cashier)) GamePlay::cashier->PlaySlap();
    targetPosition = CashierHead() + kBesideHead;
    SetState(FAILSTATE::CASHIER);
}

void FailUI::SetState(FAILSTATE n_state) {
    // Asking for the current state again does nothing, so it cannot restart the timer of a swing
    // under way.
    if (n_state == state) return;
    state = n_state;
    switch (state) {
    case FAILSTATE::IDLE:
    case FAILSTATE::CASHIER:
        targetPosition = CashierHead() + kBesideHead;
        timer = 0.0f;
        break;
    case FAILSTATE::SLAP:
        targetPosition = CashierHead() + kSlapAside;
        timer = 0.0f;
        break;
    case FAILSTATE::EMPTY:
        break;
    }
}

void FailUI::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    CheckState(step);
    CheckTimers(step);
}

void FailUI::CheckState(float step) {
    Camera* c = cam.get();
    switch (state) {
    case FAILSTATE::CASHIER:
    case FAILSTATE::SLAP:
        if (c) TurnToward(c->transform(), targetPosition, kTurnRate * step);
        timer += step;
        // CASHIER gives way to SLAP after just over 0.5 seconds, and SLAP to IDLE after as long
        // again. IDLE has no way out here, so the camera then stays on the head.
        if (timer > kSwingSeconds) SetState(state == FAILSTATE::CASHIER ? FAILSTATE::SLAP : FAILSTATE::IDLE);
        break;
    case FAILSTATE::IDLE:
        // The aim is worked out again each step and follows a moving head, whereas CASHIER and
        // SLAP keep the target set on entry.
        if (c) TurnToward(c->transform(), CashierHead() + kBesideHead, kTurnRate * step);
        break;
    case FAILSTATE::EMPTY:
        break;
    }
}

void FailUI::CheckTimers(float step) {
    // The countdowns run one after the other: timerHide starts on the step after the image is due.
    // With the defaults of 2.0 and 1.5 the result menu comes about 3.5 seconds in.
    if (!isShowFail) {
        timerFail -= step;
        if (timerFail <= 0.0f) {
            isShowFail = true;
            if (GameObject* image = failImage.get()) image->SetActive(true);
        }
        return;
    }
    // The result menu hides the fail menu, and with it this component; the
    // flag keeps a menu that does not hide it from being opened every step.
    if (isResultOpened) return;
    timerHide -= step;
    if (timerHide <= 0.0f) {
        isResultOpened = true;
        if (IsPresent(Game::masterUI)) CallHook(StoreMenuHooks::Get().activeWinMenu);
    }
}

} // namespace aisle
