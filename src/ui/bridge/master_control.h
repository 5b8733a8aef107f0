#pragma once
// MasterControl: the game's bridge to the monetisation service. Other
// subsystems reach videos, interstitials, the banner and analytics only
// through it. It adds the cohort configuration, which tunes other
// subsystems' parameters once the service has started; the game-wide event
// that carries a rewarded video's outcome; and guards that keep the
// game-started and game-finished events strictly alternating.
//
// Everything is static and lives for the process.
#include "core/interstitial_rule.h"
#include "platform/event.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace aisle {

class MasterControl {
  public:
    // The cohort names the service may assign; any other text changes nothing.
    static constexpr std::string_view kCohortMaxTask4 = "MaxTask4";
    static constexpr std::string_view kCohortMaxTask8 = "MaxTask8";
    static constexpr std::string_view kCohortMaxTask8Ads = "MaxTask8Ads";
    static constexpr std::string_view kCohortFreePackFirst = "FreePackFirst";

    // The service has finished starting. Until then banners are refused and
    // the tuned parameters keep their owners' initial values.
    static inline bool isInit = false;
    // The outcome of a rewarded video: true when it was watched to the end.
    // A requester removes every listener, adds its own, then asks for the video.
    static inline Event<bool> OnRewardEvent;
    // The service has been told that the game is interactable.
    static inline bool isInteractable = false;
    // The analytics guards.
    static inline bool isLevelStarted = false;
    static inline bool isLevelFinished = false;
    // An interstitial is shown when a store is left at a level divisible by
    // adsEveryLevel (0: only level 0; -1: every level) and greater than
    // firstAdsLevel. The core applies that rule, so it keeps both values
    // (core/interstitial_rule.h); these are the bridge's names for them.
    static inline int32_t& adsEveryLevel = InterstitialRule::adsEveryLevel;
    static inline int32_t& firstAdsLevel = InterstitialRule::firstAdsLevel;
    // Whether a product taken off the list offers the undo pop-up.
    static inline bool isReturnButtonActive = true;

    // The service reports that it has started (the result is not looked at).
    static void OnInitSDK(bool result);
    // Sets the tuned parameters: the defaults first, then the cohort's changes.
    static void InitAB();
    // The first call tells the service that the game is interactable.
    static void OnGameInteractable();
    static void ShowGDPRSettings();
    static void RestorePurchases(std::function<void(bool success)> successCallback);

    static bool IsVideoAvailable();
    // False before start-up or without a banner; otherwise shows it and says true.
    static bool ShowBanner();
    static void HideBanner();
    // The service shows an interstitial; `onComplete` (may be empty) runs when it closes.
    static void ShowInterstitial(std::function<void()> onComplete = {});
    // Shows a rewarded video if one is available; its outcome is raised on
    // OnRewardEvent. Without a video nothing happens and no outcome ever comes.
    static void ShowRewardedVideo();
    static void OnCompleteRewardVideo(bool isNeedRewarded);

    // Analytics: game-started only after a game-finished (or first), and the
    // other way round.
    static void OnGameStarted(int32_t levelNumber);
    // Sends the win flag, a score of levelNumber x 10 and the level as text.
    static void OnGameFinished(bool isWin, int32_t levelNumber);
};

} // namespace aisle
