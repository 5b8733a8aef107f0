#pragma once
// EnterShopZone: a shop entrance of the world map. A trigger volume in front
// of a store with the shop's level, an experience bar, a task icon that
// changes with every run played there, and a pointer turning and bobbing
// above it. When the avatar walks in, the map's progress is set aside and
// the entrance's store loads.
//
// Scene data, e.g.
//   { "type": "EnterShopZone", "levelName": "Level6", "levelText": "shop6Level", "expSlider": "shop6Bar",
//     "taskPointer": "shop6Pointer", "taskImage": "shop6Task", "taskIco": ["TaskMilk", "TaskBread"],
//     "spawnPoint": "shop6Spawn" }
// The object holds the trigger collider. `taskIco` names sprites and must not
// be empty for the icon to change.
#include "platform/reflect.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Collider;
class Image;
class PlayerSpawnPoint;
class Slider;
class Text;

class EnterShopZone : public Component {
  public:
    static constexpr std::string_view kTypeName = "EnterShopZone";
    template <class F> static void Reflect(F& f) {
        f.data("levelName", &EnterShopZone::levelName)
            .data("levelText", &EnterShopZone::levelText)
            .data("expSlider", &EnterShopZone::expSlider)
            .data("taskPointer", &EnterShopZone::taskPointer)
            .data("taskImage", &EnterShopZone::taskImage)
            .data("taskIco", &EnterShopZone::taskIco)
            .data("spawnPoint", &EnterShopZone::spawnPoint)
            .state("level", &EnterShopZone::level)
            .state("exp", &EnterShopZone::exp)
            .state("playCount", &EnterShopZone::playCount)
            .state("basePosition", &EnterShopZone::basePosition)
            .state("moveAmplitude", &EnterShopZone::moveAmplitude)
            .method("GoToShop", &EnterShopZone::GoToShop);
    }

    // A shop level is this much experience.
    static constexpr int32_t kExpPerLevel = 100;
    // The pointer turns this many degrees a second and bobs this high, at
    // this many radians a second.
    static constexpr float kPointerTurnSpeed = 30.0f;
    static constexpr float kPointerBob = 0.25f;
    static constexpr float kPointerBobRate = 4.0f;

    void Start() override;
    // The pointer's turn and bob.
    void FixedUpdate() override;
    // The avatar walks in: its store loads.
    void OnTriggerEnter(Collider& other) override;

    // Experience of 100 or more is the next level with an empty bar; the part
    // above 100 is dropped.
    void SetProgress(int32_t n_level, int32_t n_exp);
    void IncreaseExp(int32_t n_exp);
    // The task icon cycles with the count.
    void SetPlayCount(int32_t count);
    void IncreasePlayCount(int32_t value);
    // The avatar walks to the entrance; its trigger does the rest.
    void GoToShop();

    // ---- scene data ----
    std::string levelName; // the store scene behind the entrance
    Ref<Text> levelText;
    Ref<Slider> expSlider;
    Ref<Transform> taskPointer;
    Ref<Image> taskImage;
    std::vector<std::string> taskIco; // sprite names
    Ref<PlayerSpawnPoint> spawnPoint;

    // ---- working state ----
    int32_t level = 1;
    int32_t exp = 0;
    int32_t playCount = 0;
    glm::vec3 basePosition{0.0f};
    glm::vec3 moveAmplitude{0.0f};

  private:
    void OnShopEnter();
    void ShowProgress() const;
};

} // namespace aisle
