#pragma once
// The shopper of a store scene. It does not walk freely: a way-state machine
// moves it on rails along the aisle, into the side lines of racks and to the
// cash box, each move and turn advancing on the fixed step. Every rendered
// frame it classifies the primary pointer into one TOUCH, which the next
// fixed step consumes.
#include "core/touch.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/reflect.h"
#include "store/floor/hand.h"
#include "store/shopper/tablet_root.h"
#include "store/shopper/way_state.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class Player : public Component {
  public:
    static constexpr std::string_view kTypeName = "Player";
    template <class F> static void Reflect(F& f) {
        f.data("borders", &Player::borders)
            .data("isWrongItemCheckout", &Player::isWrongItemCheckout)
            .data("tabletRoot", &Player::tabletRoot)
            .data("cameraRoot", &Player::cameraRoot)
            .data("hand", &Player::hand)
            .data("isHandActive", &Player::isHandActive)
            .data("discountItemFX", &Player::discountItemFX)
            .state("cam", &Player::cam)
            .state("wayState", &Player::wayState)
            .state("rotateTimer", &Player::rotateTimer)
            .state("rotateCameraTimer", &Player::rotateCameraTimer)
            .state("targetPosition", &Player::targetPosition)
            .state("targetRotation", &Player::targetRotation)
            .state("cameraRotation", &Player::cameraRotation)
            .state("cameraPosition", &Player::cameraPosition)
            .state("baseCameraPosition", &Player::baseCameraPosition)
            .state("touch", &Player::touch)
            .state("postTouch", &Player::postTouch)
            .state("mousePos", &Player::mousePos)
            .state("lastMousePos", &Player::lastMousePos)
            .state("moveID", &Player::moveID)
            .state("isInputDone", &Player::isInputDone)
            .state("checkoutTimer", &Player::checkoutTimer)
            .state("deltaTouch", &Player::deltaTouch)
            .state("isCashierWork", &Player::isCashierWork)
            .state("isTouchOnUI", &Player::isTouchOnUI);
    }

    // Scale the aisle walk and the line walk; raised by the monetisation
    // bridge once its service has started.
    static inline float moveSpeedMultiply = 1.0f;
    static inline float lineMoveSpeedMultiply = 1.0f;

    // ---- scene data ----
    std::vector<Ref<GameObject>> borders; // deactivated when the shopper heads for the checkout
    bool isWrongItemCheckout = false;     // unload the cart at the cash box even with an incomplete list
    Ref<TabletRoot> tabletRoot;
    Ref<Transform> cameraRoot; // the camera rig, a child of the shopper
    Ref<Hand> hand;
    bool isHandActive = false; // when false the hand object is hidden at creation
    Template discountItemFX;   // spawned on a discounted product when it is taken

    void Awake() override;
    void Start() override;
    void FixedUpdate() override; // the state step
    void Update() override;      // the input step

    // Enters a state with its entry actions; nothing happens if it is the current one.
    void SetState(WAYSTATE n_state);
    WAYSTATE GetState() const { return wayState; }

    // A waypoint as a walking target: beside it, at the body's own height.
    void ConvertPointToPosition(const glm::vec3& pointPos);

    // The four animation operations, one call per fixed step by the state in
    // charge; each returns true once arrived.
    bool MoveTo(const glm::vec3& target, float speed);
    bool CameraMoveTo(const glm::vec3& target, float speed);
    bool RotateTo(const glm::vec3& target, float speed, bool isForce = false);
    bool RotateCameraTo(const glm::vec3& target, float speed, bool isForce = false);

    // Classifies this frame's pointer (and the Q shortcut to the checkout).
    void CheckInput();
    void ClearInput() { touch = TOUCH::EMPTY; }

    // The tap on a product in front of a rack; built with the product-taking work.
    void CheckItemTap();

  private:
    void CheckState();
    void StepToCategory();
    void StepCategory();
    void StepToLine();
    void StepLine();
    void StepToCheckoutPoint();
    void StepToCashBox();
    void StepCashBox();
    void RollRackInFront(bool isNext);
    void TakeNearestCheckout();
    void SetTabletVisible(bool visible);
    // The current waypoint as the walking target (the body's own place without a path).
    void TargetCurrentWaypoint();

    Ref<Camera> cam;
    WAYSTATE wayState = WAYSTATE::START;
    float rotateTimer = 0.0f;
    float rotateCameraTimer = 0.0f;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 targetRotation{0.0f}; // Euler degrees
    glm::vec3 cameraRotation{0.0f}; // Euler degrees; only y is ever set
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 baseCameraPosition{0.0f};
    TOUCH touch = TOUCH::EMPTY;
    TOUCH postTouch = TOUCH::EMPTY;
    glm::vec3 mousePos{0.0f};
    glm::vec3 lastMousePos{0.0f};
    int32_t moveID = 0;
    bool isInputDone = false;
    RaycastHit hit;
    float checkoutTimer = 0.0f;
    float deltaTouch = 0.0f;
    bool isCashierWork = false;
    bool isTouchOnUI = false;
};

} // namespace aisle
