/*
 * Forwards the game's requests and analytics to the monetisation service, with a few static flags
 * deciding which calls go through. OnInitSDK opens the way for banners and runs InitAB, which
 * overwrites static parameters of other classes. A rewarded video's result returns through
 * OnCompleteRewardVideo, which raises it as an event. The start and finish reports share two
 * flags, each report re-arming the other. The constants at the end exist for their initialisers,
 * which install the hooks and register the static fields.
 */
#include "ui/master_control.h"

#include "core/core_hooks.h"
#include "map/win_button.h"
#include "platform/monetisation.h"
#include "platform/reflect.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/player.h"
#include "ui/free_box_counter.h"
#include "ui/shop_real_control.h"
#include "wardrobe/battle_panel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace aisle {

void MasterControl::OnInitSDK(bool /*result*/) {
    isInit = true;
    InitAB();
}

void MasterControl::InitAB() {
    // Defaults are written before the cohort is looked up, so an absent or unknown name still
    // leaves a complete configuration, and a repeated call drops what an earlier cohort changed.
    FreeBoxCounter::giftLevel = 2;
    Player::moveSpeedMultiply = 1.5f;
    Player::lineMoveSpeedMultiply = 1.25f;
    WinButton::isUse = true;
    GuideButton::isAltView = false;
    GuideButton::isUse = true;
    GuideButton::isFree = true;
    BattlePanel::isUse = true;
    BuyList::maxPossibleTaskCount = 5;
    BuyList::isAdsOnSecondListPart = false;
    ShopRealControl::isFreeFirstSibling = false;

    const std::optional<std::string> cohort = Monetisation().CohortName();
    if (!cohort) return;
    // Compared exactly: a name in other letter cases is just another name.
    if (*cohort == kCohortMaxTask4) {
        BuyList::maxPossibleTaskCount = 4;
    } else if (*cohort == kCohortMaxTask8) {
        BuyList::maxPossibleTaskCount = 8;
    } else if (*cohort == kCohortMaxTask8Ads) {
        BuyList::maxPossibleTaskCount = 8;
        BuyList::isAdsOnSecondListPart = true;
    } else if (*cohort == kCohortFreePackFirst) {
        ShopRealControl::isFreeFirstSibling = true;
    }
}

void MasterControl::OnGameInteractable() {
    if (isInteractable) return;
    // Set before the service is told, so a call arriving during the notification returns at the
    // guard.
    isInteractable = true;
    Monetisation().NotifyGameInteractable();
}

void MasterControl::ShowGDPRSettings() {
    Monetisation().ShowPrivacySettings();
}

void MasterControl::RestorePurchases(std::function<void(bool)> successCallback) {
    Monetisation().RestorePurchases(std::move(successCallback));
}

bool MasterControl::IsVideoAvailable() {
    return Monetisation().IsRewardedVideoAvailable();
}

bool MasterControl::ShowBanner() {
    // The flag is tested first, so the service is not asked about a banner until it has started.
    if (!isInit || !Monetisation().IsBannerAvailable()) return false;
    Monetisation().ShowBanner();
    return true;
}

void MasterControl::HideBanner() {
    Monetisation().HideBanner();
}

void MasterControl::ShowInterstitial(std::function<void()> onComplete) {
    Monetisation().ShowInterstitial(std::move(onComplete));
}

void MasterControl::ShowRewardedVideo() {
    if (!IsVideoAvailable()) return;
    // The handler is a static member, so the callback depends on no object that could be gone when
    // the video ends.
    Monetisation().ShowRewardedVideo(&MasterControl::OnCompleteRewardVideo);
}

void MasterControl::OnCompleteRewardVideo(bool isNeedRewarded) {
    OnRewardEvent.Invoke(isNeedRewarded);
}

void MasterControl::OnGameStarted(int32_t levelNumber) {
    // A repeated start is dropped until a finish clears this flag: start 5, start 5, finish 5
    // sends one start and one finish.
    if (isLevelStarted) return;
    isLevelFinished = false;
    isLevelStarted = true;
    Monetisation().ReportGameStarted(std::to_string(levelNumber));
}

void MasterControl::OnGameFinished(bool isWin, int32_t levelNumber) {
    // The first result wins: once a win has been reported, a loss reported for the same run is
    // dropped. Both flags are updated before sending, which lets the next start through.
    if (isLevelFinished) return;
    isLevelFinished = true;
    isLevelStarted = false;
    // Widened first, so the score of a huge level does not overflow.
    const float score = static_cast<float>(int64_t{levelNumber} * 10);
    // Level 12 sends a score of 120 and the text "12".
    Monetisation().ReportGameFinished(isWin, score, std::to_string(levelNumber));
}

namespace {

// The boot subscribes to the service's start-up and forwards it here; the
// game core reports a quit run as lost through its scene-flow hook.
[[maybe_unused]] const bool kHooksInstalled = [] {
    // Runs during static initialisation, as the constant's initialiser, so no call from elsewhere
    // is needed to install the hooks.
    BootHooks::Get().onInitSDK = &MasterControl::OnInitSDK;
    SceneFlowHooks::Get().gameFinished = &MasterControl::OnGameFinished;
    return true;
}();

[[maybe_unused]] const bool kMasterControlHolder = [] {
    RegisterStaticHolder("MasterControl", [](StaticHolderFields& f) {
        f.field("isInit", &MasterControl::isInit)
            .field("isInteractable", &MasterControl::isInteractable)
            .field("isLevelStarted", &MasterControl::isLevelStarted)
            .field("isLevelFinished", &MasterControl::isLevelFinished)
            .field("adsEveryLevel", &MasterControl::adsEveryLevel)
            .field("firstAdsLevel", &MasterControl::firstAdsLevel)
            .field("isReturnButtonActive", &MasterControl::isReturnButtonActive);
    });
    return true;
}();

} // namespace
} // namespace aisle
