// The shopper's input step: every rendered frame the primary pointer is
// classified into one TOUCH, which the next fixed step's state step consumes.
#include "core/game.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "store/shopper/player.h"

namespace aisle {

void Player::Update() {
    // A pop-up holds the input: nothing is classified and nothing is cleared.
    if (Game::isPauseInput) return;
    CheckInput();
    // The press that closed a pop-up must not reach the store.
    if (Game::isSkipInput) {
        Game::isSkipInput = false;
        touch = TOUCH::EMPTY;
    }
}

void Player::CheckInput() {
    if (Input::GetKeyDown(KeyCode::Q)) SetState(WAYSTATE::TOCHECKOUTPOINT);

    if (Input::GetMouseButtonDown()) {
        const glm::vec2 pointer = Input::mousePosition();
        mousePos = {pointer.x, pointer.y, 0.0f};
        lastMousePos = mousePos;
        touch = TOUCH::CLICK;
        // The interface is asked about the first finger when the screen reports
        // one, else about the mouse.
        const glm::vec2 pressAt = Input::touchCount() > 0 ? Input::GetTouch(0).position : pointer;
        isTouchOnUI = UI::HitTest(pressAt) != nullptr;
    }
    if (Input::GetMouseButtonUp()) {
        // A press that began on the interface belongs to it: its release is no tap.
        if (isTouchOnUI)
            touch = TOUCH::EMPTY;
        else if (!isInputDone)
            touch = TOUCH::TAP;
        isInputDone = false;
    } else if (isInputDone) {
        return; // one swipe per press
    }
    const TOUCH swipe = FollowHeldPointer(mousePos, lastMousePos, isInputDone, deltaTouch);
    if (swipe != TOUCH::EMPTY) touch = swipe;
}

} // namespace aisle
