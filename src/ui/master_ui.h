#pragma once
// MasterUI: the store scene's menu controller. It decides which full-screen
// panel is visible, books a won run when the discount menu opens, starts the
// run on the first press, quits on the back key and saves when the
// application is paused or quits. It registers as Game::masterUI when
// created, so the floor's components switch the menu through it.
//
// Scene data, e.g.
//   { "type": "MasterUI", "startUI": "start", "playUI": "play", "winUI": "win",
//     "discountUI": "discount", "failUI": "fail", "loadingUI": "loading",
//     "buttonsPanel": "buttons", "optionsUI": "options" }
// Any panel may be left out; the controller skips it.
#include "core/play_menu_enum.h"
#include "platform/reflect.h"

#include <string>
#include <string_view>

namespace aisle {

class MasterUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "MasterUI";
    template <class F> static void Reflect(F& f) {
        f.data("startUI", &MasterUI::startUI)
            .data("playUI", &MasterUI::playUI)
            .data("winUI", &MasterUI::winUI)
            .data("discountUI", &MasterUI::discountUI)
            .data("failUI", &MasterUI::failUI)
            .data("loadingUI", &MasterUI::loadingUI)
            .data("buttonsPanel", &MasterUI::buttonsPanel)
            .data("optionsUI", &MasterUI::optionsUI)
            .state("activeUI", &MasterUI::activeUI)
            .state("activeMenu", &MasterUI::activeMenu)
            .method("ActiveUI", &MasterUI::ActiveUI)
            .method("ActivePlayMenu", &MasterUI::ActivePlayMenu)
            .method("ActiveDiscountMenu", &MasterUI::ActiveDiscountMenu)
            .method("ActiveWinFailMenu", &MasterUI::ActiveWinFailMenu)
            .method("ActiveWinMenu", &MasterUI::ActiveWinMenu)
            .method("ActiveLoseMenu", &MasterUI::ActiveLoseMenu)
            .method("Lose", &MasterUI::Lose)
            .method("ActiveBuyUpgradeMenu", &MasterUI::ActiveBuyUpgradeMenu)
            .method("ActiveLoadingMenu", &MasterUI::ActiveLoadingMenu)
            .method("ShowButtonPanel", &MasterUI::ShowButtonPanel)
            .method("SetOptionsVisible", &MasterUI::SetOptionsVisible)
            .method("ShowPrivacyPolicy", &MasterUI::ShowPrivacyPolicy)
            .method("RestorePurchace", &MasterUI::RestorePurchace)
            .method("LoadScene", &MasterUI::LoadScene)
            .method("LoadCurrentLevel", &MasterUI::LoadCurrentLevel)
            .method("LoadWorldMap", &MasterUI::LoadWorldMap)
            .method("ExitGame", &MasterUI::ExitGame);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A query, so buttons cannot bind it (they bind methods without a result).
    PlayMenuEnum GetActiveMenu() const { return activeMenu; }

    // Switches the menu state: the panel of the new state replaces the one on
    // screen; states without a panel of their own keep it.
    void ActiveUI(PlayMenuEnum menu);

    // Shortcuts for the panels' buttons and the floor. Each first sets or
    // clears Game::isPause.
    void ActivePlayMenu();
    // The belt has emptied: the won run is booked and the cashier rests.
    void ActiveDiscountMenu();
    void ActiveWinFailMenu() { ActiveWinMenu(); }
    void ActiveWinMenu();
    void ActiveLoseMenu();
    void Lose() { ActiveLoseMenu(); }
    void ActiveBuyUpgradeMenu();
    void ActiveLoadingMenu();

    // Shown when the shopping list is accepted.
    void ShowButtonPanel();
    // The options panel holds the shopper's input while it is open.
    void SetOptionsVisible(bool mode);
    void ShowPrivacyPolicy();
    // The restore button opens the service's privacy settings as well.
    void RestorePurchace();
    // Saves what is dirty, then replaces the scene.
    void LoadScene(const std::string& levelName);
    // Leaves the finished run for the map, through an interstitial when due.
    void LoadCurrentLevel();
    void LoadWorldMap();
    void ExitGame();

    // ---- scene data ----
    Ref<GameObject> startUI;
    Ref<GameObject> playUI;
    Ref<GameObject> winUI;
    Ref<GameObject> discountUI;
    Ref<GameObject> failUI;
    Ref<GameObject> loadingUI;
    Ref<GameObject> buttonsPanel;
    Ref<GameObject> optionsUI;

    // ---- working state ----
    Ref<GameObject> activeUI; // the panel on screen, or none
    PlayMenuEnum activeMenu = PlayMenuEnum::EMPTY;

  private:
    // The panel a state shows; none for the states that keep the one on screen.
    const Ref<GameObject>* PanelOf(PlayMenuEnum menu) const;
    void BookWin();
};

} // namespace aisle
