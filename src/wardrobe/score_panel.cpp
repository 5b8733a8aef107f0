#include "wardrobe/score_panel.h"

#include "core/game_play.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace aisle {

namespace {

constexpr int kFontStep = 3;         // the number grows on a rise, shrinks on a drop
constexpr float kCountShare = 0.05f; // of the change, counted each fixed step
constexpr float kFillShare = 0.05f;  // of the bar's way, moved each fixed step

float Fraction(float progress) {
    return progress - std::floor(progress);
}

void Show(GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void Play(Animator* animator, std::string_view state) {
    // An animator on a hidden panel keeps its pose: it plays when shown.
    if (animator && animator->gameObject().activeInHierarchy()) animator->Play(state);
}

} // namespace

void ScorePanel::Awake() {
    GamePlay::scorePanel = this;
}

void ScorePanel::Start() {
    timer = delay;
    Show(greenArrow.get(), false);
    Show(redArrow.get(), false);
    if (Text* up = upScoreText.get()) Show(&up->gameObject(), false);
    if (Text* down = downScoreText.get()) Show(&down->gameObject(), false);
    if (Text* number = scoreText.get()) textSize_ = static_cast<float>(number->fontSize);
    Play(textAnimator.get(), "Idle");
    Play(crownAnimator.get(), "CrownIdle");
    // A panel first started when its menu opens has missed the library's
    // push at the scene start: it takes the outfit's score now, and shows
    // it as the rise from 0 that push would have been.
    if (ClothesLibrary* library = GamePlay::clothesLibrary.get();
        library && library->FashionScore() != realScore)
        SetFashionScore(library->FashionScore());
}

void ScorePanel::SetFashionScore(int32_t score) {
    Show(arrow_.get(), false);
    if (Text* label = activeText_.get()) Show(&label->gameObject(), false);
    realScore = score;

    if (!crowns.empty()) {
        realLevel = realScore > 0 ? realScore / crownStepPoints : 0;
        const size_t crown = std::min(static_cast<size_t>(realLevel), crowns.size() - 1);
        if (Image* image = crownImage.get()) image->sprite = crowns[crown];
    }

    // The bar starts where the last change left it. A change of more than a
    // whole step starts one step short of the target, keeping its fraction,
    // so the bar never spins through several fillings.
    currentFillProgress = targetFillProgress;
    ShowFill(currentFillProgress);
    targetFillProgress = static_cast<float>(realScore) / static_cast<float>(crownStepPoints);
    if (std::abs(targetFillProgress - currentFillProgress) > 1.0f) {
        const float whole = std::floor(targetFillProgress);
        const float side = targetFillProgress > currentFillProgress ? -1.0f : 1.0f;
        currentFillProgress = whole + side + Fraction(currentFillProgress);
    }
    deltaProgress = (targetFillProgress - currentFillProgress) * kFillShare;

    if (score > lastScore)
        ShowChange(greenArrow.get(), upScoreText.get(), kFontStep, "Up", "CrownUp");
    else if (score < lastScore)
        ShowChange(redArrow.get(), downScoreText.get(), -kFontStep, "Down", "CrownDown");
    if (Text* label = activeText_.get(); label && score != lastScore)
        label->text =
            score > lastScore ? "+" + std::to_string(score - lastScore) : std::to_string(score - lastScore);

    deltaScore = static_cast<int32_t>(static_cast<float>(score - lastScore) * kCountShare); // cut toward zero
    if (deltaScore == 0) deltaScore = 1;
    lastScore = score;
}

void ScorePanel::ShowChange(GameObject* marker, Text* label, int fontStep, std::string_view textState,
                            std::string_view crownState) {
    arrow_ = marker;
    activeText_ = label;
    Show(marker, true);
    if (label) Show(&label->gameObject(), true);
    if (Text* number = scoreText.get()) number->fontSize += fontStep;
    Play(textAnimator.get(), textState);
    Play(crownAnimator.get(), crownState);
    timer = delay;
    isArrowShowed = true;
}

void ScorePanel::FixedUpdate() {
    if (!isArrowShowed) return;
    if (timer > 0.0f) {
        timer -= Time::fixedDeltaTime;
        currentScore += deltaScore;
        // A rise stops at the score; a drop counted by +1 snaps down to it.
        if (deltaScore > 0 ? currentScore > realScore : currentScore < realScore) currentScore = realScore;
        ShowNumber(currentScore);
        currentFillProgress += deltaProgress;
        if (deltaProgress > 0.0f ? currentFillProgress > targetFillProgress
                                 : currentFillProgress < targetFillProgress)
            currentFillProgress = targetFillProgress;
        ShowFill(currentFillProgress);
        return;
    }
    EndChange();
}

void ScorePanel::EndChange() {
    currentFillProgress = targetFillProgress;
    ShowFill(targetFillProgress);
    timer = 0.0f;
    Show(arrow_.get(), false);
    if (Text* label = activeText_.get()) Show(&label->gameObject(), false);
    currentScore = realScore;
    ShowNumber(currentScore);
    if (Text* number = scoreText.get()) number->fontSize = static_cast<int>(textSize_);
    Play(textAnimator.get(), "Idle");
    Play(crownAnimator.get(), "CrownIdle");
    isArrowShowed = false;
}

void ScorePanel::ShowFill(float progress) {
    if (Image* bar = fillBarImage.get()) bar->fillAmount = Fraction(progress);
}

void ScorePanel::ShowNumber(int32_t value) {
    if (Text* number = scoreText.get()) number->text = std::to_string(value);
}

} // namespace aisle
