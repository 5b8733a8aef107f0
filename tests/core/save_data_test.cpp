/*
 * Drives Game::SaveData and Game::ExitGame and checks the files written, the dirty flag and the
 * save steps called. The fixture registers four recording steps, which append to one shared list,
 * and the tests compare that list with the expected order. A save passes its isForce value on to
 * the steps, whether or not Data.sav itself is written. The exit tests also look at the reported
 * result and the quit request.
 */
#include "core/game.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "core/save_registry.h"
#include "core_test_fixture.h"
#include "platform/scene.h"
#include "ui/master_ui.h"

#include <utility>

namespace aisle {
namespace {

// Adds save steps that record their calls, and removes them afterwards.
class SaveDataTest : public CoreTest {
  protected:
    // The steps capture this and write into the fixture, so TearDown has to remove them before the
    // fixture is destroyed. Each lambda holds its name as its own std::string.
    void SetUp() override {
        CoreTest::SetUp();
        // Added out of order on purpose: the order comes from SaveOrder.
        const std::pair<SaveOrder, const char*> steps[] = {{SaveOrder::Shop, "TestShop"},
                                                           {SaveOrder::ClothesLibrary, "TestClothes"},
                                                           {SaveOrder::MapData, "TestMap"},
                                                           {SaveOrder::FashionBattle, "TestBattle"}};
        for (const auto& [order, name] : steps) {
            SaveRegistry::Add(order, name, [this, name = std::string(name)](bool isForce) {
                calls.push_back(name + (isForce ? ":forced" : ":unforced"));
            });
        }
    }
    void TearDown() override {
        for (const char* name : {"TestShop", "TestClothes", "TestMap", "TestBattle"})
            SaveRegistry::Remove(name);
        CoreTest::TearDown();
    }

    // Builds the list for one full save in SaveOrder order, not in the order of SetUp.
    // Calls(":forced") starts with "TestMap:forced" and ends with "TestShop:forced".
    std::vector<std::string> Calls(const char* how) const {
        std::vector<std::string> expected;
        for (const char* name : {"TestMap", "TestClothes", "TestBattle", "TestShop"})
            expected.push_back(std::string(name) + how);
        return expected;
    }

    // Grows with each save, so a test that compares it after several saves clears it in between.
    std::vector<std::string> calls;
};

// An egg is unlocked here, yet its file is not written either: a found egg alone does not make an
// unforced save write.
TEST_F(SaveDataTest, NothingDirtyWritesNoDataFileButEveryStepStillHasItsTurn) {
    EasterEggs::unlockedEggs = {"Golden Egg"};
    Game::SaveData(false);
    EXPECT_FALSE(Exists("Data.sav"));
    EXPECT_FALSE(Exists("EasterEggs.sav"));
    EXPECT_EQ(calls, Calls(":unforced"));
}

TEST_F(SaveDataTest, ADirtyOrForcedSaveWritesDataFileAndClearsTheFlag) {
    struct Case {
        bool isForce;
        bool isNeedSave;
        const char* how;
    };
    for (const Case& c :
         {Case{false, true, ":unforced"}, Case{true, false, ":forced"}, Case{true, true, ":forced"}}) {
        SCOPED_TRACE(c.how);
        // Removing the file makes each case prove its own write; otherwise the text left by the
        // case before would pass.
        std::filesystem::remove(File("Data.sav"));
        calls.clear();
        GamePlay::level = 3;
        Game::isNeedSave = c.isNeedSave;
        Game::SaveData(c.isForce);
        EXPECT_FALSE(Game::isNeedSave);
        // The whole text is compared, so a change in the number or order of lines fails here. The
        // second line is the level set above.
        EXPECT_EQ(ReadText("Data.sav"), "2\n3\n0\n0\n0\n0\n5\n0\n0\n0\n0\n0\n");
        EXPECT_EQ(calls, Calls(c.how));
    }
}

// Force does not override the empty list: the first save writes Data.sav but no egg file. The egg
// file holds the number of eggs, then one name per line.
TEST_F(SaveDataTest, EasterEggsFileIsOnlyWrittenWhenAnEggWasFound) {
    Game::SaveData(true);
    EXPECT_TRUE(Exists("Data.sav"));
    EXPECT_FALSE(Exists("EasterEggs.sav"));

    EasterEggs::unlockedEggs = {"Golden Egg"};
    Game::SaveData(true);
    EXPECT_EQ(ReadText("EasterEggs.sav"), "1\nGolden Egg\n");

    // An empty list leaves the existing file as it is.
    EasterEggs::unlockedEggs.clear();
    Game::SaveData(true);
    EXPECT_EQ(ReadText("EasterEggs.sav"), "1\nGolden Egg\n");
}

TEST_F(SaveDataTest, AFailedWriteKeepsTheDirtyFlagForTheNextSave) {
    // A folder under the temporary name cannot be opened for writing, so the save fails before
    // anything replaces Data.sav.
    std::filesystem::create_directory(TemporaryPathFor(File("Data.sav")));
    Game::isNeedSave = true;
    Game::SaveData(false);
    EXPECT_TRUE(Game::isNeedSave);
    EXPECT_TRUE(Debug::Contains("Cannot save Data.sav: Is a directory"));
    EXPECT_EQ(calls, Calls(":unforced")); // the other files still get their turn

    std::filesystem::remove(TemporaryPathFor(File("Data.sav")));
    // Nothing sets the flag again, so this unforced save writes only because the failed one left
    // it set.
    Game::SaveData(false);
    EXPECT_FALSE(Game::isNeedSave);
    EXPECT_TRUE(Exists("Data.sav"));
}

// The name identifies a step. The recorder from SetUp must be gone, so "TestMap" is missing from
// calls while the new step counts one run.
TEST_F(SaveDataTest, AStepAddedAgainReplacesTheEarlierOne) {
    int replaced = 0;
    SaveRegistry::Add(SaveOrder::MapData, "TestMap", [&](bool) { ++replaced; });
    Game::SaveData(false);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"TestClothes:unforced", "TestBattle:unforced", "TestShop:unforced"}));
    const auto names = SaveRegistry::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "TestMap"), 1);
}

TEST_F(SaveDataTest, ExitGameReportsARunPastItsStartAsLostThenSavesAndQuits) {
    struct Case {
        const char* name;
        bool hasStoreMenu;
        PlayMenuEnum menu;
        // True when the store menu exists and has left START; without a menu the menu value is not
        // used.
        bool reportsLoss;
    };
    const Case cases[] = {
        {"map scene", false, PlayMenuEnum::START, false},
        {"store start menu", true, PlayMenuEnum::START, false},
        {"store run", true, PlayMenuEnum::PLAY, true},
        {"store discount", true, PlayMenuEnum::DISCOUNT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share static state, so the menu, file, quit request and call list are put back
        // before each one. The save steps must outlast this reset, since calls are expected below.
        Runtime::Get().Reset();
        std::filesystem::remove(File("Data.sav"));
        DeviceData().quitRequested = false;
        calls.clear();
        std::vector<std::pair<bool, int32_t>> finished;
        SceneFlowHooks::Get().gameFinished = [&](bool isWin, int32_t level) {
            finished.emplace_back(isWin, level);
        };
        GamePlay::level = 4;
        if (c.hasStoreMenu) {
            auto* menu = Scene::Create("StoreMenu")->AddComponent<MasterUI>();
            menu->activeMenu = c.menu;
            Game::masterUI = menu;
        }
        Game::ExitGame();
        using Reports = std::vector<std::pair<bool, int32_t>>;
        // A loss at level 4 is recorded as {false, 4}; in the other cases the list must stay
        // empty.
        const Reports expected = c.reportsLoss ? Reports{{false, 4}} : Reports{};
        EXPECT_EQ(finished, expected);
        EXPECT_TRUE(Exists("Data.sav")); // forced, though nothing was dirty
        EXPECT_EQ(calls, Calls(":forced"));
        EXPECT_TRUE(Application::isQuitting());
    }
}

// The menu is at PLAY, where a loss would be reported, but this test sets no hook. ExitGame must
// pass over the missing hook and still reach the save and the quit.
TEST_F(SaveDataTest, ExitGameWithoutAnAnalyticsHookStillSavesAndQuits) {
    auto* menu = Scene::Create("StoreMenu")->AddComponent<MasterUI>();
    menu->activeMenu = PlayMenuEnum::PLAY;
    Game::masterUI = menu;
    Game::ExitGame();
    EXPECT_TRUE(Exists("Data.sav"));
    EXPECT_TRUE(Application::isQuitting());
}

} // namespace
} // namespace aisle
