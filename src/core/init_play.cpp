#include "core/init_play.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "platform/log.h"
#include "platform/monetisation.h"
#include "platform/scene.h"

namespace aisle {

void InitPlay::Start() {
    Game::DoOnce();
    if (auto& mapDoOnce = BootHooks::Get().mapDoOnce) mapDoOnce();
    // The hook is looked up when the service reports, not now, so its owner
    // may install it at any time before.
    Monetisation().AddInitializedListener([](bool result) {
        if (auto& onInitSDK = BootHooks::Get().onInitSDK) onInitSDK(result);
    });
}

void InitPlay::FixedUpdate() {
    if (isLoaded) return;
    if (frameCount >= kStepsBeforeLoad) {
        isLoaded = true;
        if (GamePlay::level == GamePlay::kFirstLevel) {
            GamePlay::LoadFirstLevel();
        } else if (!Scene::Exists(GamePlay::kWorldMap)) {
            // A returning player of a build without the world map plays the first store again.
            Debug::LogWarning(std::string(GamePlay::kWorldMap) + " is not in this build; opening " +
                              GamePlay::LevelNames[0]);
            GamePlay::LoadFirstLevel();
        } else {
            GamePlay::LoadWorldMap();
        }
        return;
    }
    ++frameCount;
}

} // namespace aisle
