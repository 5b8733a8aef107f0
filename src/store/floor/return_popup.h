#pragma once
// The undo pop-up offered after a product off the list was taken. The first
// offer ever is free and lasts 30 s; once one has been used, each offer lasts
// 7 s and needs a rewarded video, or is free again while no video is ready.
// A radial fill and a seconds label count the offer down.
//
// Scene data, e.g.
//   { "type": "ReturnPopup", "popupScreen": "popup", "animator": "popup",
//     "fillImage": "fill", "videoImage": "videoIcon", "countText": "count" }
// with the pop-up's undo button bound to "ClickUndoButton".
#include "platform/animator.h"
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace aisle {

enum class RETURNPOPUPSTATE : int32_t { FIRSTTIME = 0, REWARDED = 1, FREE = 2 };

class ReturnPopup : public Component {
  public:
    static constexpr std::string_view kTypeName = "ReturnPopup";
    template <class F> static void Reflect(F& f) {
        f.data("popupScreen", &ReturnPopup::popupScreen)
            .data("animator", &ReturnPopup::animator)
            .data("fillImage", &ReturnPopup::fillImage)
            .data("videoImage", &ReturnPopup::videoImage)
            .data("countText", &ReturnPopup::countText)
            .state("timer", &ReturnPopup::timer)
            .state("delay", &ReturnPopup::delay)
            .state("isWork", &ReturnPopup::isWork)
            .method("ClickUndoButton", &ReturnPopup::ClickUndoButton);
    }

    static constexpr float kFirstTimeDelay = 30.0f;
    static constexpr float kRewardedDelay = 7.0f;

    void Awake() override;
    void FixedUpdate() override;

    // Opens the pop-up and starts its countdown.
    void Reset();
    void ClickUndoButton();
    // The end of the offer: undoes when rewarded, then closes.
    void OnRewardVideoEnd(bool isRewarded);
    // Hides the pop-up without stopping its countdown.
    void Hide();

    // ---- scene data ----
    Ref<GameObject> popupScreen;
    Ref<Animator> animator;
    Ref<Image> fillImage;
    Ref<Image> videoImage;
    Ref<Text> countText;

    // ---- working state ----
    float timer = 0.0f;
    float delay = kRewardedDelay;
    bool isWork = false;

    // Kept for the whole process, across scenes; not saved.
    static inline RETURNPOPUPSTATE state = RETURNPOPUPSTATE::FIRSTTIME;

  private:
    void ShowVideoIcon(bool shown);
    void SetCount(const std::string& text);
};

} // namespace aisle
