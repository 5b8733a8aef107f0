#pragma once
// MainUI: the world map's menu controller. It decides which full-screen panel
// is visible and what the camera and the avatar do meanwhile: the start
// screen until the first tap, the pre-play glide to the active district, play,
// the wardrobe, loot room, box shop, leaderboard, battle, free box and
// real-money shop states, and the loading cover before a store loads. It
// registers as Game::mainUI when created, quits on the back key and saves
// when the application is paused or quits.
//
// Scene data, e.g.
//   { "type": "MainUI", "startUI": "start", "playUI": "play", "loadingUI": "loading",
//     "optionsUI": "options", "clothesUI": "wardrobe", "clothesCamera": "wardrobeCam:Camera" }
// Any panel may be left out. A state whose panel the scene lacks is refused
// (logged, the menu stays where it is), so a button of a panel still to come
// cannot leave the player on an empty screen with the avatar's input off.
#include "core/main_menu_enum.h"
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Camera;

class MainUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "MainUI";
    template <class F> static void Reflect(F& f) {
        f.data("startUI", &MainUI::startUI)
            .data("playUI", &MainUI::playUI)
            .data("loadingUI", &MainUI::loadingUI)
            .data("clothesUI", &MainUI::clothesUI)
            .data("lootroomUI", &MainUI::lootroomUI)
            .data("shopUI", &MainUI::shopUI)
            .data("freeBoxUI", &MainUI::freeBoxUI)
            .data("leaderUI", &MainUI::leaderUI)
            .data("optionsUI", &MainUI::optionsUI)
            .data("battleUI", &MainUI::battleUI)
            .data("shopRealUI", &MainUI::shopRealUI)
            .data("purchasePanelUI", &MainUI::purchasePanelUI)
            .data("clothesCamera", &MainUI::clothesCamera)
            .data("lootroomCamera", &MainUI::lootroomCamera)
            .data("battleCamera", &MainUI::battleCamera)
            .state("activeUI", &MainUI::activeUI)
            .state("activeMenu", &MainUI::activeMenu)
            .method("ActiveUI", &MainUI::ActiveUI)
            .method("ActivePrePlayMenu", &MainUI::ActivePrePlayMenu)
            .method("ActivePlayMenu", &MainUI::ActivePlayMenu)
            .method("ActiveClothesMenu", &MainUI::ActiveClothesMenu)
            .method("ActiveShopMenu", &MainUI::ActiveShopMenu)
            .method("ActiveShopRealMenu", &MainUI::ActiveShopRealMenu)
            .method("ActiveFreeBoxMenu", &MainUI::ActiveFreeBoxMenu)
            .method("ActiveLootRoomMenu", &MainUI::ActiveLootRoomMenu)
            .method("ActiveLeaderBoardMenu", &MainUI::ActiveLeaderBoardMenu)
            .method("ActiveBattleMenu", &MainUI::ActiveBattleMenu)
            .method("ActiveExitBattleMenu", &MainUI::ActiveExitBattleMenu)
            .method("ActiveLoadingMenu", &MainUI::ActiveLoadingMenu)
            .method("ActiveAfterCameraPlay", &MainUI::ActiveAfterCameraPlay)
            .method("SetOptionsVisible", &MainUI::SetOptionsVisible)
            .method("SetPurchasePanelVisible", &MainUI::SetPurchasePanelVisible)
            .method("ShowPrivacyPolicy", &MainUI::ShowPrivacyPolicy)
            .method("ExitGame", &MainUI::ExitGame);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A query, so buttons cannot bind it (they bind methods without a result).
    MainMenuEnum GetActiveMenu() const { return activeMenu; }
    // Whether the town is on screen: not under the loading cover or the
    // opaque shops and leaderboard, nor while the camera looks into the
    // wardrobe, the loot room or the battle stage.
    bool TownInSight() const;

    // Switches the menu state: the panel on screen is hidden, the state's
    // entry actions run, then its own panel, if it has one, is shown.
    void ActiveUI(MainMenuEnum menu);

    // Shortcuts for the panels' buttons and the map's components.
    void ActivePrePlayMenu() { ActiveUI(MainMenuEnum::PREPLAY); }
    void ActivePlayMenu();
    void ActiveClothesMenu() { ActiveUI(MainMenuEnum::CLOTHES); }
    void ActiveShopMenu() { ActiveUI(MainMenuEnum::SHOP); }
    void ActiveShopRealMenu() { ActiveUI(MainMenuEnum::SHOPREAL); }
    void ActiveFreeBoxMenu() { ActiveUI(MainMenuEnum::FREEBOX); }
    void ActiveLootRoomMenu() { ActiveUI(MainMenuEnum::LOOTROOM); }
    void ActiveLeaderBoardMenu() { ActiveUI(MainMenuEnum::LEADERBOARD); }
    void ActiveBattleMenu() { ActiveUI(MainMenuEnum::FASHIONBATTLE); }
    // The battle's exit back to the wardrobe: the avatar leaves the battle stand first.
    void ActiveExitBattleMenu();
    // The cover a shop entrance raises before its store loads.
    void ActiveLoadingMenu();
    // The camera has arrived (or never left): play, unless the free box takes the screen.
    void ActiveAfterCameraPlay();

    // The options panel holds the avatar's and shopper's input while open.
    void SetOptionsVisible(bool mode);
    // The real-money shop's purchase cover.
    void SetPurchasePanelVisible(bool mode);
    void ShowPrivacyPolicy();
    void ExitGame();

    // ---- scene data ----
    Ref<GameObject> startUI;
    Ref<GameObject> playUI;
    Ref<GameObject> loadingUI;
    Ref<GameObject> clothesUI;
    Ref<GameObject> lootroomUI;
    Ref<GameObject> shopUI;
    Ref<GameObject> freeBoxUI;
    Ref<GameObject> leaderUI;
    Ref<GameObject> optionsUI;
    Ref<GameObject> battleUI;
    Ref<GameObject> shopRealUI;
    Ref<GameObject> purchasePanelUI;
    // Poses the map camera takes in the wardrobe, loot room and battle views;
    // never rendered themselves.
    Ref<Camera> clothesCamera;
    Ref<Camera> lootroomCamera;
    Ref<Camera> battleCamera;

    // ---- working state ----
    Ref<GameObject> activeUI; // the panel on screen, or none
    MainMenuEnum activeMenu = MainMenuEnum::EMPTY;

  private:
    // The panel field a state shows; null for the states without one
    // (EMPTY, PREPLAY, FREEBOX).
    const Ref<GameObject>* PanelOf(MainMenuEnum menu) const;
    void EnterPrePlay();
    // The map camera takes a placeholder's pose and field of view.
    static void TakeCameraPose(const Ref<Camera>& placeholder, float fieldOfView);
};

} // namespace aisle
