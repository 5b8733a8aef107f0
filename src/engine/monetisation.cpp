/*
 * Hands callers the installed service, or a built-in one that does nothing, so they need no null
 * check. The built-in one answers some callbacks inside the call itself and drops others.
 */
#include "platform/monetisation.h"

namespace aisle {
namespace {

// What the game meets when no service is installed: nothing to show, start-up never finishes.
class NoService final : public MonetisationService {
  public:
    void Initialize() override {}
    bool IsInitialized() const override { return false; }
    // The listener is dropped uncalled and is not passed on to a service installed later.
    void AddInitializedListener(std::function<void(bool)>) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    // No result is reported here; IsRewardedVideoAvailable is what tells a caller that nothing
    // will play.
    void ShowRewardedVideo(std::function<void(bool)>) override {}
    void ShowInterstitial(std::function<void()> onComplete) override {
        if (onComplete) onComplete(); // nothing to show, so the caller goes straight on
    }
    bool IsBannerAvailable() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void ReportGameStarted(const std::string&) override {}
    void ReportGameFinished(bool, float, const std::string&) override {}
    std::optional<std::string> CohortName() const override { return std::nullopt; }
    void NotifyGameInteractable() override {}
    void ShowPrivacySettings() override {}
    bool IsPurchasingAvailable() const override { return false; }
    void SetPurchaseListener(std::function<void(const PurchaseResult&)>) override {}
    void FinishPurchase(const std::string&) override {}
    void Purchase(const std::string& productId,
                  std::function<void(const PurchaseResult&)> onResult) override {
        // Runs before Purchase returns, so the caller's state must be ready for the result
        // beforehand.
        if (onResult) onResult({productId, false, "purchasing unavailable", {}});
    }
    void RestorePurchases(std::function<void(bool)> onResult) override {
        if (onResult) onResult(false);
    }
};

NoService& None() {
    static NoService none;
    return none;
}
MonetisationService* current = nullptr;

} // namespace

MonetisationService& Monetisation() {
    return current ? *current : None();
}
void SetMonetisation(MonetisationService* service) {
    // Not owned: the service must outlive its installation. Null brings back NoService, and
    // references fetched earlier still point to the previous service.
    current = service;
}

} // namespace aisle
