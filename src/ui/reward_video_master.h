#pragma once
// RewardVideoMaster: the game's own rewarded-video offers and the screens
// around ads. It runs the budget offer and the bonus wheel, shows the complete
// panel after a watched video and pays the reward out, covers the screen
// while an interstitial or a scene load runs, shows the interstitial on the
// way from a store to the map, asks for the banner until it has been shown
// once, and shows a no-internet panel that holds the shopper's input while
// the device stays offline.
//
// A scene that shows these panels holds one master; it registers itself as
// Game::rewardVideoMaster when created. At most one offer panel (the budget
// offer, the wheel or the complete panel) is active at a time.
//
// Scene data, e.g.
//   { "type": "RewardVideoMaster", "rewardWheel": "wheel", "rewardVideo": "offer",
//     "rewardComplete": "complete", "noInternetUI": "noInternet", "emptyUI": "cover" }
#include "platform/reflect.h"
#include "ui/reward_complete_ui.h"
#include "ui/reward_types.h"
#include "ui/reward_video_ui.h"
#include "ui/reward_video_wheel.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class RewardVideoMaster : public Component {
  public:
    static constexpr std::string_view kTypeName = "RewardVideoMaster";
    template <class F> static void Reflect(F& f) {
        f.data("rewardWheel", &RewardVideoMaster::rewardWheel)
            .data("rewardVideo", &RewardVideoMaster::rewardVideo)
            .data("rewardComplete", &RewardVideoMaster::rewardComplete)
            .data("noInternetUI", &RewardVideoMaster::noInternetUI)
            .data("emptyUI", &RewardVideoMaster::emptyUI)
            .state("activeObject", &RewardVideoMaster::activeObject)
            .state("reward", &RewardVideoMaster::reward)
            .state("currentReward", &RewardVideoMaster::currentReward)
            .state("isShowedNoInternetUI", &RewardVideoMaster::isShowedNoInternetUI)
            .state("noInternetTimer", &RewardVideoMaster::noInternetTimer)
            .method("ShowRewardVideoUI", &RewardVideoMaster::ShowRewardVideoUI)
            .method("HideRewardVideoUI", &RewardVideoMaster::HideRewardVideoUI)
            .method("ShowRewardVideoWheelUI", &RewardVideoMaster::ShowRewardVideoWheelUI)
            .method("HideRewardVideoWheelUI", &RewardVideoMaster::HideRewardVideoWheelUI)
            .method("ShowRewardCompleteUI", &RewardVideoMaster::ShowRewardCompleteUI)
            .method("HideRewardCompleteUI", &RewardVideoMaster::HideRewardCompleteUI)
            .method("ApplyReward", &RewardVideoMaster::ApplyReward)
            .method("SkipAds", &RewardVideoMaster::SkipAds)
            .method("ShowEmptyUI", &RewardVideoMaster::ShowEmptyUI)
            .method("ShowInterstitial", &RewardVideoMaster::ShowInterstitial);
    }

    // The banner has been shown in this process; it is not asked for again.
    static inline bool isBannerShowed = false;
    // The device may be offline this long before the no-internet panel shows.
    static constexpr float kNoInternetSeconds = 3.0f;

    // Registers the master and hides every panel.
    void Awake() override;
    // Takes over the bridge's reward event.
    void Start() override;
    // The network check and the banner request.
    void FixedUpdate() override;

    // The budget offer: 100, 150 or 200 for a video, unless no video is
    // available or the offer is already showing.
    void ShowRewardVideoUI();
    void HideRewardVideoUI();
    // The bonus wheel, if a video is available; holds the shopper's input.
    void ShowRewardVideoWheelUI();
    void HideRewardVideoWheelUI();
    // The complete panel with the pending reward; holds the shopper's input.
    void ShowRewardCompleteUI();
    void HideRewardCompleteUI();
    void SetReward(int32_t n_reward) { reward = n_reward; }
    // The complete panel's button: pays the pending reward to the offer it
    // belongs to and gives the input back, skipping the tap that pressed it.
    void ApplyReward();
    // Hides the active panel and gives the input back.
    void SkipAds();
    // The outcome of a video requested by an offer or the wheel.
    void OnCompleteReward(bool isRewarded);
    void ShowEmptyUI(bool mode);
    // Covers the screen and shows an interstitial; the map loads once it closes.
    void ShowInterstitial();
    void OnInterstitialComplete();

    // Asks for a rewarded video with OnCompleteReward as the only listener of
    // the bridge's reward event. The bridge drops a request it has no video
    // for, without an answer, so then the requester is closed at once as if
    // the video had not been watched, rather than left waiting.
    void RequestRewardedVideo();

    int32_t GetReward() const { return reward; }
    REWARDTYPE GetCurrentReward() const { return currentReward; }
    bool IsShowedNoInternetUI() const { return isShowedNoInternetUI; }
    GameObject* GetActiveObject() const { return activeObject.get(); }

    // ---- scene data ----
    Ref<RewardVideoWheel> rewardWheel;
    Ref<RewardVideoUI> rewardVideo;
    Ref<RewardCompleteUI> rewardComplete;
    Ref<GameObject> noInternetUI;
    Ref<GameObject> emptyUI;

  private:
    void Show(GameObject* panel);
    void Hide(GameObject* panel);
    void HideActivePanel();
    void CheckNetwork();
    // Makes OnCompleteReward the only listener of the bridge's reward event.
    void TakeRewardEvent();

    Ref<GameObject> activeObject; // the offer panel shown, or none
    int32_t reward = 100;
    REWARDTYPE currentReward = REWARDTYPE::EMPTY;
    bool isShowedNoInternetUI = false;
    float noInternetTimer = 0.0f;
};

// Installs the core's scene-flow and reward-flow hooks that lead here; called
// by RegisterUiTypes.
void InstallRewardFlowHooks();

} // namespace aisle
