/*
 * Makes the menu code reachable from layers that do not include its headers. RegisterUiTypes is
 * the entry point: it registers the component types, then static fields under string names, then
 * fills the hook tables. The controller hooks look up Game::mainUI or Game::masterUI at the moment
 * of the call, so installing them needs no controller, and one created by a later scene is picked
 * up without installing again. A call through them does need the matching controller to exist.
 */
#include "ui/register_types.h"

#include "core/core_hooks.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/type_registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/achievement_manager.h"
#include "ui/button_checker.h"
#include "ui/button_group.h"
#include "ui/cohort_config.h"
#include "ui/free_box_counter.h"
#include "ui/main_ui.h"
#include "ui/master_ui.h"
#include "ui/menu_switch.h"
#include "ui/money_text_updater.h"
#include "ui/purchase_master.h"
#include "ui/restore_purchase_ui.h"
#include "ui/reward_complete_ui.h"
#include "ui/reward_video_master.h"
#include "ui/reward_video_ui.h"
#include "ui/reward_video_wheel.h"
#include "ui/shop_real.h"
#include "ui/shop_real_control.h"
#include "ui/shop_real_ledger.h"

namespace aisle {

namespace {

// The strings are separate from the C++ identifiers, so renaming a member leaves its registered
// name unchanged.
void RegisterUiHolders() {
    // This holder spans two classes: one field lives in RewardVideoMaster, the other in
    // RewardVideoWheel.
    RegisterStaticHolder("RewardVideo", [](StaticHolderFields& f) {
        f.field("isBannerShowed", &RewardVideoMaster::isBannerShowed)
            .field("isSeeAds", &RewardVideoWheel::isSeeAds);
    });
    RegisterStaticHolder("FreeBoxCounter", [](StaticHolderFields& f) {
        f.field("showGifts", &FreeBoxCounter::showGifts)
            .field("winLevelCount", &FreeBoxCounter::winLevelCount)
            .field("giftLevel", &FreeBoxCounter::giftLevel);
    });
    RegisterStaticHolder("ShopRealControl", [](StaticHolderFields& f) {
        f.field("isFreeFirstSibling", &ShopRealControl::isFreeFirstSibling);
    });
    // PurchaseMaster indexes purchaseID with the number of its PURCASETYPE, so the table's order
    // has to follow that enum.
    RegisterStaticHolder("ShopReal", [](StaticHolderFields& f) {
        f.field("isAvailable", &ShopReal::isAvailable)
            .field("applicationId", &ShopReal::applicationId)
            .field("purchaseID", &ShopReal::purchaseID);
    });
    RegisterStaticHolder("AchievementManager", [](StaticHolderFields& f) {
        f.field("achievements", &AchievementManager::achievements);
    });
    RegisterStaticHolder("ShopRealLedger", [](StaticHolderFields& f) {
        f.field("isLoaded", &ShopRealLedger::isLoaded)
            .field("grantedIds", &ShopRealLedger::grantedIds)
            .field("pendingId", &ShopRealLedger::pendingId)
            .field("pendingWallet", &ShopRealLedger::pendingWallet);
    });
}

// The map's components, the floor and the core sit below the menus and
// follow or switch the two menu controllers through these.
void InstallMenuHooks() {
    MapMenuHooks& map = MapMenuHooks::Get();
    map.getActiveMenu = [] { return Game::mainUI->GetActiveMenu(); };
    map.activeUI = [](MainMenuEnum menu) { Game::mainUI->ActiveUI(menu); };
    map.activePlayMenu = [] { Game::mainUI->ActivePlayMenu(); };
    map.activeExitBattleMenu = [] { Game::mainUI->ActiveExitBattleMenu(); };
    map.activeLoadingMenu = [] { Game::mainUI->ActiveLoadingMenu(); };
    map.activeAfterCameraPlay = [] { Game::mainUI->ActiveAfterCameraPlay(); };
    map.setPurchasePanelVisible = [](bool mode) { Game::mainUI->SetPurchasePanelVisible(mode); };
    map.townInSight = [] { return Game::mainUI->TownInSight(); };

    // The map's progress credits a win to the counter without naming it.
    FreeBoxHooks::Get().onWinLevel = [] { GamePlay::freeBoxCounter->OnWinLevel(); };

    StoreMenuHooks& store = StoreMenuHooks::Get();
    store.getActiveMenu = [] { return Game::masterUI->GetActiveMenu(); };
    store.activeUI = [](PlayMenuEnum menu) { Game::masterUI->ActiveUI(menu); };
    // Pauses and shows the win panel but books nothing; the win is booked on entering DISCOUNT.
    store.activeWinMenu = [] { Game::masterUI->ActiveWinMenu(); };
    // Not the same as activeUI(DISCOUNT): both book the win, but this one also sets Game::isPause
    // and stops the cashier. Each entry books again, so a run at level 3 moves to 4 on the first
    // call and would move to 5 on a second.
    store.activeDiscountMenu = [] { Game::masterUI->ActiveDiscountMenu(); };
    store.showButtonPanel = [] { Game::masterUI->ShowButtonPanel(); };
}

} // namespace

void RegisterUiTypes() {
    RegisterType<AchievementManager>();
    RegisterType<AchievementView>();
    RegisterType<ButtonChecker>();
    RegisterType<ButtonGroup>();
    RegisterType<FreeBoxCounter>();
    RegisterType<MainUI>();
    RegisterType<MasterUI>();
    RegisterType<MenuSwitch>();
    RegisterType<MoneyTextUpdater>();
    RegisterType<PurchaseMaster>();
    RegisterType<RestorePurchaseUI>();
    RegisterType<RewardCompleteUI>();
    RegisterType<RewardVideoMaster>();
    RegisterType<RewardVideoUI>();
    RegisterType<RewardVideoWheel>();
    RegisterType<ShopReal>();
    RegisterType<ShopRealControl>();

    RegisterUiHolders();
    // Stores callbacks without running them, so no menu has to be on screen yet.
    InstallMenuHooks();
    InstallRewardFlowHooks();
    // The bridge reaches the cohort's table of parameters through the core.
    CohortHooks::Get().apply = &ApplyCohortConfig;
}

} // namespace aisle
