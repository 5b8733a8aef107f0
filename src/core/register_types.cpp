/*
 * Makes the core's components and static state known to the engine by name. RegisterCoreTypes
 * registers the component types, then the static holders, which pair each name with the address of
 * a static member, and last the save step for the sound file. The holders expose the live
 * variables themselves, so a field renamed in the code keeps its registered name until the string
 * here is changed.
 */
#include "core/register_types.h"

#include "core/custom_game_mode.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/init_play.h"
#include "core/level_checker.h"
#include "core/save_registry.h"
#include "core/scene_sound.h"
#include "core/screen_effects.h"
#include "core/sound_file.h"
#include "platform/type_registration.h"

namespace aisle {

namespace {

void RegisterCoreHolders() {
    RegisterStaticHolder("Game", [](StaticHolderFields& f) {
        f.field("isPause", &Game::isPause)
            .field("isPauseInput", &Game::isPauseInput)
            .field("isSkipInput", &Game::isSkipInput)
            .field("isNeedSave", &Game::isNeedSave)
            .field("isDoOnce", &Game::isDoOnce)
            .field("isNelvarFinish", &Game::isNelvarFinish)
            .field("isWipeSave", &Game::isWipeSave)
            .field("Version", &Game::Version);
        // The same walk that ResetGameState uses for clearing, so an entry added to it is both
        // registered and reset without a line in either place.
        Game::ForEachRegistryEntry([&](const char* name, auto& entry) { f.entry(name, &entry); });
    });
    RegisterStaticHolder("GamePlay", [](StaticHolderFields& f) {
        f.field("LevelNames", &GamePlay::LevelNames)
            .field("maxLevelUpgrade", &GamePlay::maxLevelUpgrade)
            .field("LevelUpgrades", &GamePlay::LevelUpgrades)
            .field("level", &GamePlay::level)
            .field("currentMoney", &GamePlay::currentMoney)
            .field("nextMoney", &GamePlay::nextMoney)
            .field("globalMoney", &GamePlay::globalMoney)
            .field("priceMultiply", &GamePlay::priceMultiply)
            .field("maxSubLevels", &GamePlay::maxSubLevels)
            .field("isTutorial", &GamePlay::isTutorial)
            .field("maxZ", &GamePlay::maxZ)
            .event("OnMoneyUpdateEvent", &GamePlay::OnMoneyUpdateEvent);
        GamePlay::ForEachRegistryEntry([&](const char* name, auto& entry) { f.entry(name, &entry); });
    });
    // ResetGameState does not touch these two flags, unlike the fields of the holders above.
    RegisterStaticHolder("SoundSave", [](StaticHolderFields& f) {
        f.field("isMuted", &SoundSave::isMuted).field("isNeedSave", &SoundSave::isNeedSave);
    });
}

} // namespace

void RegisterCoreTypes() {
    RegisterType<CustomGameMode>();
    RegisterType<InitPlay>();
    RegisterType<LevelChecker>();
    RegisterType<SceneSound>();
    RegisterType<CameraFilter>();
    RegisterType<Attention>();
    RegisterType<TextureScroller>();
    RegisterType<SoundSwitch>();

    RegisterCoreHolders();
    // Hands over the function without calling it, so no sound file is written during registration.
    SaveRegistry::Add(SaveOrder::Sound, std::string(kSoundFileName), &SoundSave::SaveSoundFile);
}

} // namespace aisle
