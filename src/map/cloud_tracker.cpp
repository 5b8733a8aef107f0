/*
 * Keeps a cloud at a fixed offset from its target and destroys it once its play time is used up.
 * Start measures the offset that FixedUpdate applies, and the static isShowed makes later clouds
 * go at once.
 */
#include "map/cloud_tracker.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aisle {

namespace {

// The cloud counts down only while the player can play, not behind a menu.
bool MapInPlay() {
    const auto& hook = MapMenuHooks::Get().getActiveMenu;
    // An unset hook counts as not in play, so the timer waits.
    return IsPresent(Game::mainUI) && hook && hook() == MainMenuEnum::PLAY;
}

} // namespace

void CloudTracker::Start() {
    if (const GameObject* target = trackObject.get())
        offset = transform().position() - target->transform().position();
    if (GamePlay::level > kLastLevel || isShowed) Scene::Destroy(&gameObject());
}

void CloudTracker::FixedUpdate() {
    if (const GameObject* target = trackObject.get())
        transform().SetPosition(target->transform().position() + offset);
    // Placed after the move, so the cloud still follows its target while a menu stops the
    // countdown.
    if (!MapInPlay()) return;
    timer -= Time::fixedDeltaTime;
    if (timer <= 0.0f) {
        isShowed = true;
        Scene::Destroy(&gameObject());
    }
}

} // namespace aisle
