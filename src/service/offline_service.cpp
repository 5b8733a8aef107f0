/*
 * Runs a start-up delay and a single overlay slot, both moved on by Tick or finished early by
 * direct calls. A request that passes its checks stores the caller's callback and opens the slot;
 * the matching End method empties the slot, takes the callback out and posts it to the main
 * thread, so callers are not re-entered from inside their own call. Analytics stand apart: they
 * append to a file and need no start-up.
 */
#include "service/offline_service.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/main_thread.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace aisle {

OfflineService::OfflineService(OfflineServiceSettings settings) : settings_(std::move(settings)) {}

bool OfflineService::IsOnline() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// With a delay of 1 s and ticks of 0.4 s, the sum runs 0.4, 0.8, 1.2 and the third tick finishes
// start-up.
void OfflineService::Tick(float seconds) {
    if (initializing_ && !initialized_) {
        startupElapsed_ += seconds;
        if (startupElapsed_ >= settings_.startupDelay) FinishStartup();
    }
    // Privacy and Purchase open with 0 seconds and wait for a call. Counting them down too would
    // finish them on the next tick, and FinishOverlay would confirm a purchase nobody accepted.
    if (overlay_ == ServiceOverlay::RewardedVideo || overlay_ == ServiceOverlay::Interstitial) {
        overlayRemaining_ -= seconds;
        if (overlayRemaining_ <= 0.0f) FinishOverlay();
    }
}

void OfflineService::FinishStartup() {
    initialized_ = true;
    initializing_ = false;
    // The list is taken out first, so each listener hears start-up once; clear() then gives the
    // moved-from vector a known empty state.
    auto listeners = std::move(initListeners_);
    initListeners_.clear();
    for (auto& l : listeners)
        MainThread::Post([l] { l(true); });
}

void OfflineService::CompleteStartup() {
    if (!initialized_) FinishStartup();
}

void OfflineService::Initialize() {
    // A repeated call must not restart the delay: at 0.8 s elapsed, a second Initialize leaves the
    // count at 0.8.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    startupElapsed_ = 0.0f;
}

void OfflineService::AddInitializedListener(std::function<void(bool)> listener) {
    if (!listener) return;
    // A listener added late is still answered, and by a post like the early ones, so it does not
    // run before this call returns.
    if (initialized_)
        MainThread::Post([listener] { listener(true); });
    else
        initListeners_.push_back(std::move(listener));
}

bool OfflineService::IsRewardedVideoAvailable() const {
    // An open overlay makes the video unavailable; ShowRewardedVideo relies on this to avoid
    // replacing an overlay whose callback is still waiting.
    return settings_.videoAvailable && initialized_ && IsOnline() && overlay_ == ServiceOverlay::None;
}

// Overwrites the slot without looking, so callers must first make sure that it is None.
void OfflineService::Open(ServiceOverlay overlay, float seconds) {
    overlay_ = overlay;
    overlayRemaining_ = seconds;
}

void OfflineService::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    if (!IsRewardedVideoAvailable()) return; // dropped: no video, no answer
    videoDone_ = std::move(onComplete);
    Open(ServiceOverlay::RewardedVideo, settings_.videoSeconds);
}

void OfflineService::ShowInterstitial(std::function<void()> onComplete) {
    if (!initialized_ || !IsOnline() || overlay_ != ServiceOverlay::None) {
        // No ad to show; the caller must still go on, so it hears completion now.
        if (onComplete) MainThread::Post(std::move(onComplete));
        return;
    }
    interstitialDone_ = std::move(onComplete);
    Open(ServiceOverlay::Interstitial, settings_.interstitialSeconds);
}

void OfflineService::EndVideo(bool watched) {
    overlay_ = ServiceOverlay::None;
    overlayRemaining_ = 0.0f;
    // The exchange leaves the member empty, so a callback cannot be answered twice. The slot is
    // already free by then, which lets the callback open another overlay.
    if (auto done = std::exchange(videoDone_, nullptr)) MainThread::Post([done, watched] { done(watched); });
}

void OfflineService::EndInterstitial() {
    overlay_ = ServiceOverlay::None;
    overlayRemaining_ = 0.0f;
    if (auto done = std::exchange(interstitialDone_, nullptr)) MainThread::Post(done);
}

void OfflineService::EndPurchase(bool success, const std::string& reason) {
    overlay_ = ServiceOverlay::None;
    // The product id is copied into the result before the member is cleared. The reason is kept on
    // failure only.
    PurchaseResult result{purchaseProduct_, success, success ? std::string() : reason};
    purchaseProduct_.clear();
    if (auto done = std::exchange(purchaseDone_, nullptr)) MainThread::Post([done, result] { done(result); });
}

// Ends the overlay as the player leaving it: a video reports false and a purchase is cancelled,
// while an interstitial reports completion just as at its natural end.
void OfflineService::CloseOverlay() {
    switch (overlay_) {
    case ServiceOverlay::RewardedVideo:
        EndVideo(false);
        break;
    case ServiceOverlay::Interstitial:
        EndInterstitial();
        break;
    case ServiceOverlay::Purchase:
        EndPurchase(false, "cancelled");
        break;
    case ServiceOverlay::Privacy:
        overlay_ = ServiceOverlay::None;
        break;
    case ServiceOverlay::None:
        break;
    }
}

// Ends the overlay as if it had run its course: a video reports true and a purchase goes through.
// Tick comes here when a countdown reaches zero.
void OfflineService::FinishOverlay() {
    switch (overlay_) {
    case ServiceOverlay::RewardedVideo:
        EndVideo(true);
        break;
    case ServiceOverlay::Interstitial:
        EndInterstitial();
        break;
    case ServiceOverlay::Purchase:
        ConfirmPurchase();
        break;
    case ServiceOverlay::Privacy:
        overlay_ = ServiceOverlay::None;
        break;
    case ServiceOverlay::None:
        break;
    }
}

bool OfflineService::IsBannerAvailable() const {
    return settings_.bannerAvailable && initialized_ && IsOnline();
}

void OfflineService::ShowBanner() {
    // Availability is asked at this moment only; the flag then stays set until HideBanner.
    if (IsBannerAvailable()) bannerShown_ = true;
}

namespace {
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    // The text takes 20 characters plus the terminator, so it fits the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
} // namespace

void OfflineService::AppendAnalytics(const std::string& jsonLine) const {
    std::filesystem::path file = settings_.analyticsFile;
    if (file.empty()) file = std::filesystem::path(Application::persistentDataPath()) / "analytics.jsonl";
    // A line cut short by a crash must not swallow the next event: start on a
    // fresh line when the file does not end with one.
    bool needsNewline = false;
    {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        // Opened at the end, the stream's position is the file's size. A missing or empty file
        // skips the check, as there is no last byte to read.
        if (in && in.tellg() > 0) {
            in.seekg(-1, std::ios::end);
            needsNewline = in.get() != '\n';
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        Debug::LogWarning("Analytics: cannot append to " + file.string());
        return;
    }
    if (needsNewline) out << '\n';
    out << jsonLine << '\n';
}

void OfflineService::ReportGameStarted(const std::string& levelText) {
    // dump() without an indent writes one line and escapes line breaks inside strings, which keeps
    // one event per line.
    nlohmann::json e{{"time", Timestamp()}, {"event", "game_started"}, {"level", levelText}};
    AppendAnalytics(e.dump());
}

void OfflineService::ReportGameFinished(bool isWin, float score, const std::string& levelText) {
    nlohmann::json e{{"time", Timestamp()},
                     {"event", "game_finished"},
                     {"win", isWin},
                     {"score", score},
                     {"level", levelText}};
    AppendAnalytics(e.dump());
}

void OfflineService::ShowPrivacySettings() {
    if (overlay_ == ServiceOverlay::None) Open(ServiceOverlay::Privacy, 0.0f);
}

bool OfflineService::IsPurchasingAvailable() const {
    return settings_.purchasesEnabled && initialized_;
}

void OfflineService::Purchase(const std::string& productId,
                              std::function<void(const PurchaseResult&)> onResult) {
    std::string reason;
    if (!IsPurchasingAvailable())
        reason = "purchasing unavailable";
    else if (!IsOnline())
        reason = "no network";
    else if (overlay_ != ServiceOverlay::None)
        reason = "another overlay is open";
    // A refusal is answered without touching the members, so a purchase already open keeps its
    // product and callback.
    if (!reason.empty()) {
        PurchaseResult result{productId, false, reason};
        if (onResult) MainThread::Post([onResult, result] { onResult(result); });
        return;
    }
    purchaseProduct_ = productId;
    purchaseDone_ = std::move(onResult);
    Open(ServiceOverlay::Purchase, 0.0f);
}

void OfflineService::ConfirmPurchase() {
    // The test makes a call with no purchase open do nothing.
    if (overlay_ == ServiceOverlay::Purchase) EndPurchase(true, "");
}

void OfflineService::CancelPurchase() {
    if (overlay_ == ServiceOverlay::Purchase) EndPurchase(false, "cancelled");
}

void OfflineService::RestorePurchases(std::function<void(bool)> onResult) {
    // The answer is fixed now; a network change before the post runs does not alter it.
    const bool ok = IsPurchasingAvailable() && IsOnline();
    if (onResult) MainThread::Post([onResult, ok] { onResult(ok); });
}

} // namespace aisle
