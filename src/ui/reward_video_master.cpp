/*
 * Drives an offer from display to pay-out. Showing one records its kind in currentReward; the
 * request then goes to the bridge, whose reward event leads to OnCompleteReward, on to the
 * complete panel when the video was watched, and finally to ApplyReward. The kind and the amount
 * in reward must survive the hiding of the offer in between, so Hide clears only activeObject.
 * Beside this flow, FixedUpdate watches the network and retries the banner, and the end of an
 * interstitial loads the map.
 */
#include "ui/reward_video_master.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/level_result.h"
#include "ui/bridge/master_control.h"

namespace aisle {

namespace {

template <class T> GameObject* PanelOf(const Ref<T>& part) {
    return part ? &part->gameObject() : nullptr;
}

} // namespace

// Leaving a store reaches the reward flow through the game core's hooks; the
// store's list and result panel (below the menus) offer the videos through
// the reward-flow hooks.
void InstallRewardFlowHooks() {
    SceneFlowHooks& flow = SceneFlowHooks::Get();
    flow.showInterstitial = [] {
        if (IsPresent(Game::rewardVideoMaster)) Game::rewardVideoMaster->ShowInterstitial();
    };
    flow.showEmptyUI = [](bool mode) {
        if (IsPresent(Game::rewardVideoMaster)) Game::rewardVideoMaster->ShowEmptyUI(mode);
    };

    // Unlike the scene-flow hooks above, these two do not test for a master, so the caller's scene
    // must hold one.
    RewardFlowHooks& reward = RewardFlowHooks::Get();
    reward.showRewardVideoUI = [] { Game::rewardVideoMaster->ShowRewardVideoUI(); };
    reward.showRewardVideoWheelUI = [] { Game::rewardVideoMaster->ShowRewardVideoWheelUI(); };
}

void RewardVideoMaster::Awake() {
    Game::rewardVideoMaster = this;
    // An offer that was active when created has marked itself as showing, and
    // would never be offered once hidden.
    if (GameObject* offer = PanelOf(rewardVideo); offer && offer->activeSelf())
        Debug::LogWarning("RewardVideoMaster: the offer panel must start hidden");
    Hide(PanelOf(rewardWheel));
    Hide(PanelOf(rewardVideo));
    Hide(PanelOf(rewardComplete));
    Hide(emptyUI.get());
    Hide(noInternetUI.get());
}

void RewardVideoMaster::Start() {
    TakeRewardEvent();
}

void RewardVideoMaster::TakeRewardEvent() {
    // Clearing first means a repeated call cannot add a second listener, which would handle one
    // video's answer twice.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool isRewarded) { OnCompleteReward(isRewarded); });
}

void RewardVideoMaster::FixedUpdate() {
    CheckNetwork();
    // Asked again on each fixed step until ShowBanner returns true; the flag is static, so a
    // master created later does not ask again.
    if (!isBannerShowed) isBannerShowed = MasterControl::ShowBanner();
}

void RewardVideoMaster::CheckNetwork() {
    if (Application::internetReachability() != NetworkReachability::NotReachable) {
        if (isShowedNoInternetUI) {
            Hide(noInternetUI.get());
            isShowedNoInternetUI = false;
            Game::isPauseInput = false;
        }
        return;
    }
    // Only showing the panel resets the timer, so short offline spells add up.
    noInternetTimer += Time::fixedDeltaTime;
    // Example: after 2 seconds offline and a return of the network, the next outage opens the
    // panel once it passes 1 second, as the timer still holds 2.
    if (noInternetTimer > kNoInternetSeconds && !isShowedNoInternetUI) {
        noInternetTimer = 0.0f;
        Show(noInternetUI.get());
        isShowedNoInternetUI = true;
        Game::isPauseInput = true;
    }
}

void RewardVideoMaster::Show(GameObject* panel) {
    if (panel) panel->SetActive(true);
}

void RewardVideoMaster::Hide(GameObject* panel) {
    if (!panel) return;
    panel->SetActive(false);
    // Hiding some other panel, such as the no-internet one, must leave the open offer tracked.
    if (activeObject.get() == panel) activeObject.Reset();
}

void RewardVideoMaster::HideActivePanel() {
    Hide(activeObject.get());
}

void RewardVideoMaster::ShowRewardVideoUI() {
    GameObject* offer = PanelOf(rewardVideo);
    if (activeObject && activeObject.get() != offer) HideActivePanel();
    // IsShowed keeps a repeated call from drawing a new amount and refilling the countdown of an
    // offer already on screen.
    if (!offer || !MasterControl::IsVideoAvailable() || rewardVideo->IsShowed()) return;
    // Range excludes its upper bound here, so it yields 0, 1 or 2: 100 + 50 * 2 gives the top
    // offer of 200.
    reward = 100 + 50 * Random::Range(0, 3);
    rewardVideo->SetReward(reward);
    Show(offer);
    // Comes after Show because an animator on an inactive object cannot play its state.
    rewardVideo->Restart();
    activeObject = offer;
    currentReward = REWARDTYPE::LEVELBUDGET;
}

void RewardVideoMaster::HideRewardVideoUI() {
    Hide(PanelOf(rewardVideo));
}

void RewardVideoMaster::ShowRewardVideoWheelUI() {
    HideActivePanel();
    GameObject* wheel = PanelOf(rewardWheel);
    if (!wheel || !MasterControl::IsVideoAvailable()) return;
    // Set only past the checks, so a wheel that does not open leaves the input alone.
    Game::isPauseInput = true;
    Show(wheel);
    activeObject = wheel;
    currentReward = REWARDTYPE::LEVELWHEEL;
}

void RewardVideoMaster::HideRewardVideoWheelUI() {
    Hide(PanelOf(rewardWheel));
}

void RewardVideoMaster::ShowRewardCompleteUI() {
    HideActivePanel();
    Game::isPauseInput = true;
    GameObject* complete = PanelOf(rewardComplete);
    if (!complete) return;
    rewardComplete->SetRewardValue(reward);
    Show(complete);
    activeObject = complete;
}

void RewardVideoMaster::HideRewardCompleteUI() {
    Hide(PanelOf(rewardComplete));
}

void RewardVideoMaster::ApplyReward() {
    Game::isPauseInput = false;
    Game::isSkipInput = true; // the tap that pressed the button is not the shopper's
    switch (currentReward) {
    case REWARDTYPE::LEVELWHEEL:
        if (IsPresent(GamePlay::levelResult)) GamePlay::levelResult->IncreaseMoney(reward);
        break;
    case REWARDTYPE::LEVELBUDGET:
        if (IsPresent(GamePlay::buyList)) GamePlay::buyList->IncreaseMoney(static_cast<float>(reward));
        break;
    case REWARDTYPE::EMPTY:
        break;
    }
    currentReward = REWARDTYPE::EMPTY; // paid; a second press pays nothing
    HideRewardCompleteUI();
}

void RewardVideoMaster::SkipAds() {
    HideActivePanel();
    Game::isPauseInput = false;
}

void RewardVideoMaster::OnCompleteReward(bool isRewarded) {
    if (isRewarded) {
        ShowRewardCompleteUI();
        return;
    }
    HideActivePanel();
    Game::isPauseInput = false;
}

void RewardVideoMaster::ShowEmptyUI(bool mode) {
    if (emptyUI) emptyUI->SetActive(mode);
}

void RewardVideoMaster::ShowInterstitial() {
    ShowEmptyUI(true);
    // The answer comes between frames; by then this scene may have gone.
    MasterControl::ShowInterstitial([self = Ref<RewardVideoMaster>(this)] {
        if (self) self->OnInterstitialComplete();
    });
}

void RewardVideoMaster::OnInterstitialComplete() {
    // The callback carries no result, so the map loads however the interstitial ended.
    GamePlay::LoadWorldMap();
}

void RewardVideoMaster::RequestRewardedVideo() {
    // The event is taken over again before asking, so the answer comes here even if another
    // listener was added since Start.
    TakeRewardEvent();
    if (!MasterControl::IsVideoAvailable()) {
        Debug::Log("Rewarded video not available");
        OnCompleteReward(false);
        return;
    }
    MasterControl::ShowRewardedVideo();
}

} // namespace aisle
