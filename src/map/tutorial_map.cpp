/*
 * Walks a tap marker along a row of world points, moving on each time the avatar comes near the
 * current one. A countdown that runs only while the map is in play ends in one check of the player
 * level; from then on each fixed step tests the current point. Start has to come first, since it
 * works out the factors SetTapPoint scales by.
 */
#include "map/tutorial_map.h"

#include "core/canvas_units.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/player_avatar.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

#include <glm/geometric.hpp>

namespace aisle {

namespace {
// A missing menu or an unset hook counts as not in play, so the countdown holds instead of
// failing.
bool MapInPlay() {
    const auto& hook = MapMenuHooks::Get().getActiveMenu;
    return IsPresent(Game::mainUI) && hook && hook() == MainMenuEnum::PLAY;
}

} // namespace

void TutorialMap::Start() {
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    aspect = width / height;
    resMultiply = CanvasUnitsPerPixel(tapRectTransform.get());
    // Shown only once the tutorial has a point to show.
    if (RectTransform* marker = tapRectTransform.get(); marker && currentPointID < 0)
        marker->gameObject().SetActive(false);
}

void TutorialMap::FixedUpdate() {
    if (isInit) {
        CheckPoint();
        return;
    }
    if (!MapInPlay()) return;
    // Time spent in another menu does not count: 2 s at 0.02 s a step is about 100 steps in play.
    startTimer -= Time::fixedDeltaTime;
    if (startTimer <= 0.0f) InitTutorial();
}

void TutorialMap::InitTutorial() {
    if (GamePlay::level != 2) {
        gameObject().SetActive(false);
        return;
    }
    ShowNextPoint();
    isInit = true;
}

void TutorialMap::ShowNextPoint() {
    // The cast to int matters for an empty list: the bound becomes -1 instead of wrapping, so the
    // tutorial ends at once. With two points the index goes -1, 0, 1, and the next call ends it.
    if (currentPointID < static_cast<int>(tutorialPoints.size()) - 1) {
        ++currentPointID;
        if (RectTransform* marker = tapRectTransform.get()) marker->gameObject().SetActive(true);
        if (const Transform* point = tutorialPoints[static_cast<size_t>(currentPointID)].get())
            SetTapPoint(point->position());
        return;
    }
    if (RectTransform* marker = tapRectTransform.get()) marker->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void TutorialMap::CheckPoint() {
    if (currentPointID < 0 || currentPointID >= static_cast<int>(tutorialPoints.size())) return;
    const Transform* point = tutorialPoints[static_cast<size_t>(currentPointID)].get();
    if (!point) { // a point the scene lost leads nowhere: on to the next
        ShowNextPoint();
        return;
    }
    if (IsPresent(GamePlay::playerAvatar) &&
        glm::distance(GamePlay::playerAvatar->transform().position(), point->position()) < kReachDistance) {
        ShowNextPoint();
        return;
    }
    SetTapPoint(point->position()); // it follows the camera
}

void TutorialMap::SetTapPoint(const glm::vec3& transPos) {
    RectTransform* marker = tapRectTransform.get();
    if (!marker || !IsPresent(GamePlay::cam)) return;
    // The offset is added in world space, before projection, so its size on screen varies with the
    // camera's distance.
    const glm::vec3 screen = GamePlay::cam->WorldToScreenPoint(transPos + offsetTap);
    marker->anchoredPosition = {screen.x * resMultiply.x, screen.y * resMultiply.y};
}

} // namespace aisle
