/*
 * Passes the game's ad, purchase, privacy and level events on to the monetisation service, adding
 * small flag checks where repeated or early calls matter. The level flags work as a pair: a start
 * re-arms the finish report, and a finish re-arms the start report.
 */
#include "ui/bridge/master_control.h"

#include "core/core_hooks.h"
#include "platform/monetisation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace aisle {

// Runs the same way whatever the result; the flag is set before the cohort hook runs, so code
// called from that hook already passes the check in ShowBanner.
void MasterControl::OnInitSDK(bool /*result*/) {
    isInit = true;
    InitAB();
}

void MasterControl::InitAB() {
    // The parameters belong to subsystems above the bridge; their table is
    // the menus' (ui/cohort_config.h).
    CallHook(CohortHooks::Get().apply, Monetisation().CohortName());
}

void MasterControl::OnGameInteractable() {
    if (isInteractable) return;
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

// With no video available this returns without raising OnRewardEvent, so a caller must not wait
// for an answer.
void MasterControl::ShowRewardedVideo() {
    if (!IsVideoAvailable()) return;
    Monetisation().ShowRewardedVideo(&MasterControl::OnCompleteRewardVideo);
}

void MasterControl::OnCompleteRewardVideo(bool isNeedRewarded) {
    OnRewardEvent.Invoke(isNeedRewarded);
}

// A second start before a finish is dropped, even with another level number.
void MasterControl::OnGameStarted(int32_t levelNumber) {
    if (isLevelStarted) return;
    isLevelFinished = false;
    isLevelStarted = true;
    Monetisation().ReportGameStarted(std::to_string(levelNumber));
}

// A win and a loss score alike: level 7 reports 70.
void MasterControl::OnGameFinished(bool isWin, int32_t levelNumber) {
    if (isLevelFinished) return;
    isLevelFinished = true;
    isLevelStarted = false;
    // Widened first, so the score of a huge level does not overflow.
    const float score = static_cast<float>(int64_t{levelNumber} * 10);
    Monetisation().ReportGameFinished(isWin, score, std::to_string(levelNumber));
}

} // namespace aisle
