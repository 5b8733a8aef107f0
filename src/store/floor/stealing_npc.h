#pragma once
// StealingNPC: the thief hidden beside a rack from level 6 on. It slides out
// when the shopper comes up to the rack from in front, and after each take of
// the player reaches for the cheapest product left on the rack's discount
// shelf and pulls it away, until its thefts run out or nothing discounted is
// left; then it slides back and switches itself off. A product the player
// took first is left alone.
//
// The shopping list names the rack (SetStealingRack) once the list is made,
// so the thief cannot stand in place in the scene: it stands on `thiefSpot`,
// an object the rack choice moves to `rackOffset` from the rack, and slides
// along the spot's local x (the spot turns it to face the line).
//
// Scene data:
//   { "type": "StealingNPC", "animator": "<body with Animator: Take, Idle>",
//     "headTarget": "<point>", "handTarget": "<point>", "meshRenderer": "<body renderer, 6+ materials>",
//     "hairs": ["<hair>", ...], "thiefSpot": "<parent of the thief>", "rackOffset": [x, y, z],
//     "shopper": "<the shopper>" }
#include "platform/animator.h"
#include "platform/reflect.h"
#include "platform/renderer.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class Item;
class Rack;

enum class STEALSTATE : int32_t {
    EMPTY = 0,
    SHOWING = 1,
    SHOW = 2,
    HIDING = 3,
    HIDE = 4,
    READY = 5,
    STEALING = 6
};

template <> struct EnumNames<STEALSTATE> {
    static constexpr std::array<std::string_view, 7> names{"EMPTY", "SHOWING", "SHOW",    "HIDING",
                                                           "HIDE",  "READY",   "STEALING"};
};

class StealingNPC : public Component {
  public:
    static constexpr std::string_view kTypeName = "StealingNPC";
    template <class F> static void Reflect(F& f) {
        f.data("animator", &StealingNPC::animator)
            .data("headTarget", &StealingNPC::headTarget)
            .data("handTarget", &StealingNPC::handTarget)
            .data("meshRenderer", &StealingNPC::meshRenderer)
            .data("hairs", &StealingNPC::hairs)
            .data("thiefSpot", &StealingNPC::thiefSpot)
            .data("rackOffset", &StealingNPC::rackOffset)
            .data("shopper", &StealingNPC::shopper)
            .state("targetItem", &StealingNPC::targetItem)
            .state("isDone", &StealingNPC::isDone)
            .state("isCanSteal", &StealingNPC::isCanSteal)
            .state("isDisabled", &StealingNPC::isDisabled)
            .state("stateID", &StealingNPC::stateID)
            .state("rack", &StealingNPC::rack)
            .state("maxStealCount", &StealingNPC::maxStealCount)
            .state("timer", &StealingNPC::timer)
            .state("npcShowPosition", &StealingNPC::npcShowPosition)
            .state("npcHidePosition", &StealingNPC::npcHidePosition)
            .state("npcState", &StealingNPC::npcState);
    }

    static constexpr int kFirstLevel = 6;
    static constexpr float kNearRack = 1.2f;
    static constexpr float kHideShift = 0.5f;
    static constexpr float kBodySpeed = 2.0f;
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kFirstDelay = 1.0f;
    static constexpr float kNextDelay = 0.5f;
    static constexpr int kBodyHueMaterial = 5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // The rack to rob and the number of thefts; the thief moves beside it, hidden.
    void SetStealingRack(Rack* s_rack, int count);
    // Arms the next theft, as a take does.
    void ActiveNPC() { isCanSteal = true; }
    void StartStealing(Item* n_item);
    void ToIdle();

    // ---- scene data ----
    Ref<Animator> animator;
    Ref<Transform> headTarget;
    Ref<Transform> handTarget;
    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<GameObject>> hairs;
    Ref<Transform> thiefSpot;
    glm::vec3 rackOffset{0.0f};
    Ref<Transform> shopper; // whose nearness to the rack shows and hides the thief

    // ---- working state ----
    Ref<Item> targetItem;
    bool isDone = true;
    bool isWork = false;  // carried
    bool isReady = false; // carried
    // Armed by every take of the shopper while the thief is about: its next
    // theft may start.
    bool isCanSteal = false;
    bool isDisabled = false;
    int stateID = 0;
    Ref<Rack> rack;
    int maxStealCount = 1;
    glm::vec3 basePosition{0.0f};
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 itemOffset{-0.05f, -0.05f, -0.05f};
    glm::vec3 targetOffset{0.0f, 0.2f, 0.0f};
    glm::vec3 handOffset{0.0f};
    float timer = kFirstDelay;
    glm::vec3 npcShowPosition{0.0f};
    glm::vec3 npcHidePosition{0.0f};
    STEALSTATE npcState = STEALSTATE::HIDE;
    float moveSpeedHand = 2.0f;

  private:
    void RandomiseLook();
    bool ShowTest() const;
    bool HideTest() const;
    bool MoveToLocal(const glm::vec3& target, float speed);
    void SetBodyVisible(bool visible);
    // Starts a theft when armed and due; true if one started.
    bool CheckSteal();
    enum class Motion { Running, FinishedMore, FinishedLast };
    Motion StepSteal();
    Motion FinishSteal();
    bool HasAvailableItem() const;
};

} // namespace aisle
