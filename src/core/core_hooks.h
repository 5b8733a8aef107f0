#pragma once
// Where the game core hands over to behaviour other subsystems own. The core
// sits below every subsystem (docs/architecture.md), so it cannot name their
// classes; each owner installs its hook once from its own library's
// registration. A hook that nobody installed does nothing, and the core
// carries on without it. Tests swap hooks in and must put the previous ones
// back. The menus' hooks are in core/menu_hooks.h.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace aisle {

class Item;
class Transform;

// Calls a hook when it is installed; an absent hook does nothing.
template <class Hook, class... Args> void CallHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// The one-time start of the boot scene (InitPlay).
struct BootHooks {
    // The map progress's own first start, MapProgress::DoOnce: it reads
    // MapData.sav unless Game::isWipeSave. Runs right after Game::DoOnce.
    std::function<void()> mapDoOnce;
    // The wardrobe's files Game::DoOnce reads with Data.sav, before any scene
    // may save: LootBoxSave::Load (LootBoxes.sav).
    std::function<void()> wardrobeDoOnce;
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

// The world map's state the core reads. Installed by the map (src/map).
struct MapHooks {
    // The play count of the shop being played (MapProgress::playShopSave),
    // or none when no shop record is being played.
    std::function<std::optional<int32_t>()> playShopPlayCount;

    static MapHooks& Get();
};

// The store scene's state the core reads. Installed by the store floor.
struct StoreHooks {
    // CategoryPath::LevelID of GamePlay::categoryPath, the current store's
    // index. Only called while that entry is present.
    std::function<int32_t()> levelId;

    static StoreHooks& Get();
};

// The wardrobe's part of a store run. Installed by the wardrobe.
struct WardrobeHooks {
    // EasterEggs::FoundEgg on GamePlay::easterEggs: the shopper tapped an egg.
    // Only called while that entry is present.
    std::function<void(Item& egg)> foundEgg;
    // ClothesLibrary::SyncClothesSave on GamePlay::clothesLibrary: the worn
    // outfit into the library's in-memory save, before a shop entrance of the
    // map loads its store. Only called while that entry is present.
    std::function<void()> syncClothesSave;
    // ClothesLibrary::wardrobePoint on GamePlay::clothesLibrary and
    // FashionBattle::playerPoint on GamePlay::fashionBattle: where the map
    // avatar's model stands in the wardrobe and battle views; null for a
    // scene without that stand. Only called while the entry is present.
    std::function<Transform*()> wardrobePoint;
    std::function<Transform*()> battlePlayerPoint;

    static WardrobeHooks& Get();
};

// The cohort configuration. Installed by the menus (src/ui), which keep the
// one table of tuned parameters: it reaches BuyList, Player, GuideButton,
// WinButton, BattlePanel, FreeBoxCounter and ShopRealControl, all of which
// sit above the bridge that calls it.
struct CohortHooks {
    // MasterControl::InitAB: sets the defaults, then the named cohort's
    // changes; none means the service assigned no cohort.
    std::function<void(const std::optional<std::string>& cohort)> apply;

    static CohortHooks& Get();
};

} // namespace aisle
