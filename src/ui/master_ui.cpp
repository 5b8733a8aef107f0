#include "ui/master_ui.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/saturating.h"
#include "map/map_progress.h"
#include "platform/input.h"
#include "platform/object.h"
#include "store/floor/cashier.h"
#include "ui/bridge/master_control.h"

namespace aisle {

namespace {

void SetVisible(const Ref<GameObject>& panel, bool visible) {
    if (GameObject* go = panel.get()) go->SetActive(visible);
}

} // namespace

void MasterUI::Awake() {
    Game::masterUI = this;
    Game::isPause = true;
}

void MasterUI::Start() {
    Game::isNelvarFinish = false;
    for (const Ref<GameObject>* panel :
         {&startUI, &winUI, &failUI, &discountUI, &loadingUI, &optionsUI, &buttonsPanel})
        SetVisible(*panel, false);
    // The run is played on the play panel; the start panel covers it until the first press.
    SetVisible(playUI, true);
    Game::isPause = true;
    activeUI = startUI;
    activeMenu = PlayMenuEnum::START;
    SetVisible(startUI, true);
    MasterControl::OnGameInteractable();
}

const Ref<GameObject>* MasterUI::PanelOf(PlayMenuEnum menu) const {
    switch (menu) {
    case PlayMenuEnum::START:
        return &startUI;
    case PlayMenuEnum::PLAY:
        return &playUI;
    case PlayMenuEnum::WIN:
        return &winUI;
    case PlayMenuEnum::FAIL:
        return &failUI;
    case PlayMenuEnum::DISCOUNT:
        return &discountUI;
    case PlayMenuEnum::LOADING:
        return &loadingUI;
    case PlayMenuEnum::EMPTY:
    case PlayMenuEnum::ENDLEVEL:
    case PlayMenuEnum::UPGRADE:
    case PlayMenuEnum::LOSE:
    case PlayMenuEnum::BUYUPGRADE:
        break;
    }
    return nullptr;
}

void MasterUI::ActiveUI(PlayMenuEnum menu) {
    const Ref<GameObject>* own = PanelOf(menu);
    const Ref<GameObject> next = own ? *own : activeUI;
    // A panel that stays is left alone rather than hidden and shown again,
    // which would restart whatever its components run when enabled.
    if (next.get() != activeUI.get()) SetVisible(activeUI, false);
    activeMenu = menu;

    if (menu == PlayMenuEnum::PLAY) {
        Game::isPause = false;
        // Later runs report their start when the map leaves its start screen.
        if (GamePlay::level == 1) MasterControl::OnGameStarted(1);
    } else if (menu == PlayMenuEnum::DISCOUNT) {
        BookWin();
    }

    activeUI = next;
    SetVisible(activeUI, true);
}

void MasterUI::BookWin() {
    MapProgress::SetShopWin();
    Game::isNelvarFinish = true;
    MasterControl::OnGameFinished(true, GamePlay::level);
    GamePlay::level = SaturatingAdd(GamePlay::level, 1, kMaxProgress, GamePlay::kFirstLevel);
    Game::isNeedSave = true;
}

void MasterUI::ActivePlayMenu() {
    Game::isPause = false;
    ActiveUI(PlayMenuEnum::PLAY);
}

void MasterUI::ActiveDiscountMenu() {
    Game::isPause = true;
    ActiveUI(PlayMenuEnum::DISCOUNT);
    if (IsPresent(GamePlay::cashier)) GamePlay::cashier->StopPlay();
}

void MasterUI::ActiveWinMenu() {
    Game::isPause = true;
    ActiveUI(PlayMenuEnum::WIN);
}

void MasterUI::ActiveLoseMenu() {
    Game::isPause = true;
    ActiveUI(PlayMenuEnum::LOSE);
}

void MasterUI::ActiveBuyUpgradeMenu() {
    Game::isPause = true;
    ActiveUI(PlayMenuEnum::BUYUPGRADE);
}

void MasterUI::ActiveLoadingMenu() {
    Game::isPause = false;
    ActiveUI(PlayMenuEnum::LOADING);
}

void MasterUI::ShowButtonPanel() {
    SetVisible(buttonsPanel, true);
}

void MasterUI::SetOptionsVisible(bool mode) {
    Game::isPauseInput = mode;
    SetVisible(optionsUI, mode);
}

void MasterUI::ShowPrivacyPolicy() {
    MasterControl::ShowGDPRSettings();
}

void MasterUI::RestorePurchace() {
    MasterControl::ShowGDPRSettings();
}

void MasterUI::LoadScene(const std::string& levelName) {
    Game::SaveData(false);
    Game::LoadLevel(levelName);
}

// Leaving the store saves first, as any scene change from a menu does: the
// run's win, its pay-out and a bonus are in memory only until then.
void MasterUI::LoadCurrentLevel() {
    Game::SaveData(false);
    GamePlay::LoadCurrentLevel();
}

void MasterUI::LoadWorldMap() {
    Game::SaveData(false);
    ActiveUI(PlayMenuEnum::LOADING);
    GamePlay::LoadWorldMap();
}

void MasterUI::ExitGame() {
    Game::ExitGame();
}

void MasterUI::Update() {
    if (activeMenu == PlayMenuEnum::START && Input::GetMouseButtonDown(0)) ActiveUI(PlayMenuEnum::PLAY);
    if (Input::GetKeyDown(KeyCode::Escape)) Game::ExitGame();
}

void MasterUI::OnApplicationPause(bool /*paused*/) {
    Game::SaveData(false);
}

void MasterUI::OnApplicationQuit() {
    // A system quit past the start screen loses the run, as the back key does.
    if (activeMenu != PlayMenuEnum::START) MasterControl::OnGameFinished(false, GamePlay::level);
    Game::SaveData(false);
}

} // namespace aisle
