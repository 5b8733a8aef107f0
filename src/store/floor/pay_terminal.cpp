/*
 * Plays a declined payment in two stages. ActiveFail sets isWork, and each fixed step then turns
 * the main camera toward the terminal, until the animation's event reaches ActiveFailUI, which
 * ends the turn and opens the fail menu.
 */
#include "store/floor/pay_terminal.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/time.h"
#include "store/floor/look_turn.h"

namespace aisle {

namespace {
constexpr float kTurnRate = 3.0f;
constexpr float kFadeSeconds = 0.15f;
} // namespace

void PayTerminal::Awake() {
    GamePlay::terminal = this;
}

void PayTerminal::Start() {
    cam = Camera::main();
}

void PayTerminal::ActiveFail() {
    isWork = true;
    if (GameObject* text = payText.get()) text->SetActive(true);
    if (Animator* a = animator.get()) a->CrossFade("ToPlayer", kFadeSeconds);
}

void PayTerminal::ActiveFailUI() {
    isWork = false;
    if (IsPresent(Game::masterUI)) CallHook(StoreMenuHooks::Get().activeUI, PlayMenuEnum::FAIL);
}

void PayTerminal::OnAnimationEvent(std::string_view name) {
    if (name == "ActiveFailUI") ActiveFailUI();
}

void PayTerminal::FixedUpdate() {
    // The turn eases out, as each step covers a fraction of what remains: 0.06 with a 0.02 second
    // step.
    if (!isWork) return;
    if (Camera* c = cam.get())
        TurnToward(c->transform(), transform().position(), kTurnRate * Time::fixedDeltaTime);
}

} // namespace aisle
