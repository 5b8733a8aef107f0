#include "store/shopper/tablet_root.h"

#include "core/game_play.h"
#include "core/motion.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/time.h"
#include "store/shopper/messenger.h"

#include <glm/geometric.hpp>
#include <string>

namespace aisle {

namespace {
constexpr float kPortraitAspect = 0.5625f; // 9:16, the screen the holder's place was set for
constexpr float kArrivalDistance = 0.05f;
constexpr float kMoveSpeed = 2.0f;
constexpr float kTurnRate = 7.0f;
// Where the tablet is held up for reading, from its idle place low on the
// left (the scene's holder at -0.13, -0.23, 0.86): centred in the view, near
// enough to read the chat.
constexpr glm::vec3 kViewOffset{0.13f, 0.2f, -0.41f};
constexpr glm::vec3 kHideOffset{1.0f, 0.0f, 0.0f};
} // namespace

void TabletRoot::Awake() {
    // The shopper, created before its rig, has already found the main camera
    // when it is not enabled yet.
    Camera* main = Camera::main();
    if (!main) main = GamePlay::cam.get();
    cam = main;
    if (main)
        baseCameraRotation = main->transform().rotation();
    else
        Debug::LogWarning("TabletRoot: no main camera");

    const int width = Screen::width();
    const int height = Screen::height();
    if (width > 0 && height > 0) {
        aspectMultiply = static_cast<float>(width) / static_cast<float>(height) / kPortraitAspect;
    } else {
        Debug::LogWarning("TabletRoot: screen of " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels; kept the portrait place");
    }
    // Wider screens push the holder further out to the side.
    glm::vec3 place = transform().localPosition();
    place.x *= aspectMultiply;
    transform().SetLocalPosition(place);
}

void TabletRoot::Start() {
    baseRotation = transform().localRotation();
    basePosition = transform().localPosition();
    hidePosition = basePosition - kHideOffset;
    targetPosition = basePosition;
    targetRotation = baseRotation;
}

void TabletRoot::ViewToPlayer() {
    targetRotation = baseCameraRotation;
    targetPosition = basePosition + glm::vec3(kViewOffset.x * aspectMultiply, kViewOffset.y, kViewOffset.z);
    tabletRootState = TABLETROOT::VIEW;
    isDone = false;
}

void TabletRoot::SetVisible(bool visible) {
    if (visible && !isFinished) {
        targetPosition = basePosition;
        tabletRootState = TABLETROOT::IDLE;
    } else {
        targetPosition = hidePosition;
        tabletRootState = TABLETROOT::HIDE;
    }
    targetRotation = baseRotation;
    isDone = false;
}

void TabletRoot::FixedUpdate() {
    if (isDone) return;
    Transform& t = transform();
    if (glm::distance(t.localPosition(), targetPosition) > kArrivalDistance) {
        t.SetLocalPosition(MoveTowards(t.localPosition(), targetPosition, kMoveSpeed * Time::fixedDeltaTime));
        t.SetLocalRotation(glm::slerp(t.localRotation(), targetRotation, kTurnRate * Time::fixedDeltaTime));
        return;
    }
    if (tabletRootState == TABLETROOT::VIEW && GamePlay::isTutorial) {
        if (Messenger* messenger = GamePlay::messenger.get()) messenger->ShowMessageTutorial();
    }
    t.SetLocalRotation(targetRotation);
    t.SetLocalPosition(targetPosition);
    isDone = true;
}

} // namespace aisle
