/*
 * Switches one of two looks between shown and hidden. While hidden, FixedUpdate counts down and
 * calls CheckShow; a press hides the look, and OnRewardVideoEnd runs the guide and calls CheckShow
 * again.
 */
#include "store/shopper/guide_button.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/time.h"
#include "store/shopper/buy_list.h"
#include "ui/bridge/master_control.h"

namespace aisle {

void GuideButton::Start() {
    if (buttonObject1) buttonObject1->SetActive(false);
    if (buttonObject2) buttonObject2->SetActive(false);
    buttonObject = isAltView ? buttonObject2 : buttonObject1;
    if (isUse && GamePlay::level > 1) {
        timer = delay;
        CheckShow();
    } else {
        isShowed = false;
        gameObject().SetActive(false);
    }
}

void GuideButton::FixedUpdate() {
    if (isShowed) return;
    timer -= Time::fixedDeltaTime;
    if (timer <= 0.0f) {
        timer = delay;
        CheckShow();
    }
}

// Only ever shows the look: with no video ready it changes nothing, so callers must have hidden it
// beforehand.
void GuideButton::CheckShow() {
    if (isFree) {
        if (videoIco) videoIco->SetActive(false);
        SetShowed(true);
        return;
    }
    if (videoIco) videoIco->SetActive(true);
    if (MasterControl::IsVideoAvailable()) SetShowed(true);
}

void GuideButton::SetShowed(bool shown) {
    isShowed = shown;
    if (GameObject* look = buttonObject.get()) look->SetActive(shown);
}

void GuideButton::OnPressGuideButton() {
    SetShowed(false);
    if (isFree) {
        // Cleared before OnRewardVideoEnd, whose CheckShow would otherwise offer another free use.
        isFree = false;
        OnRewardVideoEnd(true);
        return;
    }
    // Listeners would otherwise pile up over repeated presses, and one video would run the guide
    // several times.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool isRewarded) { OnRewardVideoEnd(isRewarded); });
    MasterControl::ShowRewardedVideo();
}

void GuideButton::OnRewardVideoEnd(bool isRewarded) {
    if (isRewarded && IsPresent(GamePlay::buyList)) GamePlay::buyList->FindTaskForGuide();
    CheckShow();
}

} // namespace aisle
