#pragma once
// FreeBoxCounter: the world map's free loot box for wins. Every three won
// store runs fill a box icon on the counter screen; a full icon leads to the
// gift screen, where a rewarded video earns one box for the loot room. The
// gift screen is also offered once, the first time the player reaches the
// gift level. The map's menu controller asks InitFreeBoxScreen() after its
// pre-play camera move, and only when a video is available.
//
// Scene data, e.g.
//   { "type": "FreeBoxCounter", "boxCounterUI": "boxCounter", "freeboxUI": "giftScreen",
//     "leftLevelsText": "leftLevels:Text", "buttonText": "counterButtonLabel:Text",
//     "fillBoxImage": "fillBox:Image", "rewardButton": "giftVideoButton" }
// fillBoxImage's object carries an Animator with a state "Gift".
#include "core/data_file.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Animator;
class Image;
class Text;

class FreeBoxCounter : public Component {
  public:
    static constexpr std::string_view kTypeName = "FreeBoxCounter";
    template <class F> static void Reflect(F& f) {
        f.data("boxCounterUI", &FreeBoxCounter::boxCounterUI)
            .data("freeboxUI", &FreeBoxCounter::freeboxUI)
            .data("leftLevelsText", &FreeBoxCounter::leftLevelsText)
            .data("buttonText", &FreeBoxCounter::buttonText)
            .data("fillBoxImage", &FreeBoxCounter::fillBoxImage)
            .data("rewardButton", &FreeBoxCounter::rewardButton)
            .data("needLevels", &FreeBoxCounter::needLevels)
            .data("fillSpeed", &FreeBoxCounter::fillSpeed)
            .state("imageAnimator", &FreeBoxCounter::imageAnimator)
            .state("isNeedShow", &FreeBoxCounter::isNeedShow)
            .state("startFillAmount", &FreeBoxCounter::startFillAmount)
            .state("endFillAmount", &FreeBoxCounter::endFillAmount)
            .state("fillTimer", &FreeBoxCounter::fillTimer)
            .state("isDone", &FreeBoxCounter::isDone)
            .state("isGift", &FreeBoxCounter::isGift)
            .state("isInit", &FreeBoxCounter::isInit)
            .method("CloseFreeBoxScreen", &FreeBoxCounter::CloseFreeBoxScreen)
            .method("CloseAllScreens", &FreeBoxCounter::CloseAllScreens)
            .method("ShowRewardVideo", &FreeBoxCounter::ShowRewardVideo);
    }

    // How many gift screens have been opened, and the wins counted towards
    // the next gift. Data.sav keeps both, so they are the core's
    // (core/data_file.h); these names are the counter's.
    static inline int32_t& showGifts = FreeBoxSave::showGifts;
    static inline int32_t& winLevelCount = FreeBoxSave::winLevelCount;
    // The level from which the gift screen is offered; the cohort
    // configuration lowers it once the monetisation service has started.
    static inline int32_t giftLevel = 3;

    void Awake() override;
    void FixedUpdate() override;

    // A won store run was credited on the map.
    void OnWinLevel();
    // Whether the counter takes the screen on this map visit (asked once a visit).
    bool InitFreeBoxScreen();

    // The counter screen's button: on to the gift when one is due, else back to play.
    void CloseFreeBoxScreen();
    // The close control of either screen.
    void CloseAllScreens();
    // The gift screen's video button.
    void ShowRewardVideo();

    // ---- scene data ----
    Ref<GameObject> boxCounterUI;
    Ref<GameObject> freeboxUI;
    Ref<Text> leftLevelsText;
    Ref<Text> buttonText;
    Ref<Image> fillBoxImage;
    Ref<GameObject> rewardButton;
    int32_t needLevels = 3; // wins per gift
    float fillSpeed = 0.4f; // of the whole fill per second

    // ---- working state ----
    Ref<Animator> imageAnimator;
    bool isNeedShow = false; // a win was credited during this map visit
    float startFillAmount = 0.0f;
    float endFillAmount = 0.0f;
    float fillTimer = 0.0f;
    bool isDone = false;
    bool isGift = false;
    bool isInit = false;

  private:
    void OpenGiftScreen();
    void OpenCounterScreen();
    void OnRewardVideoEnd(bool isRewarded);
    void OnRewardComplete();
    void HideScreens();
    void SetFill(float amount);
};

} // namespace aisle
