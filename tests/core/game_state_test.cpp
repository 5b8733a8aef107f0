/*
 * Checks that the static state of Game and GamePlay returns to its starting values on reset and
 * appears in the JSON dump. The reset test runs one helper before changing the state and again
 * after ResetStaticHolders, so both checks use the same list. The dump test looks at key names and
 * sample values, then follows one registry entry while its component is added and destroyed. Both
 * tests need the starting values in place when they begin.
 */
#include "core/custom_game_mode.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core_test_fixture.h"
#include "platform/reflect.h"
#include "platform/scene.h"

#include <nlohmann/json.hpp>

namespace aisle {
namespace {

using GameStateTest = CoreTest;

// A new static field needs a line here, or the reset test cannot notice that it kept its old
// value.
void ExpectInitialValues() {
    EXPECT_FALSE(Game::isPause);
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_FALSE(Game::isSkipInput);
    EXPECT_FALSE(Game::isNeedSave);
    EXPECT_FALSE(Game::isDoOnce);
    EXPECT_FALSE(Game::isNelvarFinish);
    EXPECT_FALSE(Game::isWipeSave);
    EXPECT_EQ(Game::Version, 2);
    EXPECT_EQ(GamePlay::LevelNames,
              (std::array<std::string, 5>{"Level6", "Level7", "Level8", "Level9", "Level3"}));
    EXPECT_EQ(GamePlay::maxLevelUpgrade, (std::array<int32_t, 5>{1, 1, 2, 1, 3}));
    EXPECT_EQ(GamePlay::LevelUpgrades, (std::array<int32_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(GamePlay::level, 1);
    EXPECT_EQ(GamePlay::currentMoney, 0.0f);
    EXPECT_EQ(GamePlay::nextMoney, 100.0f);
    EXPECT_EQ(GamePlay::globalMoney, 0);
    EXPECT_EQ(GamePlay::priceMultiply, 1.0f);
    EXPECT_EQ(GamePlay::maxSubLevels, 4);
    EXPECT_FALSE(GamePlay::isTutorial);
    EXPECT_EQ(GamePlay::maxZ, 0.0f);
    // The entries differ in type, so the lambda is generic and compares just the handle; a default
    // Handle means nothing is registered.
    auto absent = [](const char* name, const auto& entry) { EXPECT_EQ(entry.handle(), Handle{}) << name; };
    Game::ForEachRegistryEntry(absent);
    GamePlay::ForEachRegistryEntry(absent);
}

TEST_F(GameStateTest, ResetRestoresEveryInitialValue) {
    ExpectInitialValues();
    Game::isPause = Game::isPauseInput = Game::isSkipInput = Game::isNeedSave = true;
    Game::isDoOnce = Game::isNelvarFinish = Game::isWipeSave = true;
    Game::Version = 9;
    GamePlay::LevelNames[0] = "Elsewhere";
    GamePlay::maxLevelUpgrade = {9, 9, 9, 9, 9};
    GamePlay::LevelUpgrades = {1, 1, 1, 1, 1};
    GamePlay::level = 8;
    GamePlay::currentMoney = 50.0f;
    GamePlay::nextMoney = 1.0f;
    GamePlay::globalMoney = 77;
    GamePlay::priceMultiply = 2.0f;
    GamePlay::maxSubLevels = 1;
    GamePlay::isTutorial = true;
    GamePlay::maxZ = 12.0f;
    auto* mode = Scene::Create("Mode")->AddComponent<CustomGameMode>();
    // One component's handle serves for entries of different types, because the reset only has to
    // clear the handle.
    Game::masterUI.SetHandle(mode->handle());
    Game::mainUI.SetHandle(mode->handle());
    Game::rewardVideoMaster.SetHandle(mode->handle());
    GamePlay::ForEachRegistryEntry([&](const char*, auto& entry) { entry.SetHandle(mode->handle()); });

    ResetStaticHolders();
    ExpectInitialValues();
}

TEST_F(GameStateTest, TheDumpPrintsEveryFieldAndWhichEntriesArePresent) {
    GamePlay::level = 3;
    // Nothing below assigns customGameMode, so adding the component must itself register it.
    auto* mode = Scene::Create("Mode")->AddComponent<CustomGameMode>();
    const Json dump = DumpStaticHolders();

    const Json& game = dump.at("Game");
    for (const char* name :
         {"isPause", "isPauseInput", "isSkipInput", "isNeedSave", "isDoOnce", "isNelvarFinish", "isWipeSave",
          "Version", "masterUI", "mainUI", "rewardVideoMaster"})
        EXPECT_TRUE(game.contains(name)) << name;
    EXPECT_EQ(game.at("Version"), 2);
    EXPECT_EQ(game.at("masterUI"), false);

    const Json& play = dump.at("GamePlay");
    for (const char* name :
         {"LevelNames", "maxLevelUpgrade", "LevelUpgrades", "level", "currentMoney", "nextMoney",
          "globalMoney", "priceMultiply", "maxSubLevels", "isTutorial", "maxZ"})
        EXPECT_TRUE(play.contains(name)) << name;
    EXPECT_EQ(play.at("level"), 3);
    EXPECT_EQ(play.at("LevelNames"), Json({"Level6", "Level7", "Level8", "Level9", "Level3"}));
    size_t entries = 0;
    GamePlay::ForEachRegistryEntry([&](const char* name, const auto&) {
        ++entries;
        // at() throws on a missing key, so an entry left out of the dump also fails the test.
        EXPECT_EQ(play.at(name), std::string_view(name) == "customGameMode") << name;
    });
    // Without this count, a loop that visited no entries would pass.
    EXPECT_EQ(entries, 30u);

    Scene::Destroy(&mode->gameObject());
    // A frame has to run between Destroy and the second dump, which must then show the entry as
    // absent.
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(DumpStaticHolders().at("GamePlay").at("customGameMode"), false);
}

} // namespace
} // namespace aisle
