#pragma once
// Tutorial: the first run's guidance and, from level 2 on, the guide the
// guide button calls. On the first run a tap hint shows which contact to open
// and which button sends the answer; then, task by task, a 3D arrow and
// swipe hints lead the shopper along the aisle into the line of the next
// product, show which way to roll its shelf and put the tap hint on the piece
// to take. In guide mode only the arrow turns, for the task the button chose.
//
// Scene data, e.g. on an object under the shopper (its position is compared
// with the racks', so it walks with the shopper):
//   { "type": "Tutorial", "arrow": "tutorialArrow", "tabletSendButton": "send",
//     "tutorialUI": ["tapHint", "hintForward", "hintBackward", "hintLeft", "hintRight"] }
// The arrow model points along its local +x; the hint panels lie on a canvas
// with the 1080 x 1920 reference, the tap hint anchored at its bottom-left
// corner so its anchored position is a canvas point.
#include "platform/reflect.h"
#include "store/floor/level_item.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class GameObject;
class Item;
class RectTransform;

// The way the shopper has to move, seen from the shopper: FORWARD and
// BACKWARD along the aisle or to roll a shelf, LEFT into a line and deeper
// in it, RIGHT out of it. Also the index of its hint panel (EMPTY: the tap hint).
enum class DIRECTION : int32_t { EMPTY = 0, FORWARD = 1, BACKWARD = 2, LEFT = 3, RIGHT = 4 };

template <> struct EnumNames<DIRECTION> {
    static constexpr std::array<std::string_view, 5> names{"EMPTY", "FORWARD", "BACKWARD", "LEFT", "RIGHT"};
};

class Tutorial : public Component {
  public:
    static constexpr std::string_view kTypeName = "Tutorial";
    template <class F> static void Reflect(F& f) {
        f.data("arrow", &Tutorial::arrow)
            .data("tutorialUI", &Tutorial::tutorialUI)
            .data("tabletSendButton", &Tutorial::tabletSendButton)
            .data("isGuide", &Tutorial::isGuide)
            .state("rotateTimer", &Tutorial::rotateTimer)
            .state("targetRotation", &Tutorial::targetRotation)
            .state("isDone", &Tutorial::isDone)
            .state("moveDirection", &Tutorial::moveDirection)
            .state("startPosition", &Tutorial::startPosition)
            .state("guideItem", &Tutorial::guideItem)
            .state("currentDir", &Tutorial::currentDir)
            .state("activeTutorialUI", &Tutorial::activeTutorialUI)
            .state("isOnTarget", &Tutorial::isOnTarget)
            .state("isHide", &Tutorial::isHide)
            .state("hideTimer", &Tutorial::hideTimer)
            .state("tapRectTransform", &Tutorial::tapRectTransform)
            .state("resMultiply", &Tutorial::resMultiply)
            .state("isManualShow", &Tutorial::isManualShow)
            .state("manualTarget", &Tutorial::manualTarget);
    }

    // Arrow orientations, Euler degrees in the arrow's parent frame.
    static constexpr glm::vec3 frontAngle{0.0f, -90.0f, 0.0f};
    static constexpr glm::vec3 backAngle{0.0f, -270.0f, 0.0f};
    static constexpr glm::vec3 leftAngle{90.0f, -180.0f, 0.0f};
    static constexpr glm::vec3 rightAngle{90.0f, -180.0f, -180.0f};
    // From the product to the point the tap hint shows.
    static constexpr glm::vec3 offsetTap{0.0f, 0.07f, 0.0f};
    // A direction hint shows this long after each change of direction.
    static constexpr float kHintSeconds = 3.0f;

    // Registers; in guide mode from level 2, else starts the first run's tutorial.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Points the guidance at a task, at the cheapest discounted piece of its rack.
    void SetGuideItem(const LevelItem& levelItem);
    // Ends all guidance: no open task is left.
    void HideTutorial();
    void HideArrow();
    void ShowArrow();
    // Places the tap hint on a user-interface element (the first contact) and
    // pauses the automatic guidance.
    void ManualShow(GameObject* target);
    // Places the tap hint on the tablet's send button.
    void ShowTabletButtonTutorial();
    // Ends the manual tablet hints: the automatic guidance takes over.
    void SetAutoShow();
    // Turns the arrow to `direction` and, with `isActiveUI`, shows its hint.
    void StartRotation(DIRECTION direction, bool isActiveUI);

    // Canvas units per screen pixel of the 1080 x 1920 reference, for a screen of that size.
    static glm::vec2 ResMultiply(float width, float height);

    DIRECTION GetDirection() const { return currentDir; }
    const LevelItem& GetGuideItem() const { return guideItem; }
    GameObject* GetActiveHint() const { return activeTutorialUI.get(); }

    // ---- scene data ----
    Ref<GameObject> arrow;
    std::vector<Ref<GameObject>> tutorialUI; // indexed by DIRECTION
    Ref<GameObject> tabletSendButton;
    // Guide mode; set when created at level 2 or later.
    bool isGuide = false;

  private:
    void CheckDirection();
    void ShowDirectionUI(DIRECTION direction);
    void HideActiveHint();
    void TurnArrow();
    void PlaceTap(const glm::vec3& world);
    void PlaceTapOn(const GameObject& target);
    // The piece the tap hint shows: the cheapest discounted one when the
    // camera sees it within reach, else the nearest such piece of the rack.
    const Item* PieceToTake() const;
    bool IsInReach(const Item& piece) const;
    static glm::vec3 TapPoint(const Item& piece);
    GameObject* Hint(DIRECTION direction) const;

    float rotateTimer = 0.0f;
    glm::vec3 targetRotation{0.0f};
    bool isDone = true;
    glm::vec3 moveDirection{0.0f, 0.0f, 1.0f};
    glm::vec3 startPosition{0.0f};
    LevelItem guideItem;
    DIRECTION currentDir = DIRECTION::EMPTY;
    Ref<GameObject> activeTutorialUI;
    bool isOnTarget = false;
    bool isHide = false;
    float hideTimer = kHintSeconds;
    Ref<RectTransform> tapRectTransform;
    glm::vec2 resMultiply{1.0f};
    bool isManualShow = false;
    // The interface element the manual tap hint stays on while the layout settles.
    Ref<GameObject> manualTarget;
    // The guided rack's pieces, gathered once per task.
    std::vector<Ref<Item>> rackPieces;
};

} // namespace aisle
