/*
 * Keeps a rewarded-video button over the active lock zone and turns a rewarded video into one unit
 * of that zone's progress. Each fixed step takes one of three paths: shown, it follows the zone;
 * hidden without a video, it counts down to the next poll; hidden with one, it shows itself if
 * still wanted. A press hides it and hands over to the reward callback, which may show it again.
 */
#include "map/win_button.h"

#include "core/canvas_units.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "ui/bridge/master_control.h"

#include <algorithm>

namespace aisle {

void WinButton::Awake() {
    GamePlay::winButton = this;
}

void WinButton::Start() {
    if (!isUse || GamePlay::level < 2) {
        gameObject().SetActive(false);
        return;
    }
    Hide();
    const float width = static_cast<float>(std::max(Screen::width(), 1));
    const float height = static_cast<float>(std::max(Screen::height(), 1));
    aspect = width / height;
    resMultiply = CanvasUnitsPerPixel(rectTransform.get());
}

void WinButton::FixedUpdate() {
    if (!isUse) return;
    if (isShow) {
        if (!targetZone && IsPresent(GamePlay::mapProgress))
            targetZone = GamePlay::mapProgress->FindActiveZone();
        if (LockZone* zone = targetZone.get()) {
            SetPoint(zone->transform());
            if (zone->isReadyToUnlock) {
                // Without this the last branch would bring the button back on a later step;
                // SetReadyShow sets the flag again.
                isNeedShow = false;
                Hide();
            }
            if (zone->isUnlocked) targetZone = nullptr;
        }
    } else if (!isAdsAvailable) {
        if (timer > 0.0f) {
            timer -= Time::fixedDeltaTime;
        } else {
            timer = kPollSeconds;
            // A yes is kept, and polling stops, until a video ends.
            isAdsAvailable = MasterControl::IsVideoAvailable();
        }
    } else if (isNeedShow) {
        Show();
    }
}

void WinButton::OnPressWinButton() {
    Hide();
    if (!targetZone) {
        Debug::Log("No LockZone!");
        return;
    }
    // The event is shared, so this drops every listener on it. Without it a second press would add
    // a second handler, and one video would count twice.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool isRewarded) { OnRewardVideoEnd(isRewarded); });
    MasterControl::ShowRewardedVideo();
}

void WinButton::OnRewardVideoEnd(bool isRewarded) {
    // Cleared with or without a reward, so once hidden the button has to poll again before it
    // returns.
    isAdsAvailable = false;
    LockZone* zone = targetZone.get();
    if (!zone) return;
    if (isRewarded) {
        zone->IncreaseValue(1);
        // Paid for with a video: kept at the next save, win or not.
        MapProgress::isNeedSave = true;
    }
    // Tested after the increase, so a step that completes the zone leaves the button hidden.
    if (!zone->isReadyToUnlock && MasterControl::IsVideoAvailable()) Show();
}

void WinButton::SetReadyShow() {
    targetZone = nullptr;
    isNeedShow = true;
    Show();
}

void WinButton::Show() {
    isShow = true;
    // Placed over its zone before it shows, so it never flashes in the
    // screen's corner for the step until the next placement (or stays there
    // while a menu holds the game still).
    LockZone* zone = targetZone.get();
    // This lookup only places the button; targetZone stays empty until the next fixed step fills
    // it.
    if (!zone && IsPresent(GamePlay::mapProgress)) zone = GamePlay::mapProgress->FindActiveZone();
    if (zone) SetPoint(zone->transform());
    if (RectTransform* rect = rectTransform.get()) rect->gameObject().SetActive(true);
}

void WinButton::Hide() {
    isShow = false;
    if (RectTransform* rect = rectTransform.get()) rect->gameObject().SetActive(false);
}

void WinButton::SetPoint(const Transform& transPos) {
    RectTransform* rect = rectTransform.get();
    Camera* cam = IsPresent(GamePlay::cam) ? GamePlay::cam.get() : Camera::main();
    if (!rect || !cam) return;
    const glm::vec3 screen = cam->WorldToScreenPoint(transPos.position() + offsetTap);
    rect->anchoredPosition = glm::vec2(screen.x * resMultiply.x, screen.y * resMultiply.y);
}

} // namespace aisle
