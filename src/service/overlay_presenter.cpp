/*
 * Builds a canvas in code and mirrors the service's overlay and banner into it. Sync drives it
 * all: it hides the canvas when there is nothing to show, otherwise builds it if parts are gone,
 * lets ShowOverlay set up the panel when the overlay changes and lets ShowDetail refresh the
 * countdown. The buttons change the service, not the view, and a later Sync shows the outcome. The
 * last overlay and second written are remembered to avoid needless updates.
 */
#include "service/overlay_presenter.h"

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace aisle {

namespace {

constexpr Color kPanelColor{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color kButtonColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kButtonTextColor{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color kBannerColor{0.25f, 0.25f, 0.3f, 1.0f};
constexpr float kBannerHeight = 150.0f;

// Anchors are fractions of the parent. Where both are equal, the size is the rectangle's own;
// anchors from 0 to 1 with a zero size fill the parent.
RectTransform& AddRect(GameObject& go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                       glm::vec2 size) {
    auto* rect = go.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

// A rectangle of fixed size placed from the parent's centre.
RectTransform& AddCentredRect(GameObject& go, glm::vec2 position, glm::vec2 size) {
    return AddRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

Text& AddLabel(GameObject& go, std::string text, int maxSize, Color color) {
    auto* label = go.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = maxSize;
    // Best fit picks a size between 20 and maxSize, so a long product id can shrink into the same
    // box that shows a countdown digit in large type.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = maxSize;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false; // the panel or the button under it takes the press
    return *label;
}

// Returns the button's object rather than the Button, because ShowOverlay switches the whole
// thing, label included, on and off.
GameObject* AddButton(Transform& parent, const char* name, const char* label, glm::vec2 position,
                      std::function<void()> onClick) {
    GameObject* go = Scene::Create(name, &parent);
    AddCentredRect(*go, position, {440.0f, 160.0f});
    go->AddComponent<Image>()->color = kButtonColor;
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener(button, std::move(onClick));
    GameObject* text = Scene::Create("Label", &go->transform());
    AddRect(*text, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddLabel(*text, label, 64, kButtonTextColor);
    return go;
}

// Must name the same overlays that the service's Tick counts down. If Purchase were added,
// ShowDetail would write 0 over the product's id.
bool HasCountdown(ServiceOverlay overlay) {
    return overlay == ServiceOverlay::RewardedVideo || overlay == ServiceOverlay::Interstitial;
}

} // namespace

OverlayPresenter::~OverlayPresenter() {
    UI::SetBottomInset(0.0f); // its banner goes with it
    // The reference is null if nothing was ever built or the canvas is already gone.
    if (root_) Scene::Destroy(root_.get());
}

std::string_view OverlayPresenter::TitleOf(ServiceOverlay overlay) {
    switch (overlay) {
    case ServiceOverlay::RewardedVideo:
        return "Rewarded video";
    case ServiceOverlay::Interstitial:
        return "Advertisement";
    case ServiceOverlay::Privacy:
        return "Privacy settings";
    case ServiceOverlay::Purchase:
        return "Purchase";
    case ServiceOverlay::None:
        break;
    }
    return "";
}

void OverlayPresenter::Build() {
    GameObject* root = Scene::Create(std::string(kRootName));
    AddRect(*root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    Scene::DontDestroyOnLoad(root);
    root_ = root;

    GameObject* panel = Scene::Create("Panel", &root->transform());
    AddRect(*panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    panel->AddComponent<Image>()->color = kPanelColor; // a raycast target: it takes every press
    panel->SetActive(false);                           // until an overlay opens
    panel_ = panel;

    GameObject* title = Scene::Create("Title", &panel->transform());
    AddCentredRect(*title, {0.0f, 450.0f}, {1000.0f, 160.0f});
    title_ = &AddLabel(*title, "", 90, Color::White());

    GameObject* detail = Scene::Create("Detail", &panel->transform());
    AddCentredRect(*detail, {0.0f, 100.0f}, {1000.0f, 360.0f});
    detail_ = &AddLabel(*detail, "", 220, Color::White());

    // The handlers capture the service itself, not this presenter or the local name, so they stay
    // valid after Build returns for as long as the service lives.
    OfflineService& service = service_;
    closeButton_ = AddButton(panel->transform(), "CloseButton", "Close", {0.0f, -450.0f},
                             [&service] { service.CloseOverlay(); });
    // Buy and Cancel are 440 wide and centred at -250 and 250, so they span -470 to -30 and 30 to
    // 470 with a gap of 60. Close sits between them and is never shown together with them.
    buyButton_ = AddButton(panel->transform(), "BuyButton", "Buy", {-250.0f, -450.0f},
                           [&service] { service.ConfirmPurchase(); });
    cancelButton_ = AddButton(panel->transform(), "CancelButton", "Cancel", {250.0f, -450.0f},
                              [&service] { service.CancelPurchase(); });

    GameObject* banner = Scene::Create("Banner", &root->transform());
    RectTransform& strip = AddRect(*banner, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBannerHeight});
    // With the pivot on its lower edge the strip rises from 0 to 150 above the bottom of the
    // screen; a centred pivot would put 75 of that below it.
    strip.pivot = {0.5f, 0.0f};
    banner->AddComponent<Image>()->color = kBannerColor; // a banner takes the presses on it, as on a phone
    GameObject* bannerText = Scene::Create("Label", &banner->transform());
    AddRect(*bannerText, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddLabel(*bannerText, "Advertisement", 60, Color::White());
    banner_ = banner;

    // The new panel is blank and hidden. Forgetting what was shown makes the Sync that called
    // Build see a change and fill it again, even in the middle of a video.
    shown_ = ServiceOverlay::None;
    shownSeconds_ = -1;
}

void OverlayPresenter::Sync() {
    const ServiceOverlay overlay = service_.overlay();
    const bool banner = service_.isBannerShown();
    if (overlay == ServiceOverlay::None && !banner) {
        UI::SetBottomInset(0.0f);
        if (root_) root_->SetActive(false);
        // Without this, a second overlay of the same kind would look unchanged to a later Sync and
        // its panel would not be set up afresh.
        shown_ = ServiceOverlay::None;
        return;
    }
    // Everything is built together, so one missing part means all are gone.
    if (!root_ || !panel_ || !banner_) Build();
    root_->SetActive(true);
    banner_->SetActive(banner);
    // The game's safe-area rectangles keep clear of the strip from the next
    // layout on: its height on this screen, in pixels.
    const RectTransform* strip = banner ? banner_->GetComponent<RectTransform>() : nullptr;
    UI::SetBottomInset(strip ? strip->ScreenRect().height : 0.0f);
    // This also covers an overlay closing while the banner stays: the change to None hides the
    // panel and leaves the strip.
    if (overlay != shown_) ShowOverlay(overlay);
    if (HasCountdown(overlay)) ShowDetail();
}

void OverlayPresenter::ShowOverlay(ServiceOverlay overlay) {
    shown_ = overlay;
    // No countdown gives -1, as ShowDetail clamps at 0, so its next call is sure to write the
    // number.
    shownSeconds_ = -1;
    panel_->SetActive(overlay != ServiceOverlay::None);
    if (overlay == ServiceOverlay::None) return;
    if (title_) title_->text = std::string(TitleOf(overlay));
    const bool purchase = overlay == ServiceOverlay::Purchase;
    // Videos may be closed early and the privacy settings closed; an
    // interstitial runs to its end.
    if (closeButton_)
        closeButton_->SetActive(overlay == ServiceOverlay::RewardedVideo ||
                                overlay == ServiceOverlay::Privacy);
    if (buyButton_) buyButton_->SetActive(purchase);
    if (cancelButton_) cancelButton_->SetActive(purchase);
    // The blank text clears what the previous overlay left. For a countdown, ShowDetail fills it
    // within the same Sync; for the privacy settings it stays blank.
    if (detail_) detail_->text = purchase ? service_.overlayProduct() : std::string();
}

void OverlayPresenter::ShowDetail() {
    // Whole seconds left, counting 5, 4, ... 1 for a five-second video.
    const int seconds = std::max(0, static_cast<int>(std::ceil(service_.overlayRemaining())));
    if (seconds == shownSeconds_ || !detail_) return;
    shownSeconds_ = seconds;
    detail_->text = std::to_string(seconds);
}

} // namespace aisle
