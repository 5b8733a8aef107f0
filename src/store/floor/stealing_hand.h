#pragma once
// StealingHand: a hand that shoots out of a rack, grabs the cheapest product
// left on the rack's discount shelf and pulls it in, up to three times. The
// hand and its attention marker show while the shopper stands before the rack.
// It acts only once a rack is set (SetStealingRack) and a touch armed
// (ActiveHand); both are for scene bindings, nothing in the store calls them.
//
// Scene data:
//   { "type": "StealingHand", "stealingHand": "<hand>", "attantion": "<marker>",
//     "handAnimator": "<Animator: Action, Hand>", "shopper": "<the shopper>" }
#include "platform/animator.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Item;
class Rack;
class StealingNPC;

class StealingHand : public Component {
  public:
    static constexpr std::string_view kTypeName = "StealingHand";
    template <class F> static void Reflect(F& f) {
        f.data("stealingHand", &StealingHand::stealingHand)
            .data("attantion", &StealingHand::attantion)
            .data("handAnimator", &StealingHand::handAnimator)
            .data("stealingNPC", &StealingHand::stealingNPC)
            .data("shopper", &StealingHand::shopper)
            .state("basePosition", &StealingHand::basePosition)
            .state("frontPosition", &StealingHand::frontPosition)
            .state("stateID", &StealingHand::stateID)
            .state("isDone", &StealingHand::isDone)
            .state("targetItem", &StealingHand::targetItem)
            .state("maxStealCount", &StealingHand::maxStealCount)
            .state("rack", &StealingHand::rack)
            .state("isWork", &StealingHand::isWork)
            .state("isCanTouch", &StealingHand::isCanTouch)
            .state("timer", &StealingHand::timer);
    }

    static constexpr float kNearRack = 1.1f;
    static constexpr float kOutSpeed = 12.0f;
    static constexpr float kBackSpeed = 5.0f;
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kReach = 1.5f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetStealingRack(Rack* s_rack, int count);
    void StartStealing(const glm::vec3& point, Item* item);
    // Arms the next grab.
    void ActiveHand() { isCanTouch = true; }

    // ---- scene data ----
    Ref<GameObject> stealingHand;
    Ref<GameObject> attantion;
    Ref<Animator> handAnimator;
    Ref<StealingNPC> stealingNPC; // carried, read by nothing
    Ref<Transform> shopper;       // whose nearness to the rack shows the hand

    // ---- working state ----
    glm::vec3 basePosition{0.0f};
    glm::vec3 frontPosition{0.0f};
    int stateID = 0;
    bool isDone = true;
    Ref<Item> targetItem;
    int maxStealCount = 3;
    Ref<Rack> rack;
    bool isWork = false;
    bool isCanTouch = false;
    float timer = 1.0f;

  private:
    void StepMotion();
    void SetShown(bool shown);
    bool StepTo(const glm::vec3& target, float speed);
};

} // namespace aisle
