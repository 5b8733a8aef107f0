#pragma once
// LevelResult: the store's result panel. When its menu first shows it, it
// grades the money left from the budget, pays it (0 .. 200) into the wallet
// and books the run on the store's record; then, one fixed step at a time, it
// counts the store's progress bar up by 35, unlocking one more category of
// the store whenever the bar fills. At the end it shows its next button and,
// when the run earned money, offers the bonus wheel.
//
// Scene data, e.g.
//   { "type": "LevelResult", "winColor": "#1a9e3a", "loseColor": "#d62828", "moneyText": "resultMoney",
//     "resultText": "grade", "currentMoney": "percent", "progress": "bar", "unlockText": "unlocked",
//     "nextButton": "resultNext" }
#include "core/game_play.h"
#include "platform/color.h"
#include "platform/reflect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class LevelResult : public Component {
  public:
    static constexpr std::string_view kTypeName = "LevelResult";
    template <class F> static void Reflect(F& f) {
        f.data("winColor", &LevelResult::winColor)
            .data("loseColor", &LevelResult::loseColor)
            .data("moneyText", &LevelResult::moneyText)
            .data("resultText", &LevelResult::resultText)
            .data("currentMoney", &LevelResult::currentMoney)
            .data("nextMoney", &LevelResult::nextMoney)
            .data("progress", &LevelResult::progress)
            .data("unlockText", &LevelResult::unlockText)
            .data("nextButton", &LevelResult::nextButton)
            .data("faleImage", &LevelResult::faleImage)
            .state("remainingMoney", &LevelResult::remainingMoney)
            .state("levelMoney", &LevelResult::levelMoney)
            .state("isDone", &LevelResult::isDone)
            .state("valueToDecrease", &LevelResult::valueToDecrease);
    }

    // The most one run pays into the wallet.
    static constexpr int32_t kMaxPayout = 200;
    // What one run adds to the store's progress (and record), and per step.
    static constexpr int32_t kRunProgress = 35;
    static constexpr float kProgressPerStep = 0.35f;

    // Registers the panel.
    void Awake() override;
    // The result's menu has opened: grade, pay and arm the count-up.
    void Start() override;
    // The count-up, until done.
    void FixedUpdate() override;

    // Grades the money left: "Bad" below 0, "Excellent" above, exactly 0 as
    // the scene has it.
    void CalcResult();

    // The bonus wheel's reward: the run's pay-out and the wallet grow by it.
    void IncreaseMoney(int32_t n_money);

    // ---- scene data ----
    Color winColor{0.0f, 0.6f, 0.0f, 1.0f};
    Color loseColor = Color::Red();
    Ref<Text> moneyText;
    Ref<Text> resultText;
    Ref<Text> currentMoney; // the bar's percentage
    Ref<Text> nextMoney;    // carried, not used
    Ref<Slider> progress;
    Ref<GameObject> unlockText;
    Ref<GameObject> nextButton;
    Ref<GameObject> faleImage; // carried, not used

    // ---- working state ----
    // First the money left, then the progress still to count.
    float remainingMoney = 0.0f;
    // The money paid into the wallet for this run.
    int32_t levelMoney = 0;
    bool isDone = false;
    float valueToDecrease = 0.0f;

  private:
    void BookRun();
    void ShowProgress();
    void Finish();
};

} // namespace aisle
