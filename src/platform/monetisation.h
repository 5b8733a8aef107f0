#pragma once
// The monetisation service as the game sees it: start-up, rewarded videos,
// interstitials, a banner, analytics events, the A/B cohort, privacy settings
// and consumable in-app purchases. An ad and store SDK on a phone sits behind
// the same interface; here the offline service in src/service/ serves it.
//
// Every callback reaches the game on the main thread between frames, through
// MainThread, whatever thread the service works on.
#include <functional>
#include <optional>
#include <string>

namespace aisle {

struct PurchaseResult {
    std::string productId;
    bool success = false;
    std::string failureReason; // empty on success
    // The store's id of this one purchase; empty when it failed. A store may
    // deliver the same purchase more than once (again after a restart while it
    // was unfinished, again on a restore), always with the same id, so the
    // game grants by this id and never twice.
    std::string transactionId;
};

class MonetisationService {
  public:
    virtual ~MonetisationService() = default;

    // Start-up. Listeners added before or after it finished all hear it once.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AddInitializedListener(std::function<void(bool success)> listener) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // Shows a video; `onComplete` hears true when it was watched to the end.
    // Without an available video the request is dropped and nothing is heard.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onComplete) = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;

    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void ReportGameStarted(const std::string& levelText) = 0;
    virtual void ReportGameFinished(bool isWin, float score, const std::string& levelText) = 0;

    // The player's A/B cohort; none when the service assigned none.
    virtual std::optional<std::string> CohortName() const = 0;
    virtual void NotifyGameInteractable() = 0;
    virtual void ShowPrivacySettings() = 0;

    virtual bool IsPurchasingAvailable() const = 0;
    // The receiver of every purchase outcome: those of Purchase, and the
    // completions the store delivers on its own (purchases left unfinished by
    // an earlier run, heard once a receiver is set; purchases a restore
    // brings back). Setting one replaces the last; an empty one clears it.
    virtual void SetPurchaseListener(std::function<void(const PurchaseResult&)> listener) = 0;
    // The game has granted the purchase and recorded that it did: the store
    // stops delivering it as unfinished.
    virtual void FinishPurchase(const std::string& transactionId) = 0;
    // `onResult`, when set, hears this request's outcome too, after the listener.
    virtual void Purchase(const std::string& productId,
                          std::function<void(const PurchaseResult&)> onResult) = 0;
    virtual void RestorePurchases(std::function<void(bool success)> onResult) = 0;
};

// The service the game talks to. Never null: before a backend installs one,
// a service that has nothing to offer answers (no videos, no banner).
MonetisationService& Monetisation();
void SetMonetisation(MonetisationService* service);

} // namespace aisle
