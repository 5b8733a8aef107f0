#pragma once
// AchievementManager: the achievement catalogue of a scene, the player's
// progress on it read from Achievements.sav, and a slide-in notice for each
// achievement completed, one after another in completion order. Nothing in
// the game reports progress yet but the debug key A (one item bought), and
// nothing writes the file: progress lives in the catalogue of the scene and
// every scene reads it again.
//
// Achievements.sav, in the line-based save format:
//   line 1      N, the number of values
//   lines 2..   the progress of catalogue entry 0, 1, ... one float each
// Values past the catalogue are ignored; an empty line leaves its entry
// as it is; a value at or above its target completes the entry (no notice).
//
// Scene data, e.g.
//   { "type": "AchievementManager", "achievementView": "achievementView:AchievementView",
//     "endPoint": "achievementEnd:RectTransform",
//     "achievementLibrary": [ { "type": "BUYITEM", "ico": "ach_cart", "title": "First cart",
//                               "description": "Buy 3 items", "maxValue": 3 } ] }
// The view and the end point are siblings, so their anchored positions
// compare; the view's position when the scene loads is where it hides.
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class SaveReader;

enum class ACHIEVEMENTTYPE : int32_t {
    EMPTY = 0,
    DAYPLAY = 1,
    BUYITEM = 2,
    BUYLISTITEM = 3,
    SPENDMONEY = 4,
    SAVEDMONEY = 5,
    LEVELPLAY = 6,
    SHOPPINGTIME = 7,
};

template <> struct EnumNames<ACHIEVEMENTTYPE> {
    static constexpr std::array<std::string_view, 8> names{"EMPTY",       "DAYPLAY",     "BUYITEM",
                                                           "BUYLISTITEM", "SPENDMONEY",  "SAVEDMONEY",
                                                           "LEVELPLAY",   "SHOPPINGTIME"};
};

enum class SHOWACHIEVEMENTSTATE : int32_t { EMPTY = 0, SHOW = 1, IDLE = 2, HIDE = 3 };

template <> struct EnumNames<SHOWACHIEVEMENTSTATE> {
    static constexpr std::array<std::string_view, 4> names{"EMPTY", "SHOW", "IDLE", "HIDE"};
};

class Achievement {
  public:
    template <class F> static void Reflect(F& f) {
        f.data("type", &Achievement::type)
            .data("ico", &Achievement::ico)
            .data("title", &Achievement::title)
            .data("description", &Achievement::description)
            .data("prize", &Achievement::prize)
            .data("maxValue", &Achievement::maxValue);
    }

    void SetValue(float n_value);
    // True when this report completed it.
    bool IncreaseValue(float n_value);
    bool CheckComplete();

    float value() const { return value_; }
    bool isCompleted() const { return isCompleted_; }

    ACHIEVEMENTTYPE type = ACHIEVEMENTTYPE::EMPTY;
    std::string ico; // sprite name
    std::string title;
    std::string description;
    int32_t prize = 1; // carried, not paid out
    float maxValue = 1.0f;

  private:
    void OnComplete() const;
    float value_ = 0.0f;
    bool isCompleted_ = false;
};

// The notice panel.
class AchievementView : public Component {
  public:
    static constexpr std::string_view kTypeName = "AchievementView";
    template <class F> static void Reflect(F& f) {
        f.data("ico", &AchievementView::ico)
            .data("titleText", &AchievementView::titleText)
            .data("descriptionText", &AchievementView::descriptionText)
            .data("prizeText", &AchievementView::prizeText)
            .data("progressText", &AchievementView::progressText)
            .data("progressSlider", &AchievementView::progressSlider);
    }

    Ref<Image> ico;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> prizeText;
    Ref<Text> progressText;
    Ref<Slider> progressSlider;
};

// Achievements.sav onto a catalogue, as LoadAchievements reads it.
void ReadAchievementValues(SaveReader& reader, std::span<Achievement> catalogue);

class AchievementManager : public Component {
  public:
    static constexpr std::string_view kTypeName = "AchievementManager";
    template <class F> static void Reflect(F& f) {
        f.data("achievementView", &AchievementManager::achievementView)
            .data("endPoint", &AchievementManager::endPoint)
            .data("achievementLibrary", &AchievementManager::achievementLibrary)
            .data("showDelay", &AchievementManager::showDelay)
            .state("timer", &AchievementManager::timer)
            .state("showState", &AchievementManager::showState);
    }

    static constexpr std::string_view kFileName = "Achievements.sav";
    static constexpr std::string_view kCompleteLine = "Achievement compelete!";
    // The notice closes on its target by this share of the way per second.
    static constexpr float kApproachRate = 5.0f;
    static constexpr float kArrivalDistance = 10.0f;

    // The catalogue in use.
    static inline std::vector<Achievement> achievements;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    void LoadAchievements();
    void IncreaseValue(ACHIEVEMENTTYPE type, float n_value);
    void SetState(SHOWACHIEVEMENTSTATE n_state);

    size_t queued() const { return achievementShowList.size(); }

    Ref<AchievementView> achievementView;
    Ref<RectTransform> endPoint;
    std::vector<Achievement> achievementLibrary;
    float showDelay = 3.0f;

    float timer = 0.0f;
    SHOWACHIEVEMENTSTATE showState = SHOWACHIEVEMENTSTATE::EMPTY;
    int32_t prizeCount = 0; // carried, not used
    bool isShow = false;    // carried, not used

  private:
    void ShowFirst();
    // True when the panel has come within the arrival distance of `target`.
    bool Approach(glm::vec2 target);

    // Catalogue indices waiting for their notice, first in front.
    std::deque<size_t> achievementShowList;
    glm::vec2 startPosition{0.0f};
    glm::vec2 endPosition{0.0f};
};

} // namespace aisle
