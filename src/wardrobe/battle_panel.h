#pragma once
// BattlePanel: the world map's battle button with its wall-clock countdown.
// After a battle is entered, and again after it is left, the next one
// unlocks only when a wait has passed that grows with the battles won (1
// minute for the first, up to an hour); a rewarded video unlocks it at once.
// The same component carries the stage's buttons that leave a battle: to the
// map, to either shop, or through a video to a free box in the loot room.
// FashionBattle.sav keeps the countdown and the battles won.
//
// Scene data, e.g.
//   { "type": "BattlePanel", "battleButton": "battlePanelButton:Button", "popupObject": "battlePanelBadge",
//     "unlockButton": "battlePanelVideo", "glowImage": "battlePanelGlow", "timerText":
//     "battlePanelTimer:Text", "delayTimes": [1, 5, 10, 15, 30, 60] }
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace aisle {

class Button;
class GameObject;
class Text;

class BattlePanel : public Component {
  public:
    static constexpr std::string_view kTypeName = "BattlePanel";
    template <class F> static void Reflect(F& f) {
        f.data("battleButton", &BattlePanel::battleButton)
            .data("popupObject", &BattlePanel::popupObject)
            .data("unlockButton", &BattlePanel::unlockButton)
            .data("glowImage", &BattlePanel::glowImage)
            .data("timerText", &BattlePanel::timerText)
            .data("delayTimes", &BattlePanel::delayTimes)
            .data("isActive", &BattlePanel::isActive)
            .state("deltaTime", &BattlePanel::deltaTime)
            .state("timeLine", &BattlePanel::timeLine)
            .method("OnBattleButtonPress", &BattlePanel::OnBattleButtonPress)
            .method("OnUnlockButton", &BattlePanel::OnUnlockButton)
            .method("OnFreeBoxButton", &BattlePanel::OnFreeBoxButton)
            .method("ExitBattle", &BattlePanel::ExitBattle)
            .method("ActiveRealShop", &BattlePanel::ActiveRealShop)
            .method("ActiveShop", &BattlePanel::ActiveShop);
    }

    static constexpr size_t kDelaySteps = 6;
    // A battle count read from a file stops here: the rival's score is 100
    // per battle won and has to stay a whole number of the game's range.
    static constexpr int32_t kMaxBattleCount = 10'000'000;

    // When the next battle unlocks, in seconds of the device clock since 1970.
    static inline int64_t unlockTime = 0;
    static inline bool isUnlocked = false;
    // A countdown was ever started.
    static inline bool isInit = false;
    static inline bool isDoOnce = false;
    // The countdown or the battles won moved since the file was written: a
    // state only the exit's forced save kept would be lost to every other way
    // the game ends.
    static inline bool isNeedSave = false;
    static inline int32_t Version = 1;
    // Whether the map offers fashion battles at all (the cohort configuration).
    static inline bool isUse = true;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void SaveData(bool isForce);
    // Reads FashionBattle.sav when it exists, bounding what it holds: the
    // first panel of a process does, before it shows anything.
    static void LoadData();
    void Restart();
    void SetUnlock(bool mode);

    void OnBattleButtonPress();
    void OnUnlockButton();
    void OnFreeBoxButton();
    void ExitBattle();
    void ActiveRealShop();
    void ActiveShop();

    // The wait before battle number `count`, in minutes.
    int32_t DelayMinutes(int32_t count) const;
    // A span of whole seconds as "[-][d.]hh:mm:ss".
    static std::string TimeSpanText(int64_t seconds);

    // ---- scene data ----
    Ref<Button> battleButton;
    Ref<GameObject> popupObject;
    Ref<GameObject> unlockButton;
    Ref<GameObject> glowImage;
    Ref<Text> timerText;
    std::array<int32_t, kDelaySteps> delayTimes{1, 5, 10, 15, 30, 60};
    bool isActive = true;

    // ---- working state ----
    double deltaTime = 0.0; // seconds until the next battle unlocks
    std::string timeLine;

  private:
    void OnRewardVideoEnd(bool isRewarded);
    void OnRewardVideoFreeBox(bool isRewarded);
    // The avatar off the stand and the stage cleared, before any menu opens.
    void LeaveStage();
};

} // namespace aisle
