// The shopper's creation, its state entries and the per-step state machine.
#include "store/shopper/player.h"

#include "core/game.h"
#include "core/game_play.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/quality.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/cashier.h"
#include "store/floor/category_path.h"
#include "store/floor/checkout.h"
#include "store/floor/item_vault.h"
#include "store/floor/rack_holder.h"
#include "store/shopper/buy_list.h"

#include <cmath>
#include <limits>
#include <vector>

namespace aisle {

namespace {

constexpr float kSwipeShareOfWidth = 0.05f;
constexpr int kFrameRate = 60;
constexpr float kStoreShadowDistance = 20.0f;
// How far one swipe in a line walks deeper or back.
constexpr float kLineStep = 1.0f;
// Back in the aisle once the body is this close to the waypoint's z.
constexpr float kLineExitDistance = 0.75f;
constexpr float kRollRayLength = 2.5f;
constexpr float kNormalCheckoutInterval = 1.0f; // shrinks at twice the step: about 0.5 s
constexpr glm::vec3 kFaceAisle{0, 90, 0};
constexpr glm::vec3 kFaceLine{0, 0, 0};
constexpr glm::vec3 kFaceCashBox{0, 180, 0};

// The scene's main camera. A camera inside the shopper's own rig is not
// enabled yet while the shopper is being created, so it is looked for there too.
Camera* FindMainCamera(const GameObject& self) {
    if (Camera* main = Camera::main()) return main;
    std::vector<Camera*> own;
    self.GetComponentsInChildren(own);
    for (Camera* c : own)
        if (c->isMain && c->enabled()) return c;
    return nullptr;
}

} // namespace

void Player::Awake() {
    Random::InitState(Clock::Seed());
    Game::DoOnce();
    // Indoors nothing casts a shadow from farther than the aisle ahead.
    QualitySettings::SetShadowDistance(kStoreShadowDistance);
    deltaTouch = kSwipeShareOfWidth * static_cast<float>(Screen::width());

    GamePlay::player = this;
    cam = FindMainCamera(gameObject());
    GamePlay::cam = cam.get();
    if (!cam) Debug::LogWarning("Player: no main camera");
    Application::SetTargetFrameRate(kFrameRate);

    if (Transform* rig = cameraRoot.get()) {
        baseCameraPosition = rig->localPosition();
        cameraPosition = baseCameraPosition;
    } else {
        Debug::LogWarning("Player: no camera root");
    }
    if (!isHandActive) {
        if (Hand* h = hand.get()) h->gameObject().SetActive(false);
    }
}

void Player::Start() {
    if (GamePlay::level > 1) GamePlay::isTutorial = false;
    if (!GamePlay::categoryPath.get()) Debug::LogWarning("Player: no CategoryPath in the scene");
}

void Player::FixedUpdate() {
    CheckState();
}

void Player::ConvertPointToPosition(const glm::vec3& pointPos) {
    targetPosition = {pointPos.x - 1.0f, transform().position().y, pointPos.z + 0.3f};
}

void Player::TargetCurrentWaypoint() {
    if (CategoryPath* path = GamePlay::categoryPath.get())
        ConvertPointToPosition(path->GetCurrentPoint());
    else
        targetPosition = transform().position();
}

void Player::SetTabletVisible(bool visible) {
    if (TabletRoot* tablet = tabletRoot.get()) tablet->SetVisible(visible);
}

void Player::SetState(WAYSTATE n_state) {
    if (n_state == wayState) return;
    rotateTimer = 0.0f;
    rotateCameraTimer = 0.0f;
    switch (n_state) {
    case WAYSTATE::START:
    case WAYSTATE::TOTABLET:
        break;
    case WAYSTATE::TABLET:
        if (TabletRoot* tablet = tabletRoot.get()) tablet->ViewToPlayer();
        break;
    case WAYSTATE::TOCATEGORY:
        SetTabletVisible(true);
        TargetCurrentWaypoint();
        cameraPosition = baseCameraPosition;
        targetRotation = kFaceAisle;
        cameraRotation.y = 0.0f;
        moveID = 0;
        break;
    case WAYSTATE::CATEGORY:
        SetTabletVisible(true);
        break;
    case WAYSTATE::TOLINE:
        SetTabletVisible(false);
        targetRotation = kFaceLine;
        cameraRotation.y = 75.0f;
        TargetCurrentWaypoint();
        targetPosition.z += 1.2f;
        cameraPosition = baseCameraPosition + glm::vec3(-1.25f, 0.0f, 1.2f);
        moveID = 0;
        break;
    case WAYSTATE::LINE:
        SetTabletVisible(true);
        break;
    case WAYSTATE::TOCHECKOUTPOINT:
        for (const Ref<GameObject>& border : borders)
            if (GameObject* go = border.get()) go->SetActive(false);
        // The walk starts from its first phase. Every walking state leaves
        // moveID at 0, but the Q shortcut can also come from the cash box,
        // where it is left at 1 and would skip aiming at the current waypoint.
        moveID = 0;
        break;
    case WAYSTATE::TOCASHBOX:
        SetTabletVisible(false);
        targetRotation = kFaceCashBox;
        targetPosition.z -= 1.5f;
        cameraPosition = baseCameraPosition + glm::vec3(-1.5f, 0.0f, -0.5f);
        cameraRotation.y = 15.0f;
        moveID = 0;
        break;
    case WAYSTATE::CASHBOX:
        TakeNearestCheckout();
        break;
    }
    wayState = n_state;
}

void Player::CheckState() {
    switch (wayState) {
    case WAYSTATE::START:
        if (touch == TOUCH::CLICK) SetState(WAYSTATE::TABLET);
        break;
    case WAYSTATE::TOTABLET:
    case WAYSTATE::TABLET: // the messenger sets off the walk when the list is accepted
        break;
    case WAYSTATE::TOCATEGORY:
        StepToCategory();
        break;
    case WAYSTATE::CATEGORY:
        StepCategory();
        break;
    case WAYSTATE::TOLINE:
        StepToLine();
        break;
    case WAYSTATE::LINE:
        StepLine();
        break;
    case WAYSTATE::TOCHECKOUTPOINT:
        StepToCheckoutPoint();
        break;
    case WAYSTATE::TOCASHBOX:
        StepToCashBox();
        break;
    case WAYSTATE::CASHBOX:
        StepCashBox();
        break;
    }
    // Each classified touch acts in one step at most.
    touch = TOUCH::EMPTY;
}

void Player::StepToCategory() {
    // A swipe along the aisle made during the walk is carried out on arrival.
    if (touch == TOUCH::FORWARD || touch == TOUCH::BACKWARD) postTouch = touch;
    const bool cameraArrived = CameraMoveTo(cameraPosition, 6.0f);
    const bool bodyArrived = MoveTo(targetPosition, 6.0f * moveSpeedMultiply);
    RotateCameraTo(cameraRotation, 1.5f);
    RotateTo(targetRotation, 1.5f);
    if (cameraArrived && bodyArrived) {
        RotateTo(targetRotation, 1.5f, true);
        RotateCameraTo(cameraRotation, 1.5f, true);
        SetState(WAYSTATE::CATEGORY);
    }
}

void Player::StepCategory() {
    TOUCH current = touch;
    if (postTouch != TOUCH::EMPTY) {
        current = postTouch;
        postTouch = TOUCH::EMPTY;
    }
    CategoryPath* path = GamePlay::categoryPath.get();
    glm::vec3 point{0.0f};
    switch (current) {
    case TOUCH::FORWARD:
        if (path && path->GetPrevPoint(point)) {
            ConvertPointToPosition(point);
            SetState(WAYSTATE::TOCATEGORY);
        }
        break;
    case TOUCH::BACKWARD: // never past the last open waypoint
        if (path && path->GetNextPoint(point)) {
            ConvertPointToPosition(point);
            SetState(WAYSTATE::TOCATEGORY);
        }
        break;
    case TOUCH::RIGHT:
        SetState(WAYSTATE::TOLINE);
        break;
    default: // LEFT changes nothing, at a cash box too
        break;
    }
}

void Player::StepToLine() {
    RotateTo(targetRotation, 1.0f);
    const bool bodyArrived = MoveTo(targetPosition, 2.0f * lineMoveSpeedMultiply);
    RotateCameraTo(cameraRotation, 1.0f);
    const bool cameraArrived = CameraMoveTo(cameraPosition, 4.0f);
    // The turns are not forced: they stop where they are.
    if (bodyArrived && cameraArrived) SetState(WAYSTATE::LINE);
}

void Player::StepLine() {
    CategoryPath* path = GamePlay::categoryPath.get();
    if (touch == TOUCH::RIGHT) {
        // Deeper only while the line's last rack lies more than a step beyond.
        if (path && path->GetCurrentLastZ() > targetPosition.z + kLineStep) targetPosition.z += kLineStep;
    } else if (touch == TOUCH::LEFT) {
        targetPosition.z -= kLineStep;
    }
    MoveTo(targetPosition, 3.0f * lineMoveSpeedMultiply);
    const float aisleZ = path ? path->GetCurrentPoint().z : targetPosition.z;
    if (std::abs(transform().position().z - aisleZ) < kLineExitDistance) SetState(WAYSTATE::TOCATEGORY);

    if (touch == TOUCH::TAP)
        CheckItemTap();
    else if (touch == TOUCH::FORWARD || touch == TOUCH::BACKWARD)
        RollRackInFront(touch == TOUCH::FORWARD);
}

void Player::RollRackInFront(bool isNext) {
    if (RackHolder* holder = GamePlay::rackHolder.get())
        holder->RollClosestRack(transform().position(), isNext);
    Camera* camera = cam.get();
    if (!camera) return;
    if (Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, kRollRayLength)) {
        if (Hand* h = hand.get()) h->StartAnimationRoll(hit.point);
    }
}

void Player::StepToCheckoutPoint() {
    if (moveID == 0) {
        TargetCurrentWaypoint();
        moveID = 1;
    }
    if (moveID == 1 && MoveTo(targetPosition, 4.0f)) {
        targetRotation = kFaceAisle;
        cameraRotation.y = 0.0f;
        cameraPosition = baseCameraPosition;
        moveID = 2;
    }
    if (moveID == 2) {
        const bool turned = RotateTo(targetRotation, 1.5f);
        const bool cameraTurned = RotateCameraTo(cameraRotation, 1.0f);
        const bool cameraArrived = CameraMoveTo(cameraPosition, 3.0f);
        if (turned && cameraTurned && cameraArrived) {
            moveID = 3;
            glm::vec3 point = transform().position();
            if (CategoryPath* path = GamePlay::categoryPath.get()) {
                path->GetCheckoutPoint(point);
                ConvertPointToPosition(point);
            }
        }
    }
    if (moveID == 3 && MoveTo(targetPosition, 4.0f)) SetState(WAYSTATE::TOCASHBOX);
}

void Player::StepToCashBox() {
    if (moveID == 0 && RotateTo(targetRotation, 1.5f)) moveID = 1;
    if (moveID == 1) {
        const bool bodyArrived = MoveTo(targetPosition, 3.0f);
        const bool cameraTurned = RotateCameraTo(cameraRotation, 1.0f);
        const bool cameraArrived = CameraMoveTo(cameraPosition, 2.0f);
        if (bodyArrived && cameraTurned && cameraArrived) SetState(WAYSTATE::CASHBOX);
    }
}

void Player::StepCashBox() {
    const BuyList* list = GamePlay::buyList.get();
    const bool isListDone = list && list->IsAllDone();
    if (!isListDone && !isWrongItemCheckout) {
        // Reached through the shortcut with products still to find: back to the aisle.
        if (touch == TOUCH::FORWARD) SetState(WAYSTATE::TOCATEGORY);
        return;
    }
    if (!isCashierWork) {
        if (Cashier* cashier = GamePlay::cashier.get()) cashier->StartPlay();
        isCashierWork = true;
    }
    if (checkoutTimer > 0.0f) {
        checkoutTimer -= 2.0f * Time::fixedDeltaTime;
        return;
    }
    const Checkout* checkout = GamePlay::checkout.get();
    checkoutTimer = checkout && checkout->IsFastCheckout() ? 0.0f : kNormalCheckoutInterval;
    if (ItemVault* vault = GamePlay::itemVault.get()) vault->SetItemToCheckout();
}

void Player::TakeNearestCheckout() {
    std::vector<Checkout*> checkouts;
    Scene::FindObjectsOfType(checkouts);
    const glm::vec3 here = transform().position();
    Checkout* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Checkout* c : checkouts) {
        const float d = glm::distance(c->transform().position(), here);
        if (d < best) { // ties keep the first found
            best = d;
            nearest = c;
        }
    }
    if (nearest) GamePlay::checkout = nearest;
}

} // namespace aisle
