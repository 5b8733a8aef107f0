#pragma once
// ScorePanel: the map's fashion score display. The number, a crown that
// changes every 100 points and a bar that fills within the current 100; after
// each change a green or red arrow with the difference shows for a moment
// while the number counts to the new score. The battle and the leaderboard
// read the score from here.
//
// Scene data, e.g.
//   { "type": "ScorePanel", "crownImage": "scoreCrown:Image", "crowns": ["crown_bronze", ...],
//     "fillBarImage": "scoreBar:Image", "scoreText": "scoreNumber:Text",
//     "greenArrow": "scoreUp", "redArrow": "scoreDown",
//     "upScoreText": "scoreUpText:Text", "downScoreText": "scoreDownText:Text",
//     "textAnimator": "scoreNumber:Animator", "crownAnimator": "scoreCrown:Animator" }
// The number's animator has the states "Idle", "Up", "Down"; the crown's
// "CrownIdle", "CrownUp", "CrownDown".
#include "platform/reflect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Animator;
class Image;
class Text;

class ScorePanel : public Component {
  public:
    static constexpr std::string_view kTypeName = "ScorePanel";
    template <class F> static void Reflect(F& f) {
        f.data("crownImage", &ScorePanel::crownImage)
            .data("crowns", &ScorePanel::crowns)
            .data("fillBarImage", &ScorePanel::fillBarImage)
            .data("scoreText", &ScorePanel::scoreText)
            .data("greenArrow", &ScorePanel::greenArrow)
            .data("redArrow", &ScorePanel::redArrow)
            .data("upScoreText", &ScorePanel::upScoreText)
            .data("downScoreText", &ScorePanel::downScoreText)
            .data("textAnimator", &ScorePanel::textAnimator)
            .data("crownAnimator", &ScorePanel::crownAnimator)
            .state("delay", &ScorePanel::delay)
            .state("timer", &ScorePanel::timer)
            .state("isArrowShowed", &ScorePanel::isArrowShowed)
            .state("lastScore", &ScorePanel::lastScore)
            .state("realScore", &ScorePanel::realScore)
            .state("currentScore", &ScorePanel::currentScore)
            .state("deltaScore", &ScorePanel::deltaScore)
            .state("realLevel", &ScorePanel::realLevel)
            .state("targetFillProgress", &ScorePanel::targetFillProgress)
            .state("currentFillProgress", &ScorePanel::currentFillProgress)
            .state("deltaProgress", &ScorePanel::deltaProgress);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The clothes library's new outfit score.
    void SetFashionScore(int32_t score);
    int32_t GetFashionScore() const { return realScore; }

    // ---- scene data ----
    Ref<Image> crownImage;
    std::vector<std::string> crowns; // the crown of each 100-point step, lowest first (sprite names)
    Ref<Image> fillBarImage;
    Ref<Text> scoreText;
    Ref<GameObject> greenArrow;
    Ref<GameObject> redArrow;
    Ref<Text> upScoreText;
    Ref<Text> downScoreText;
    Ref<Animator> textAnimator;
    Ref<Animator> crownAnimator;

    // ---- working state ----
    float delay = 1.5f; // seconds a change is shown
    float timer = 0.0f;
    bool isArrowShowed = false;
    int32_t lastScore = 0;
    int32_t realScore = 0;    // the score now
    int32_t currentScore = 0; // the number on show while it counts
    int32_t deltaScore = 0;
    int32_t crownStepPoints = 100;
    int32_t realLevel = 0;
    // The bar's progress in crown steps: the whole part counts steps, the
    // fraction is what the bar shows.
    float targetFillProgress = 0.0f;
    float currentFillProgress = 0.0f;
    float deltaProgress = 0.0f;

  private:
    void ShowChange(GameObject* marker, Text* label, int fontStep, std::string_view textState,
                    std::string_view crownState);
    void EndChange();
    void ShowFill(float progress);
    void ShowNumber(int32_t value);

    Ref<GameObject> arrow_; // the marker and label of the change on show
    Ref<Text> activeText_;
    float textSize_ = 0.0f; // the number's font size at the start
};

} // namespace aisle
