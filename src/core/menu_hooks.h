#pragma once
// Where the store, the map, the wardrobe and the core reach the menu
// controllers and the reward flow (src/ui), which sit above them all
// (docs/architecture.md). The menus install these from their registration; a
// hook nobody installed does nothing. Every hook acts on the registry entry
// named with it and is only called while that entry is present (IsPresent,
// core/registry.h), so callers test the entry, then call the hook.
#include "core/core_hooks.h"
#include "core/main_menu_enum.h"
#include "core/play_menu_enum.h"

#include <functional>

namespace aisle {

// MasterUI on Game::masterUI, the store scene's menu controller.
struct StoreMenuHooks {
    std::function<PlayMenuEnum()> getActiveMenu;
    std::function<void(PlayMenuEnum menu)> activeUI;
    std::function<void()> activeWinMenu;
    // The belt has emptied: the won run is booked.
    std::function<void()> activeDiscountMenu;
    // The shopping list was accepted.
    std::function<void()> showButtonPanel;

    static StoreMenuHooks& Get();
};

// MainUI on Game::mainUI, the world map's menu controller.
struct MapMenuHooks {
    // The map's components follow the menu (input and camera only in START,
    // PREPLAY and PLAY, for instance).
    std::function<MainMenuEnum()> getActiveMenu;
    std::function<void(MainMenuEnum menu)> activeUI;
    std::function<void()> activePlayMenu;
    std::function<void()> activeExitBattleMenu;
    // The cover a shop entrance raises before its store loads.
    std::function<void()> activeLoadingMenu;
    // The pre-play camera glide has arrived (or never left).
    std::function<void()> activeAfterCameraPlay;
    std::function<void(bool mode)> setPurchasePanelVisible;
    // Whether the town shows: no opaque panel over it and the camera on it.
    // The passers-by stand still while it does not.
    std::function<bool()> townInSight;

    static MapMenuHooks& Get();
};

// FreeBoxCounter on GamePlay::freeBoxCounter, the map's free box for wins.
struct FreeBoxHooks {
    // FreeBoxCounter::OnWinLevel: a won store run was credited on the map
    // (MapProgress::OnLevelWin).
    std::function<void()> onWinLevel;

    static FreeBoxHooks& Get();
};

// RewardVideoMaster on Game::rewardVideoMaster, the store's rewarded videos.
// (Leaving the store through it is SceneFlowHooks, core/core_hooks.h.)
struct RewardFlowHooks {
    // The budget went negative: offer the money video.
    std::function<void()> showRewardVideoUI;
    // The result was paid: offer the wheel that multiplies it.
    std::function<void()> showRewardVideoWheelUI;

    static RewardFlowHooks& Get();
};

} // namespace aisle
