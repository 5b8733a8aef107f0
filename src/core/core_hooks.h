#pragma once
// Where the game core hands over to behaviour other subsystems own. Each owner
// installs its hook once (from a static initialiser in its own file); a hook
// that nobody installed does nothing, and the core carries on without it.
// Tests swap hooks in and must put the previous ones back.
#include <cstdint>
#include <functional>

namespace aisle {

// The one-time start of the boot scene (InitPlay).
struct BootHooks {
    // The map progress's own first start, MapProgress::DoOnce: it reads
    // MapData.sav unless Game::isWipeSave. Runs right after Game::DoOnce.
    std::function<void()> mapDoOnce;
    // MasterControl::OnInitSDK, called with the service's start-up result when
    // the monetisation service reports that it has started. The boot scene
    // subscribes to that notification itself and forwards it here.
    std::function<void(bool result)> onInitSDK;

    static BootHooks& Get();
};

// Leaving and quitting a store run.
struct SceneFlowHooks {
    // MasterControl::OnGameFinished: the game-finished analytics event.
    std::function<void(bool isWin, int32_t levelNumber)> gameFinished;
    // RewardVideoMaster::ShowInterstitial on Game::rewardVideoMaster: shows the
    // interstitial and loads "WorldMap" once it completes. Only called while
    // the reward flow is registered.
    std::function<void()> showInterstitial;
    // RewardVideoMaster::ShowEmptyUI on Game::rewardVideoMaster: the blank
    // cover panel over a scene change. Only called while it is registered.
    std::function<void(bool mode)> showEmptyUI;

    static SceneFlowHooks& Get();
};

} // namespace aisle
