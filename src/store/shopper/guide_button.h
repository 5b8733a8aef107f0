#pragma once
// GuideButton: the store's guide button from level 2 on. A press points the
// guide's arrow at the first open task of the list: free once per start of
// the application, then for a rewarded video. While it cannot be offered
// (no video ready) it hides and looks again every `delay` seconds.
//
// Scene data, on a holder that stays active while the looks come and go:
//   { "type": "GuideButton", "buttonObject1": "guideLook", "buttonObject2": "guideLookAlt",
//     "videoIco": "guideVideo" }
// each look a button whose click is bound to "holder:GuideButton" OnPressGuideButton.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class GuideButton : public Component {
  public:
    static constexpr std::string_view kTypeName = "GuideButton";
    template <class F> static void Reflect(F& f) {
        f.data("buttonObject1", &GuideButton::buttonObject1)
            .data("buttonObject2", &GuideButton::buttonObject2)
            .data("videoIco", &GuideButton::videoIco)
            .state("isShowed", &GuideButton::isShowed)
            .state("timer", &GuideButton::timer)
            .state("buttonObject", &GuideButton::buttonObject)
            .method("OnPressGuideButton", &GuideButton::OnPressGuideButton);
    }

    // Seconds between availability checks while the button is hidden.
    static constexpr float delay = 10.0f;

    // Whether the store offers the button at all.
    static inline bool isUse = true;
    // The alternative look of the button.
    static inline bool isAltView = false;
    // The next use is given without a video.
    static inline bool isFree = false;

    void Start() override;
    void FixedUpdate() override;

    void OnPressGuideButton();
    bool IsShowed() const { return isShowed; }

    // ---- scene data ----
    Ref<GameObject> buttonObject1;
    Ref<GameObject> buttonObject2;
    Ref<GameObject> videoIco;

  private:
    void CheckShow();
    void SetShowed(bool shown);
    void OnRewardVideoEnd(bool isRewarded);

    bool isShowed = false;
    float timer = 0.0f;
    Ref<GameObject> buttonObject;
};

} // namespace aisle
