/*
 * Tracks each achievement's progress towards its target and announces completions one at a time on
 * a sliding panel. LoadAchievements copies the scene's library into the static catalogue and lays
 * the saved values over it. IncreaseValue advances the matching entries and queues the index of
 * each one it completes. SetState and FixedUpdate then run the cycle EMPTY, SHOW, IDLE, HIDE and
 * back to EMPTY; the front of the queue stays there until its panel has slid out again.
 */
#include "ui/achievement_manager.h"

#include "core/game_play.h"
#include "core/save_file.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace aisle {

// Completes the entry without calling OnComplete, so progress restored from the file is neither
// logged nor queued for a notice.
void Achievement::SetValue(float n_value) {
    value_ = n_value;
    if (n_value >= maxValue) {
        value_ = maxValue;
        isCompleted_ = true;
    }
}

// A completed entry leaves at the first line, so true comes only from the completing report and
// the caller can queue on it without duplicates. With maxValue 3 and a value of 2, a report of 1
// or of 5 ends at exactly 3.
bool Achievement::IncreaseValue(float n_value) {
    if (isCompleted_) return false;
    value_ += n_value;
    if (value_ < maxValue) return false;
    value_ = maxValue;
    isCompleted_ = true;
    OnComplete();
    return true;
}

bool Achievement::CheckComplete() {
    if (value_ >= maxValue) {
        value_ = maxValue;
        isCompleted_ = true;
        return true;
    }
    return isCompleted_;
}

void Achievement::OnComplete() const {
    Debug::Log("Complete: " + title);
}

void ReadAchievementValues(SaveReader& reader, std::span<Achievement> catalogue) {
    // A missing count reads as 0, and a negative one is raised to 0 before the cast to size_t,
    // which would otherwise turn it into a huge number.
    const int32_t count = reader.NextInt().value_or(0);
    // Lines past the catalogue are not even looked at, so a huge count costs nothing.
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), catalogue.size());
    for (size_t i = 0; i < wanted && !reader.AtEnd(); ++i) {
        std::string_view line;
        if (!reader.ReadLine(line)) break;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue; // left as it is
        const std::optional<float> value = ParseFloat(line);
        // Not a number, infinite or NaN: the entry keeps its progress.
        if (!value || !std::isfinite(*value)) {
            Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                              ": no progress value: '" + ShortForLog(line) + "'");
            continue;
        }
        catalogue[i].SetValue(*value);
    }
}

void AchievementManager::Awake() {
    GamePlay::achievementManager = Ref<AchievementManager>(this);
    timer = showDelay;
    if (AchievementView* view = achievementView.get())
        if (auto* rect = view->gameObject().GetComponent<RectTransform>())
            startPosition = rect->anchoredPosition;
    if (RectTransform* end = endPoint.get()) endPosition = end->anchoredPosition;
    LoadAchievements();
}

void AchievementManager::LoadAchievements() {
    achievements = achievementLibrary;
    if (auto reader = SaveReader::Open(SaveFilePath(kFileName))) ReadAchievementValues(*reader, achievements);
}

void AchievementManager::IncreaseValue(ACHIEVEMENTTYPE type, float n_value) {
    for (size_t i = 0; i < achievements.size(); ++i) {
        if (achievements[i].type != type) continue;
        if (achievements[i].IncreaseValue(n_value)) achievementShowList.push_back(i);
    }
    // A notice already running is left alone; its return to EMPTY picks up whatever has been
    // queued meanwhile.
    if (!achievementShowList.empty() && showState == SHOWACHIEVEMENTSTATE::EMPTY)
        SetState(SHOWACHIEVEMENTSTATE::SHOW);
}

void AchievementManager::SetState(SHOWACHIEVEMENTSTATE n_state) {
    if (n_state == showState) return;
    Debug::Log("Achievement notice: " +
               std::string(EnumNames<SHOWACHIEVEMENTSTATE>::names[static_cast<size_t>(n_state)]));
    // Stored before the switch because the cases may call SetState again; stored afterwards, it
    // would overwrite the state the nested call chose.
    showState = n_state;
    switch (n_state) {
    case SHOWACHIEVEMENTSTATE::EMPTY:
        if (!achievementShowList.empty()) SetState(SHOWACHIEVEMENTSTATE::SHOW);
        break;
    case SHOWACHIEVEMENTSTATE::SHOW:
        if (achievementShowList.empty()) {
            SetState(SHOWACHIEVEMENTSTATE::EMPTY);
            break;
        }
        timer = showDelay;
        ShowFirst();
        break;
    case SHOWACHIEVEMENTSTATE::IDLE:
    case SHOWACHIEVEMENTSTATE::HIDE:
        break;
    }
}

void AchievementManager::ShowFirst() {
    AchievementView* view = achievementView.get();
    if (!view) return;
    const Achievement& a = achievements[achievementShowList.front()];
    if (Text* t = view->titleText.get()) t->text = a.title;
    if (Text* t = view->descriptionText.get()) t->text = a.description;
    if (Text* t = view->progressText.get()) t->text = std::string(kCompleteLine);
    if (Image* i = view->ico.get()) i->sprite = a.ico;
    if (Slider* s = view->progressSlider.get()) s->SetValue(1.0f);
}

bool AchievementManager::Approach(glm::vec2 target) {
    AchievementView* view = achievementView.get();
    auto* rect = view ? view->gameObject().GetComponent<RectTransform>() : nullptr;
    // Without a panel there is nothing to move: the notice is there at once.
    if (!rect) return true;
    // A step of 0.02 s covers 0.1 of the remaining way: 200 units off, the panel moves 20, then
    // 18. The moves keep shrinking, so arrival is judged by distance, and the clamp prevents
    // overshoot when a step exceeds 0.2 s.
    const float share = std::clamp(kApproachRate * Time::fixedDeltaTime, 0.0f, 1.0f);
    rect->anchoredPosition += (target - rect->anchoredPosition) * share;
    return glm::distance(rect->anchoredPosition, target) < kArrivalDistance;
}

void AchievementManager::FixedUpdate() {
    switch (showState) {
    case SHOWACHIEVEMENTSTATE::SHOW:
        if (Approach(endPosition)) SetState(SHOWACHIEVEMENTSTATE::IDLE);
        break;
    case SHOWACHIEVEMENTSTATE::IDLE:
        if (timer > 0.0f) {
            timer -= Time::fixedDeltaTime;
            break;
        }
        timer = 0.0f;
        SetState(SHOWACHIEVEMENTSTATE::HIDE);
        break;
    case SHOWACHIEVEMENTSTATE::HIDE:
        if (!Approach(startPosition)) break;
        // Popped before the change to EMPTY, which would otherwise find the same entry in front
        // and show it again.
        if (!achievementShowList.empty()) achievementShowList.pop_front();
        SetState(SHOWACHIEVEMENTSTATE::EMPTY);
        break;
    case SHOWACHIEVEMENTSTATE::EMPTY:
        break;
    }
}

void AchievementManager::Update() {
    // A debug key: nothing in the game reports progress yet.
    if (Input::GetKeyDown(KeyCode::A)) IncreaseValue(ACHIEVEMENTTYPE::BUYITEM, 1.0f);
}

} // namespace aisle
