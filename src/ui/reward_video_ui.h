#pragma once
// RewardVideoUI: the budget offer. While the shopping list is over budget it
// offers 100, 150 or 200 money for a rewarded video, for 10 seconds; its
// button asks for the video. It restarts itself when created, so the scene
// must hold it hidden.
//
// Scene data, e.g.
//   { "type": "RewardVideoUI", "rewardText": "offerText", "buttonAnimator": "offerButton" }
// with a button bound to { "target": "offer:RewardVideoUI", "method": "PlayRewardVideo" }.
#include "platform/animator.h"
#include "platform/reflect.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class RewardVideoUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "RewardVideoUI";
    template <class F> static void Reflect(F& f) {
        f.data("rewardText", &RewardVideoUI::rewardText)
            .data("buttonAnimator", &RewardVideoUI::buttonAnimator)
            .state("isShowed", &RewardVideoUI::isShowed)
            .state("timer", &RewardVideoUI::timer)
            .state("reward", &RewardVideoUI::reward)
            .method("PlayRewardVideo", &RewardVideoUI::PlayRewardVideo);
    }

    // How long an offer stands, in seconds.
    static constexpr float kOfferSeconds = 10.0f;

    void Awake() override;
    // Counts the offer down and hides it when the time is up.
    void FixedUpdate() override;

    bool IsShowed() const { return isShowed; }
    // Plays the button's "Move" animation and marks the offer as showing.
    void Restart();
    // The amount offered; the countdown starts again.
    void SetReward(int32_t money);
    // The offer's button: asks for the video and hides the offer.
    void PlayRewardVideo();

    int32_t GetReward() const { return reward; }
    float GetTimer() const { return timer; }

    // ---- scene data ----
    Ref<Text> rewardText;
    Ref<Animator> buttonAnimator; // has a state "Move"

  private:
    void Hide();

    bool isShowed = false;
    float timer = kOfferSeconds;
    int32_t reward = 100;
};

} // namespace aisle
