/*
 * Switches the tablet between its screens, keeping the current state and the object shown for it
 * in step. Every change goes through SetActiveScreen, which hides the old screen before showing
 * the new one.
 */
#include "store/shopper/tablet.h"

#include "core/game_play.h"
#include "platform/log.h"
#include "platform/object.h"

namespace aisle {

void Tablet::Awake() {
    GamePlay::tablet = this;
}

void Tablet::Start() {
    // Screens left active in the scene are not yet tracked in activeScreen, so the switch below
    // would not hide them.
    for (const Ref<GameObject>* screen : {&lockScreen, &chatScreen, &buyListScreen}) {
        if (*screen) (*screen)->SetActive(false);
    }
    SetActiveScreen(TABLETSTATE::MESSANGER);
}

Ref<GameObject> Tablet::ScreenOf(TABLETSTATE n_state) const {
    switch (n_state) {
    case TABLETSTATE::LOCKSCREEN:
        return lockScreen;
    case TABLETSTATE::MESSANGER:
        return chatScreen;
    case TABLETSTATE::BUYLIST:
        return buyListScreen;
    case TABLETSTATE::IDLE:
        break;
    }
    return nullptr;
}

void Tablet::SetActiveScreen(TABLETSTATE n_state) {
    if (n_state == state) return;
    if (activeScreen) activeScreen->SetActive(false);
    activeScreen = ScreenOf(n_state);
    if (activeScreen) activeScreen->SetActive(true);
    state = n_state;
}

void Tablet::SetActiveScreenID(int n_state) {
    // The names cover states 0 to 3, so -1 and 4 are refused before the cast.
    if (n_state < 0 || n_state >= static_cast<int>(EnumNames<TABLETSTATE>::names.size())) {
        Debug::LogWarning("No tablet screen " + std::to_string(n_state) + "!");
        return;
    }
    SetActiveScreen(static_cast<TABLETSTATE>(n_state));
}

} // namespace aisle
