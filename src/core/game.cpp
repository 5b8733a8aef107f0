#include "core/game.h"

#include "core/core_hooks.h"
#include "core/data_file.h"
#include "core/easter_eggs_file.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "core/save_registry.h"
#include "core/sound_file.h"
#include "platform/application.h"
#include "platform/scene.h"

namespace aisle {

void Game::DoOnce() {
    if (isDoOnce) return;
    // Nothing is heard until a menu lets the sound in.
    AudioListener::SetPause(true);
    isDoOnce = true;
    LoadDataFile();
    LoadEasterEggsFile();
    SoundSave::LoadSoundFile();
    CallHook(BootHooks::Get().wardrobeDoOnce);
    Application::SetTargetFrameRate(60);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    if (GamePlay::level > 1) GamePlay::isTutorial = false;
}

void Game::LoadLevel(std::string_view levelName) {
    Scene::Load(levelName);
}

void Game::ExitGame() {
    // Quitting from inside a store run counts as losing it.
    const auto& getActiveMenu = StoreMenuHooks::Get().getActiveMenu;
    if (IsPresent(masterUI) && getActiveMenu && getActiveMenu() != PlayMenuEnum::START) {
        if (auto& gameFinished = SceneFlowHooks::Get().gameFinished) gameFinished(false, GamePlay::level);
    }
    SaveData(true);
    Application::Quit();
}

void Game::SaveData(bool isForce) {
    if (isForce || isNeedSave) {
        isNeedSave = false;
        // A failed write (logged) keeps the flag, so the next save tries again.
        if (!SaveDataFile()) isNeedSave = true;
        // An empty list leaves an existing file as it is.
        if (!EasterEggsSave::unlockedEggs.empty()) SaveEasterEggsFile();
    }
    SaveRegistry::RunAll(isForce);
}

std::string_view Game::GetNextLine(SaveReader& reader) {
    return reader.NextLine();
}

} // namespace aisle
