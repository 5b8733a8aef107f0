/*
 * Runs the timed undo offer. Reset opens the popup with a delay chosen by state, FixedUpdate
 * counts it down and hides the popup at the end, and a click either undoes at once or, when
 * REWARDED, shows a video whose result decides. OnRewardVideoEnd leaves the state REWARDED, so a
 * click uses up the first-time offer while a timeout keeps it.
 */
#include "store/floor/return_popup.h"

#include "core/game_play.h"
#include "platform/time.h"
#include "store/floor/undo_buy.h"
#include "ui/bridge/master_control.h"

#include <string>

namespace aisle {

void ReturnPopup::Awake() {
    GamePlay::returnPopup = this;
    Hide();
}

void ReturnPopup::Hide() {
    if (popupScreen) popupScreen->SetActive(false);
}

void ReturnPopup::ShowVideoIcon(bool shown) {
    if (videoImage) videoImage->gameObject().SetActive(shown);
}

void ReturnPopup::SetCount(const std::string& text) {
    // FixedUpdate calls this every step though the number changes once a second, so equal text is
    // not written again.
    if (countText && countText->text != text) countText->text = text;
}

void ReturnPopup::Reset() {
    if (popupScreen) popupScreen->SetActive(true);
    if (animator) animator->Play("Show");
    switch (state) {
    case RETURNPOPUPSTATE::FIRSTTIME:
        ShowVideoIcon(false);
        delay = kFirstTimeDelay;
        SetCount("");
        break;
    case RETURNPOPUPSTATE::FREE:
        // Each opening asks again whether a video is ready.
        state = RETURNPOPUPSTATE::REWARDED;
        [[fallthrough]];
    case RETURNPOPUPSTATE::REWARDED:
        delay = kRewardedDelay;
        if (!MasterControl::IsVideoAvailable()) {
            // Without a video the offer becomes FREE, and ClickUndoButton then undoes directly.
            state = RETURNPOPUPSTATE::FREE;
            ShowVideoIcon(false);
        } else {
            ShowVideoIcon(true);
        }
        break;
    }
    if (fillImage) fillImage->fillAmount = 1.0f;
    timer = delay;
    isWork = true;
}

void ReturnPopup::FixedUpdate() {
    if (!isWork) return;
    if (timer <= 0.0f) {
        isWork = false;
        Hide();
        return;
    }
    timer -= Time::fixedDeltaTime;
    // Whole seconds are cut, not rounded: 4.6 shows 4, and below 1 the text is blank.
    if (state != RETURNPOPUPSTATE::FIRSTTIME)
        SetCount(timer >= 1.0f ? std::to_string(static_cast<int>(timer)) : std::string());
    if (fillImage) fillImage->fillAmount = timer / delay;
}

void ReturnPopup::ClickUndoButton() {
    if (state == RETURNPOPUPSTATE::REWARDED) {
        // Clearing first keeps a repeated click from leaving two listeners that would each run the
        // undo.
        MasterControl::OnRewardEvent.RemoveAllListeners();
        MasterControl::OnRewardEvent.AddListener(this,
                                                 [this](bool isRewarded) { OnRewardVideoEnd(isRewarded); });
        MasterControl::ShowRewardedVideo();
        return;
    }
    OnRewardVideoEnd(true);
}

void ReturnPopup::OnRewardVideoEnd(bool isRewarded) {
    if (isRewarded) UndoBuy::Execute();
    state = RETURNPOPUPSTATE::REWARDED;
    isWork = false;
    Hide();
}

} // namespace aisle
