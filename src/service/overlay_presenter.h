#pragma once
// Draws the offline service's overlays with the game's own interface. While
// the service shows a video, an interstitial, its privacy settings or a
// purchase, a full-screen canvas above every other one holds a dark panel
// with the overlay's title, its countdown (or the product bought) and the
// buttons the overlay needs; the panel takes every press, so the game
// underneath does not react. Once the service shows its banner, a strip runs
// along the bottom edge. The canvas is kept across scene loads and rebuilt if
// something destroyed it.
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui/text.h"
#include "service/offline_service.h"

#include <string_view>

namespace aisle {

class OverlayPresenter {
  public:
    static constexpr std::string_view kRootName = "ServiceOverlay";
    // Above any canvas a scene holds.
    static constexpr int kSortingOrder = 30000;

    explicit OverlayPresenter(OfflineService& service) : service_(service) {}
    OverlayPresenter(const OverlayPresenter&) = delete;
    OverlayPresenter& operator=(const OverlayPresenter&) = delete;
    // Takes the canvas away with it.
    ~OverlayPresenter();

    // Brings the canvas in line with the service; the main loop calls it
    // every frame. Texts change only when what they show changes.
    void Sync();

    // The canvas's root object, or null before anything was shown.
    GameObject* root() const { return root_.get(); }

    // The overlay's title, as the panel shows it.
    static std::string_view TitleOf(ServiceOverlay overlay);

  private:
    void Build();
    void ShowOverlay(ServiceOverlay overlay);
    void ShowDetail();

    OfflineService& service_;
    Ref<GameObject> root_;
    Ref<GameObject> panel_;
    Ref<Text> title_;
    Ref<Text> detail_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> buyButton_;
    Ref<GameObject> cancelButton_;
    Ref<GameObject> banner_;
    ServiceOverlay shown_ = ServiceOverlay::None;
    int shownSeconds_ = -1; // the countdown as last written
};

} // namespace aisle
