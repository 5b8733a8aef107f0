/*
 * Runs the timed offer. SetReward fills the timer and Restart sets isShowed, without which
 * FixedUpdate does not count. Running out of time and pressing the button both clear isShowed and
 * hide the panel; the flag must be cleared because the master refuses a new offer while it is set.
 */
#include "ui/reward_video_ui.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/time.h"
#include "ui/reward_video_master.h"

#include <string>

namespace aisle {

void RewardVideoUI::Awake() {
    Restart();
}

void RewardVideoUI::FixedUpdate() {
    if (!isShowed) return;
    timer -= Time::fixedDeltaTime;
    if (timer > 0.0f) return;
    timer = 0.0f;
    isShowed = false;
    Hide();
}

void RewardVideoUI::Restart() {
    if (buttonAnimator) buttonAnimator->Play("Move");
    isShowed = true;
}

void RewardVideoUI::SetReward(int32_t money) {
    reward = money;
    timer = kOfferSeconds;
    if (rewardText) rewardText->text = "+" + std::to_string(money) + "$";
}

void RewardVideoUI::PlayRewardVideo() {
    if (IsPresent(Game::rewardVideoMaster)) Game::rewardVideoMaster->RequestRewardedVideo();
    isShowed = false;
    Hide();
}

void RewardVideoUI::Hide() {
    // The master keeps track of the panel it shows; without one the offer
    // still goes away.
    if (IsPresent(Game::rewardVideoMaster))
        Game::rewardVideoMaster->HideRewardVideoUI();
    else
        gameObject().SetActive(false);
}

} // namespace aisle
