#pragma once
// A self-contained monetisation service for desktop builds, tests and bots.
// It starts up after a delay of game time, "plays" videos and interstitials as
// countdown overlays the game's own interface draws, shows a banner strip,
// writes analytics events as JSON lines and runs purchases through a buy or
// cancel overlay. Settings can be changed while it runs (command line,
// driver commands), so every path of the game can be exercised.
#include "platform/monetisation.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aisle {

struct OfflineServiceSettings {
    bool videoAvailable = true;
    bool bannerAvailable = true;
    bool purchasesEnabled = true;
    std::optional<std::string> cohort; // none, or any text
    float startupDelay = 1.0f;         // seconds of game time
    float videoSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    // Empty: analytics.jsonl in the persistent data folder.
    std::filesystem::path analyticsFile;
    // The store's own record of the purchases it sold, finished or not.
    // Empty: purchases.json in the persistent data folder.
    std::filesystem::path purchasesFile;
    // Off: the game's acknowledgements (FinishPurchase) never reach the
    // store, as when the process dies between granting and finishing; the
    // purchase stays unfinished and is delivered again at the next start.
    bool acknowledgeFinish = true;
};

// One purchase the offline store sold.
struct StoreTransaction {
    std::string id;
    std::string productId;
    bool finished = false; // the game acknowledged it
};

enum class ServiceOverlay { None, RewardedVideo, Interstitial, Privacy, Purchase };

class OfflineService final : public MonetisationService {
  public:
    explicit OfflineService(OfflineServiceSettings settings = {});

    OfflineServiceSettings& settings() { return settings_; }
    const OfflineServiceSettings& settings() const { return settings_; }

    // Advances start-up and overlay countdowns; the main loop calls it every frame.
    void Tick(float seconds);
    // Finishes start-up now, whatever is left of its delay (starting it if
    // nobody has); the listeners hear it at the next frame.
    void CompleteStartup();

    ServiceOverlay overlay() const { return overlay_; }
    float overlayRemaining() const { return overlayRemaining_; }
    const std::string& overlayProduct() const { return purchaseProduct_; }
    bool isBannerShown() const { return bannerShown_; }

    // The overlay's close button: a video closed early is not rewarded.
    void CloseOverlay();
    // Plays the overlay to its end at once.
    void FinishOverlay();
    void ConfirmPurchase();
    void CancelPurchase();

    // What a misbehaving real store does, so the game's exactly-once grant
    // can be shown: the latest purchase delivered once more (false when none
    // was sold), and every unfinished one delivered again as at a start (the
    // number delivered).
    bool DeliverLatestAgain();
    int DeliverUnfinished();
    const std::vector<StoreTransaction>& transactions();

    // MonetisationService
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void AddInitializedListener(std::function<void(bool)> listener) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    bool IsBannerAvailable() const override;
    void ShowBanner() override;
    void HideBanner() override { bannerShown_ = false; }
    void ReportGameStarted(const std::string& levelText) override;
    void ReportGameFinished(bool isWin, float score, const std::string& levelText) override;
    std::optional<std::string> CohortName() const override { return settings_.cohort; }
    void NotifyGameInteractable() override { interactableNotices_++; }
    void ShowPrivacySettings() override;
    bool IsPurchasingAvailable() const override;
    void SetPurchaseListener(std::function<void(const PurchaseResult&)> listener) override;
    void FinishPurchase(const std::string& transactionId) override;
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onResult) override;
    void RestorePurchases(std::function<void(bool)> onResult) override;

    int interactableNotices() const { return interactableNotices_; }

  private:
    bool IsOnline() const;
    void FinishStartup();
    void Open(ServiceOverlay overlay, float seconds);
    void EndVideo(bool watched);
    void EndInterstitial();
    void EndPurchase(bool success, const std::string& reason);
    void AppendAnalytics(const std::string& jsonLine) const;
    std::filesystem::path PurchasesPath() const;
    void LoadTransactions();
    void SaveTransactions();
    void Deliver(const PurchaseResult& result, std::function<void(const PurchaseResult&)> onResult = {});

    OfflineServiceSettings settings_;
    bool initializing_ = false;
    bool initialized_ = false;
    float startupElapsed_ = 0.0f;
    std::vector<std::function<void(bool)>> initListeners_;

    ServiceOverlay overlay_ = ServiceOverlay::None;
    float overlayRemaining_ = 0.0f;
    std::function<void(bool)> videoDone_;
    std::function<void()> interstitialDone_;
    std::function<void(const PurchaseResult&)> purchaseDone_;
    std::string purchaseProduct_;
    std::function<void(const PurchaseResult&)> purchaseListener_;
    std::vector<StoreTransaction> transactions_;
    bool transactionsLoaded_ = false;
    // The unfinished purchases of earlier runs reach the first receiver once.
    bool unfinishedDelivered_ = false;
    int64_t nextTransaction_ = 1;
    bool bannerShown_ = false;
    int interactableNotices_ = 0;
};

} // namespace aisle
