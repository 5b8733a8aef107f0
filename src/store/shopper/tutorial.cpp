#include "store/shopper/tutorial.h"

#include "core/canvas_units.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "store/floor/item.h"
#include "store/floor/rack.h"
#include "store/floor/shelf_short.h"
#include "store/shopper/player.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace aisle {

namespace {

// In the aisle a rack this far ahead along x is the next category's.
constexpr float kAisleReach = 3.0f;
// A rack more than this far across is in another line.
constexpr float kLineReach = 3.0f;
// In a line the camera stands 1.2 deeper than the shopper and looks across
// at the racks, so what it sees lies about this much deeper than the shopper.
constexpr float kLineViewDepth = 1.1f;
// The shopper is at the rack while its view is within this of the rack's
// centre: half the line's step each way, so a walk in steps always stops
// in the window rather than stepping over it.
constexpr float kAtRackHalfWidth = 0.5f;
constexpr float kBobSpeed = 10.0f;
constexpr float kBobHeight = 0.04f;
constexpr float kTurnRate = 2.0f;
// A tap reaches this far from the camera.
constexpr float kTapReach = 2.5f;
// The bottom of the screen is covered by the banner; the hand hangs to the
// right of and below the point it shows, so that point keeps clear of the
// right edge.
constexpr float kCoveredBottomShare = 0.12f;
constexpr float kHandRoomRightShare = 0.78f;

} // namespace

glm::vec2 Tutorial::ResMultiply(float width, float height) {
    return ReferenceUnitsPerPixel(width, height);
}

void Tutorial::Awake() {
    GamePlay::tutorial = this;
    if (GamePlay::level > 1) {
        GamePlay::isTutorial = false;
        isGuide = true;
        HideArrow();
        return;
    }
    GamePlay::isTutorial = true;
    if (!tutorialUI.empty() && tutorialUI[0]) tapRectTransform = tutorialUI[0]->GetComponent<RectTransform>();
    resMultiply = CanvasUnitsPerPixel(tapRectTransform.get());
    // Every hint waits for its step.
    for (const Ref<GameObject>& hint : tutorialUI)
        if (hint) hint->SetActive(false);
}

void Tutorial::Start() {
    if (arrow) startPosition = arrow->transform().localPosition();
    moveDirection = {0.0f, 0.0f, 1.0f};
}

void Tutorial::FixedUpdate() {
    if (isManualShow) {
        // The contact rows and the chat are laid out after they are made:
        // the hand follows its element until the layout has settled.
        if (GameObject* target = manualTarget.get()) PlaceTapOn(*target);
        return;
    }
    TurnArrow();
    if (arrow) {
        arrow->transform().SetLocalPosition(
            startPosition + moveDirection * (std::sin(kBobSpeed * Time::time()) * kBobHeight));
    }
    CheckDirection();
    if (isHide) return;
    if (isOnTarget) {
        const Item* piece = PieceToTake();
        if (!piece) {
            if (GameObject* tap = Hint(DIRECTION::EMPTY)) tap->SetActive(false);
            return;
        }
        if (!isGuide) PlaceTap(TapPoint(*piece));
        return;
    }
    hideTimer -= Time::fixedDeltaTime;
    if (hideTimer <= 0.0f) {
        HideActiveHint();
        isHide = true;
    }
}

void Tutorial::TurnArrow() {
    if (isDone || !arrow) return;
    Transform& t = arrow->transform();
    const glm::quat target = Transform::EulerToQuat(targetRotation);
    if (rotateTimer < 1.0f) {
        rotateTimer += kTurnRate * Time::fixedDeltaTime;
        t.SetLocalRotation(glm::normalize(glm::lerp(t.localRotation(), target, std::min(rotateTimer, 1.0f))));
    } else {
        t.SetLocalRotation(target);
        isDone = true;
    }
}

void Tutorial::CheckDirection() {
    const Rack* rack = guideItem.rack.get();
    if (!rack) return;
    isOnTarget = false;
    const Player* shopper = IsPresent(GamePlay::player) ? GamePlay::player.get() : nullptr;
    if (!shopper) return;
    const glm::vec3 here = transform().position();
    const glm::vec3 at = rack->transform().position();
    switch (shopper->GetState()) {
    case WAYSTATE::CATEGORY:
        if (at.x < here.x)
            StartRotation(DIRECTION::BACKWARD, true);
        else if (here.x < at.x - kAisleReach)
            StartRotation(DIRECTION::FORWARD, true);
        else
            StartRotation(DIRECTION::LEFT, true);
        break;
    case WAYSTATE::LINE: {
        const float view = here.z + kLineViewDepth;
        if (at.z + kAtRackHalfWidth < view || std::abs(at.x - here.x) > kLineReach) {
            StartRotation(DIRECTION::RIGHT, true);
        } else if (view < at.z - kAtRackHalfWidth) {
            StartRotation(DIRECTION::LEFT, true);
        } else {
            const ShelfShort* shelf = rack->GetDiscountShelf();
            const int roll = shelf ? shelf->GetNeedDirectionToRoll(guideItem.item.get()) : 0;
            if (roll < 0) {
                ShowDirectionUI(DIRECTION::FORWARD);
            } else if (roll > 0) {
                ShowDirectionUI(DIRECTION::BACKWARD);
            } else {
                isOnTarget = true;
                ShowDirectionUI(DIRECTION::EMPTY);
            }
            StartRotation(DIRECTION::FORWARD, false);
        }
        break;
    }
    default:
        break;
    }
}

void Tutorial::StartRotation(DIRECTION direction, bool isActiveUI) {
    if (direction == currentDir) return;
    currentDir = direction;
    isDone = false;
    rotateTimer = 0.0f;
    moveDirection = {0.0f, 0.0f, 1.0f};
    if (isActiveUI) ShowDirectionUI(direction);
    switch (direction) {
    case DIRECTION::FORWARD:
        targetRotation = frontAngle;
        break;
    case DIRECTION::BACKWARD:
        targetRotation = backAngle;
        break;
    case DIRECTION::LEFT:
        targetRotation = leftAngle;
        moveDirection = {1.0f, 0.0f, 0.0f};
        break;
    case DIRECTION::RIGHT:
        targetRotation = rightAngle;
        moveDirection = {1.0f, 0.0f, 0.0f};
        break;
    case DIRECTION::EMPTY:
        break;
    }
}

GameObject* Tutorial::Hint(DIRECTION direction) const {
    const size_t index = static_cast<size_t>(direction);
    return index < tutorialUI.size() ? tutorialUI[index].get() : nullptr;
}

void Tutorial::ShowDirectionUI(DIRECTION direction) {
    if (isGuide) return;
    GameObject* next = Hint(isOnTarget ? DIRECTION::EMPTY : direction);
    if (activeTutorialUI && activeTutorialUI.get() == next) return;
    HideActiveHint();
    activeTutorialUI = next;
    isHide = false;
    hideTimer = kHintSeconds;
    if (next) next->SetActive(true);
}

void Tutorial::HideActiveHint() {
    if (GameObject* shown = activeTutorialUI.get()) shown->SetActive(false);
}

void Tutorial::SetGuideItem(const LevelItem& levelItem) {
    guideItem = levelItem;
    rackPieces.clear();
    if (const Rack* rack = levelItem.rack.get()) {
        std::vector<Item*> all;
        Scene::FindObjectsOfType(all);
        for (Item* piece : all) {
            const ShelfShort* on = piece->shelf.get();
            if (!on || piece->inCart) continue;
            for (const Ref<ShelfShort>& shelf : rack->shelves)
                if (shelf.get() == on) rackPieces.emplace_back(piece);
        }
    }
    // The guide points at the piece a player would take: the cheapest on the discount shelf.
    if (const Rack* rack = levelItem.rack.get())
        if (Item* piece = rack->GetDiscountItemOnShelf()) guideItem.item = piece;
    if (isGuide) ShowArrow();
}

void Tutorial::HideTutorial() {
    HideActiveHint();
    if (GameObject* tap = Hint(DIRECTION::EMPTY)) tap->SetActive(false);
    HideArrow();
    gameObject().SetActive(false);
}

void Tutorial::HideArrow() {
    if (arrow) arrow->SetActive(false);
}

void Tutorial::ShowArrow() {
    if (arrow) arrow->SetActive(true);
}

void Tutorial::ManualShow(GameObject* target) {
    isManualShow = true;
    // The arrow has no way to show while the tablet is being read.
    HideArrow();
    manualTarget = target;
    if (!target) return;
    GameObject* tap = Hint(DIRECTION::EMPTY);
    if (!tap) return;
    // The tap hint takes over from whatever hint was shown.
    if (activeTutorialUI.get() != tap) HideActiveHint();
    activeTutorialUI = tap;
    PlaceTapOn(*target);
    tap->SetActive(true);
}

void Tutorial::ShowTabletButtonTutorial() {
    if (tabletSendButton) ManualShow(tabletSendButton.get());
}

void Tutorial::SetAutoShow() {
    isManualShow = false;
    ShowArrow();
    manualTarget = nullptr;
    if (GameObject* tap = Hint(DIRECTION::EMPTY)) tap->SetActive(false);
}

glm::vec3 Tutorial::TapPoint(const Item& piece) {
    // The offset counts from where the piece stands on its shelf: a piece's
    // own origin is lifted to its middle, which would put the hand above a small one.
    return piece.transform().position() - piece.positionOffset + offsetTap;
}

bool Tutorial::IsInReach(const Item& piece) const {
    const Camera* cam = IsPresent(GamePlay::cam) ? GamePlay::cam.get() : Camera::main();
    if (!cam || piece.inCart || piece.isTouched) return false;
    const glm::vec3 at = TapPoint(piece);
    const glm::vec3 screen = cam->WorldToScreenPoint(at);
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return screen.z > 0.0f && glm::distance(at, cam->transform().position()) < kTapReach &&
           screen.x >= 0.0f && screen.x <= kHandRoomRightShare * width &&
           screen.y >= kCoveredBottomShare * height && screen.y <= height;
}

const Item* Tutorial::PieceToTake() const {
    const Rack* rack = guideItem.rack.get();
    const Item* discounted = rack ? rack->GetDiscountItemOnShelf() : nullptr;
    if (discounted && IsInReach(*discounted)) return discounted;
    // A discount shelf the camera cannot see (the lowest one, in a line) would
    // leave the hand pointing off the screen: the piece in reach nearest the
    // middle of the view serves.
    const Camera* cam = IsPresent(GamePlay::cam) ? GamePlay::cam.get() : Camera::main();
    if (!cam) return discounted;
    const glm::vec2 middle{0.5f * static_cast<float>(Screen::width()),
                           0.5f * static_cast<float>(Screen::height())};
    const Item* nearest = nullptr;
    float best = 0.0f;
    for (const Ref<Item>& entry : rackPieces) {
        const Item* piece = entry.get();
        if (!piece || !piece->gameObject().activeInHierarchy() || !IsInReach(*piece)) continue;
        const glm::vec3 screen = cam->WorldToScreenPoint(piece->transform().position());
        const float d = glm::distance(glm::vec2(screen), middle);
        if (!nearest || d < best) {
            best = d;
            nearest = piece;
        }
    }
    return nearest ? nearest : discounted;
}

void Tutorial::PlaceTap(const glm::vec3& world) {
    RectTransform* tap = tapRectTransform.get();
    Camera* cam = IsPresent(GamePlay::cam) ? GamePlay::cam.get() : Camera::main();
    if (!tap || !cam) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(world);
    tap->anchoredPosition = {screen.x * resMultiply.x, screen.y * resMultiply.y};
}

void Tutorial::PlaceTapOn(const GameObject& target) {
    // An interface element shows where its rectangle is; anything else where the camera sees it.
    if (const RectTransform* rect = target.GetComponent<RectTransform>()) {
        RectTransform* tap = tapRectTransform.get();
        if (!tap) return;
        const Rect onScreen = rect->ScreenRect();
        tap->anchoredPosition = {(onScreen.x + onScreen.width * 0.5f) * resMultiply.x,
                                 (onScreen.y + onScreen.height * 0.5f) * resMultiply.y};
        return;
    }
    PlaceTap(target.transform().position());
}

} // namespace aisle
