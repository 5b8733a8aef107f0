#pragma once
// WinButton: a screen button that hovers over the world map's active lock
// zone and trades a rewarded video for one step of the zone's first
// unfinished task. It waits hidden until the service has a video, follows the
// zone on screen, hides when the zone is ready, and comes back once the
// avatar has opened it.
//
// Scene data, e.g.
//   { "type": "WinButton", "rectTransform": "winButtonRect", "offsetTap": [0, 3, 0] }
// on a holder object under a canvas with the 1080 x 1920 reference; the
// button itself (`rectTransform`, anchored at the canvas's bottom-left corner,
// its click bound to "holder:WinButton" OnPressWinButton) is a child that the
// holder shows and hides, so the holder keeps polling while it is hidden.
#include "platform/reflect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class LockZone;
class RectTransform;

class WinButton : public Component {
  public:
    static constexpr std::string_view kTypeName = "WinButton";
    template <class F> static void Reflect(F& f) {
        f.data("rectTransform", &WinButton::rectTransform)
            .data("offsetTap", &WinButton::offsetTap)
            .state("resMultiply", &WinButton::resMultiply)
            .state("aspect", &WinButton::aspect)
            .state("targetZone", &WinButton::targetZone)
            .state("isShow", &WinButton::isShow)
            .state("isNeedShow", &WinButton::isNeedShow)
            .state("isAdsAvailable", &WinButton::isAdsAvailable)
            .state("timer", &WinButton::timer)
            .method("OnPressWinButton", &WinButton::OnPressWinButton);
    }

    // The service is asked for a video this often, in seconds.
    static constexpr float kPollSeconds = 5.0f;

    // Whether the map offers the button at all; the cohort configuration sets it.
    static inline bool isUse = true;

    // Registers as GamePlay::winButton.
    void Awake() override;
    // Hides for good below level 2 or when not in use; otherwise works out
    // the screen factors.
    void Start() override;
    // Follows the zone while shown; polls the service while hidden.
    void FixedUpdate() override;

    void OnPressWinButton();
    // A zone has just opened: the next step picks the new active zone.
    void SetReadyShow();
    void Show();
    void Hide();
    // Puts the button over `transPos` as the camera sees it.
    void SetPoint(const Transform& transPos);

    // ---- scene data ----
    Ref<RectTransform> rectTransform;
    glm::vec3 offsetTap{0.0f}; // world offset above the zone

    // ---- working state ----
    glm::vec2 resMultiply{1.0f};
    float aspect = 0.0f;
    Ref<LockZone> targetZone;
    bool isShow = false;
    bool isNeedShow = true;
    bool isAdsAvailable = false;
    float timer = kPollSeconds;

  private:
    void OnRewardVideoEnd(bool isRewarded);
};

} // namespace aisle
