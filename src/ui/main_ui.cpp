/*
 * Switches the map between its menu states, with one state and at most one state panel current at
 * a time. ActiveUI hides the old panel, records the new state, runs its entry actions on the
 * camera, the avatar and the pause flag, and shows the new panel. A tap on the start screen leads
 * to pre-play, which either glides the camera to the active district or goes straight on to the
 * free box or to play. The options and purchase panels are toggled outside this state machine.
 */
#include "ui/main_ui.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/custom_input.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "map/player_avatar.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/object.h"
#include "ui/bridge/master_control.h"
#include "ui/free_box_counter.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/fashion_battle.h"

#include <string>

namespace aisle {

namespace {

constexpr float kPlayFieldOfView = 20.0f;
constexpr float kViewFieldOfView = 60.0f; // wardrobe, loot room and battle
// How long the pre-play camera holds over the active district after gliding there.
constexpr float kZoneHoldSeconds = 1.75f;

std::string NameOf(MainMenuEnum menu) {
    return std::string(EnumNames<MainMenuEnum>::names[static_cast<size_t>(menu)]);
}

void SetVisible(const Ref<GameObject>& panel, bool visible) {
    if (GameObject* go = panel.get()) go->SetActive(visible);
}

PlayerAvatar* Avatar() {
    return IsPresent(GamePlay::playerAvatar) ? GamePlay::playerAvatar.get() : nullptr;
}

// The states that are nothing but their full-screen panel and take the
// avatar's input away while it shows.
bool IsFeaturePanel(MainMenuEnum menu) {
    // The free box state is left out because its screens belong to the free box counter: it has no
    // panel here that could be missing, and the town still counts as in sight behind it.
    switch (menu) {
    case MainMenuEnum::CLOTHES:
    case MainMenuEnum::LOOTROOM:
    case MainMenuEnum::SHOP:
    case MainMenuEnum::LEADERBOARD:
    case MainMenuEnum::FASHIONBATTLE:
    case MainMenuEnum::SHOPREAL:
        return true;
    default:
        return false;
    }
}

// Whether the free box counter takes the screen with its counter or gift.
bool FreeBoxTakesScreen() {
    return IsPresent(GamePlay::freeBoxCounter) && GamePlay::freeBoxCounter->InitFreeBoxScreen();
}

} // namespace

void MainUI::Awake() {
    Game::mainUI = this;
    Game::isPause = true;
    // The placeholders only lend their pose; none of them may become the
    // main camera of the map.
    for (const Ref<Camera>* placeholder : {&clothesCamera, &lootroomCamera, &battleCamera})
        if (Camera* cam = placeholder->get()) cam->gameObject().SetActive(false);
}

void MainUI::Start() {
    Game::isNelvarFinish = false;
    for (const Ref<GameObject>* panel :
         {&startUI, &playUI, &loadingUI, &clothesUI, &lootroomUI, &shopUI, &freeBoxUI, &leaderUI, &optionsUI,
          &battleUI, &shopRealUI, &purchasePanelUI})
        SetVisible(*panel, false);
    Game::isPause = true;
    // Set by hand instead of through ActiveUI, since there is no earlier state to leave; activeUI
    // must still be filled in, or the first ActiveUI would not hide the start panel.
    activeUI = startUI;
    activeMenu = MainMenuEnum::START;
    SetVisible(startUI, true);
}

// Null means that the state has no panel by design; a pointer to an empty Ref means that this
// scene supplies none. ActiveUI dereferences the result for every state IsFeaturePanel accepts, so
// a state added there needs a case here too.
const Ref<GameObject>* MainUI::PanelOf(MainMenuEnum menu) const {
    switch (menu) {
    case MainMenuEnum::START:
        return &startUI;
    case MainMenuEnum::PLAY:
        return &playUI;
    case MainMenuEnum::LOADING:
        return &loadingUI;
    case MainMenuEnum::CLOTHES:
        return &clothesUI;
    case MainMenuEnum::LOOTROOM:
        return &lootroomUI;
    case MainMenuEnum::SHOP:
        return &shopUI;
    case MainMenuEnum::LEADERBOARD:
        return &leaderUI;
    case MainMenuEnum::FASHIONBATTLE:
        return &battleUI;
    case MainMenuEnum::SHOPREAL:
        return &shopRealUI;
    case MainMenuEnum::EMPTY:
    case MainMenuEnum::PREPLAY:
    case MainMenuEnum::FREEBOX:
        break;
    }
    return nullptr;
}

void MainUI::ActiveUI(MainMenuEnum menu) {
    const Ref<GameObject>* own = PanelOf(menu);
    // Refused before anything changes, so the old panel stays up. Going on would hide it and take
    // the avatar's input with no new panel to show.
    if (IsFeaturePanel(menu) && !own->get()) {
        Debug::LogWarning("No panel for " + NameOf(menu) + " on this map; the menu stays in " +
                          NameOf(activeMenu));
        return;
    }
    SetVisible(activeUI, false);
    activeMenu = menu;
    // The panel is taken before the entry actions: pre-play may go on to
    // play within them, and then play's panel is the one to show.
    activeUI = own ? *own : Ref<GameObject>();

    PlayerAvatar* avatar = Avatar();
    switch (menu) {
    case MainMenuEnum::PREPLAY:
        EnterPrePlay();
        break;
    case MainMenuEnum::PLAY:
        Game::isPause = false;
        // Undoes the wider view that the wardrobe, loot room and battle set on the same camera.
        if (IsPresent(GamePlay::cam)) GamePlay::cam->fieldOfView = kPlayFieldOfView;
        if (avatar) {
            avatar->OnCameraPlayPosition();
            avatar->OnWardrobeViewLost();
        }
        break;
    case MainMenuEnum::LOADING:
        Game::isPause = false;
        break;
    case MainMenuEnum::CLOTHES:
        if (avatar) {
            avatar->OnLostFocusUI();
            avatar->OnWardrobeView();
        }
        if (IsPresent(GamePlay::clothesLibrary)) GamePlay::clothesLibrary->ShowCurrentCategory();
        TakeCameraPose(clothesCamera, kViewFieldOfView);
        break;
    case MainMenuEnum::LOOTROOM:
        if (avatar) avatar->OnLostFocusUI();
        TakeCameraPose(lootroomCamera, kViewFieldOfView);
        break;
    case MainMenuEnum::SHOP:
    case MainMenuEnum::FREEBOX:
    case MainMenuEnum::SHOPREAL:
        if (avatar) avatar->OnLostFocusUI();
        break;
    case MainMenuEnum::LEADERBOARD:
        if (avatar) {
            avatar->OnLostFocusUI();
            avatar->OnWardrobeViewLost();
        }
        break;
    case MainMenuEnum::FASHIONBATTLE:
        if (avatar) {
            avatar->OnLostFocusUI();
            avatar->OnWardrobeViewLost();
            avatar->OnBattleView();
        }
        TakeCameraPose(battleCamera, kViewFieldOfView);
        if (IsPresent(GamePlay::fashionBattle)) GamePlay::fashionBattle->Restart();
        break;
    case MainMenuEnum::EMPTY:
    case MainMenuEnum::START:
        break;
    }

    // Shows activeUI and not `own`, because a nested call may have replaced it. After pre-play has
    // moved on to play, this shows play's panel a second time, which changes nothing; for pre-play
    // itself or the free box the Ref is empty and nothing is shown.
    SetVisible(activeUI, true);
}

bool MainUI::TownInSight() const {
    // The full-screen panels and the loading screen cover the whole town.
    return activeMenu != MainMenuEnum::LOADING && !IsFeaturePanel(activeMenu);
}

// The level decides how much happens: level 1 sends no start event and has no glide, level 2 sends
// the event only, and from level 3 on the camera also glides if there is both an active zone and
// an avatar.
void MainUI::EnterPrePlay() {
    // Level 1 reported its start when the first store's play began.
    if (GamePlay::level > 1) MasterControl::OnGameStarted(GamePlay::level);
    Game::isPause = false;
    LockZone* zone = nullptr;
    if (GamePlay::level > 2 && IsPresent(GamePlay::mapProgress))
        zone = GamePlay::mapProgress->FindActiveZone();
    PlayerAvatar* avatar = Avatar();
    if (zone && avatar) {
        // The slider fills from zero once the camera is over the district.
        zone->SetZeroProgress();
        // The callback outlives this function, so it holds a Ref and checks it before use instead
        // of keeping the raw pointer.
        Ref<LockZone> target(zone);
        avatar->SetCameraShiftTarget(zone->transform(), kZoneHoldSeconds, [target] {
            if (LockZone* z = target.get()) z->StartShowProgress();
        });
    } else {
        ActiveAfterCameraPlay();
    }
    MapProgress::OnMoneyUpdateEvent.Invoke();
}

// Without a map camera nothing happens; without a placeholder only the field of view changes and
// the camera stays where it is.
void MainUI::TakeCameraPose(const Ref<Camera>& placeholder, float fieldOfView) {
    if (!IsPresent(GamePlay::cam)) return;
    Camera& cam = *GamePlay::cam;
    cam.fieldOfView = fieldOfView;
    if (const Camera* pose = placeholder.get()) {
        cam.transform().SetPosition(pose->transform().position());
        cam.transform().SetRotation(pose->transform().rotation());
    }
}

// The video check comes first because asking the counter uses up its one answer for this visit.
// When the counter accepts, it has already switched to the free box state itself, so going on to
// play here would replace its state at once.
void MainUI::ActiveAfterCameraPlay() {
    Game::isPause = false;
    // Without a video to offer the free box counter is not asked at all.
    if (MasterControl::IsVideoAvailable() && FreeBoxTakesScreen()) return;
    ActiveUI(MainMenuEnum::PLAY);
}

void MainUI::ActivePlayMenu() {
    Game::isPause = false;
    ActiveUI(MainMenuEnum::PLAY);
}

void MainUI::ActiveExitBattleMenu() {
    // The battle view is ended first, because entering the wardrobe state puts the avatar into the
    // wardrobe view.
    if (PlayerAvatar* avatar = Avatar()) avatar->OnBattleViewLost();
    ActiveUI(MainMenuEnum::CLOTHES);
}

void MainUI::ActiveLoadingMenu() {
    Game::isPause = false;
    ActiveUI(MainMenuEnum::LOADING);
}

// Blocks input through its own flag and leaves activeMenu and isPause alone, so closing the
// options returns to whatever state lies beneath.
void MainUI::SetOptionsVisible(bool mode) {
    Game::isPauseInput = mode;
    SetVisible(optionsUI, mode);
}

void MainUI::SetPurchasePanelVisible(bool mode) {
    SetVisible(purchasePanelUI, mode);
}

void MainUI::ShowPrivacyPolicy() {
    MasterControl::ShowGDPRSettings();
}

void MainUI::ExitGame() {
    Game::ExitGame();
}

void MainUI::Update() {
    if (activeMenu == MainMenuEnum::START && CustomInput::touch == TOUCH::TAP) {
        // The tap is cleared before the switch so that it is not read again as input once the
        // start screen is gone.
        CustomInput::ClearInput();
        ActiveUI(MainMenuEnum::PREPLAY);
        MapProgress::OnMoneyUpdateEvent.Invoke();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) Game::ExitGame();
}

// The flag is ignored, so the data is saved on resuming as well as on pausing.
void MainUI::OnApplicationPause(bool /*paused*/) {
    Game::SaveData(false);
}

void MainUI::OnApplicationQuit() {
    Game::SaveData(false);
}

} // namespace aisle
