/*
 * Starts the game from its boot scene and checks which scene follows, what was loaded by then and
 * what was logged. A test first writes its save files, then calls Boot, then Steps; the order
 * matters because the saves are read while the boot runs. The scene change comes on the third
 * fixed step, so tests run at least three steps before they look at the active scene. Results are
 * read from the game's static state, which the fixture resets around each test.
 */
#include "core/game.h"
#include "core/game_play.h"
#include "core/init_play.h"
#include "core_test_fixture.h"
#include "engine/scene_loader.h"
#include "platform/main_thread.h"
#include "platform/monetisation.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "service/offline_service.h"

#include <nlohmann/json.hpp>

namespace aisle {
namespace {

// The boot scene from the fixture folder, a copy of the shipped one, beside
// tiny "Level6" and "WorldMap" scenes so the boot's scene change can be seen.
class BootTest : public CoreTest {
  protected:
    // The assertion returns from this helper only; a test whose scene failed to load still runs on
    // to its own checks.
    void Boot() { ASSERT_TRUE(Runtime::Get().LoadNow("Boot")); }
    // Runs frames of exactly one fixed step each.
    void Steps(int count) {
        // The frame time equals the fixed step, so the number of frames is also the number of
        // fixed steps and tests can count them exactly.
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
};

TEST_F(BootTest, TheBootSceneHoldsOneObjectWithInitPlayAndMatchesTheShippedOne) {
    const std::filesystem::path fixtures = AISLE_TEST_FIXTURES;
    Json shipped, fixture;
    // The shipped scene is found from the fixture folder: two levels up, then down into
    // assets/scenes. Moving either folder breaks this path.
    ASSERT_TRUE(
        ReadJsonFile(fixtures.parent_path().parent_path() / "assets" / "scenes" / "Boot.json", shipped));
    ASSERT_TRUE(ReadJsonFile(fixtures / "scenes" / "Boot.json", fixture));
    // Parsed values are compared, not text, so a difference in whitespace alone does not matter.
    EXPECT_EQ(fixture, shipped);

    Boot();
    // Must hold before the first root is taken below, since indexing an empty list is undefined.
    ASSERT_EQ(Scene::Roots().size(), 1u);
    const GameObject& root = *Scene::Roots()[0];
    EXPECT_EQ(root.components().size(), 1u);
    EXPECT_NE(root.GetComponent<InitPlay>(), nullptr);
    EXPECT_TRUE(root.transform().children().empty());
}

TEST_F(BootTest, FirstStartWithoutFilesLoadsTheFirstStoreOnTheThirdFixedStep) {
    Boot();
    Steps(2);
    EXPECT_EQ(Scene::ActiveName(), "Boot");
    Steps(1);
    EXPECT_EQ(Scene::ActiveName(), "Level6");
    EXPECT_EQ(GamePlay::level, 1);
    EXPECT_EQ(GamePlay::globalMoney, 0);
    EXPECT_EQ(GamePlay::LevelUpgrades, (std::array<int32_t, 5>{}));
    EXPECT_TRUE(Game::isDoOnce);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
}

TEST_F(BootTest, WhereTheBootGoesFollowsTheSavedLevel) {
    struct Case {
        const char* name;
        const char* dataFile; // none: no file
        const char* scene;
    };
    const Case cases[] = {
        {"no file", nullptr, "Level6"},
        {"version 1 at level 7", "1\n7\n450\n", "WorldMap"},
        {"level 2", "2\n2\n0\n0\n0\n0\n5\n0\n0\n0\n0\n0\n", "WorldMap"},
        {"damaged before the level", "2\nlevel\n", "Level6"},
        {"damaged after the level", "2\n3\n0\nmoney\n", "WorldMap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one fixture, so the runtime, the static state and the file of the row before
        // are cleared here. Otherwise the row without a file would start from an old Data.sav.
        Runtime::Get().Reset();
        ResetStaticHolders();
        std::filesystem::remove(File("Data.sav"));
        if (c.dataFile) WriteText("Data.sav", c.dataFile);
        Boot();
        Steps(3);
        EXPECT_EQ(Scene::ActiveName(), c.scene);
    }
}

TEST_F(BootTest, AVersionOneFileStartsAtItsLevelWithItsWalletAndAFreshMap) {
    // Level 7 and money 450 are kept; the 3.5, the counts 2 and 1 and the upgrades that follow
    // must all be dropped.
    WriteText("Data.sav", "1\n7\n450\n3.5\n2\n1\n5\n1\n1\n1\n1\n1\n");
    Boot();
    Steps(3);
    EXPECT_EQ(Scene::ActiveName(), "WorldMap");
    EXPECT_EQ(GamePlay::level, 7);
    EXPECT_EQ(GamePlay::globalMoney, 450);
    EXPECT_EQ(GamePlay::currentMoney, 0.0f);
    EXPECT_EQ(GamePlay::LevelUpgrades, (std::array<int32_t, 5>{}));
    EXPECT_EQ(FreeBoxCounter::showGifts, 0);
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 0);
    EXPECT_TRUE(Game::isWipeSave);
}

TEST_F(BootTest, AMissingSceneIsLoggedOnceAndTheBootStays) {
    Runtime::Get().SetAssetRoots({dir_}); // a folder without scenes
    // The boot scene cannot be loaded from this empty folder either, so its component is created
    // by hand.
    Scene::Create("InitPlay")->AddComponent<InitPlay>();
    // Runs well past the third step, so an attempt repeated on later steps would show up as a
    // second log line.
    Steps(10);
    EXPECT_EQ(Scene::ActiveName(), "");
    const auto& lines = Debug::History();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Scene 'Level6' does not exist"), 1);
}

TEST_F(BootTest, AReturningPlayerOfABuildWithoutTheMapPlaysTheFirstStore) {
    const std::filesystem::path fixtures = AISLE_TEST_FIXTURES;
    std::filesystem::create_directories(dir_ / "scenes");
    // WorldMap is left out of the copy on purpose. With the saved level 4 the boot would otherwise
    // go there.
    for (const char* scene : {"Boot.json", "Level6.json"})
        std::filesystem::copy_file(fixtures / "scenes" / scene, dir_ / "scenes" / scene);
    Runtime::Get().SetAssetRoots({dir_});
    WriteText("Data.sav", "2\n4\n0\n");
    Boot();
    Steps(3);
    EXPECT_EQ(Scene::ActiveName(), "Level6");
    EXPECT_EQ(GamePlay::level, 4);
    const auto& lines = Debug::History();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "WorldMap is not in this build; opening Level6"), 1);
}

TEST_F(BootTest, TheMapStartsRightAfterTheGameCore) {
    std::vector<int32_t> levelSeen;
    BootHooks::Get().mapDoOnce = [&] { levelSeen.push_back(GamePlay::level); };
    WriteText("Data.sav", "2\n5\n0\n");
    Boot();
    // Two steps more than the scene change needs, so a second call of the hook would be recorded
    // too.
    Steps(5);
    EXPECT_EQ(levelSeen, std::vector<int32_t>{5}); // once, after Data.sav was read
}

TEST_F(BootTest, TheServiceStartUpReachesTheMonetisationBridge) {
    OfflineService service;
    SetMonetisation(&service);
    std::vector<bool> results;
    BootHooks::Get().onInitSDK = [&](bool result) { results.push_back(result); };
    Boot();
    Steps(1); // the boot subscribes when its scene starts
    service.Initialize();
    // Passing the whole start-up delay in one tick completes the initialisation without real
    // waiting.
    service.Tick(service.settings().startupDelay);
    Steps(1); // the answer arrives on the main thread between frames
    // The bridge was given the address of a local object, so it is detached before that object
    // goes out of scope. The drain then runs what is still queued while the captured results
    // exist.
    SetMonetisation(nullptr);
    MainThread::Drain();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(BootTest, DoOnceLoadsOnlyOnceAndEndsTheTutorialPastLevelOne) {
    WriteText("Data.sav", "2\n3\n0\n");
    GamePlay::isTutorial = true;
    Game::DoOnce();
    EXPECT_EQ(GamePlay::level, 3);
    EXPECT_FALSE(GamePlay::isTutorial);

    // A store scene started directly calls it again: nothing is read twice.
    WriteText("Data.sav", "2\n9\n0\n");
    // Memory and files now differ on purpose: a second read would bring level 9 and the egg
    // "again".
    EasterEggs::unlockedEggs = {"kept"};
    WriteText("EasterEggs.sav", "1\nagain\n");
    Game::DoOnce();
    EXPECT_EQ(GamePlay::level, 3);
    EXPECT_EQ(EasterEggs::unlockedEggs, std::vector<std::string>{"kept"});
}

TEST_F(BootTest, TheTutorialFlagStaysAtLevelOne) {
    // No Data.sav exists here, so the level stays 1 and DoOnce must leave the flag alone.
    GamePlay::isTutorial = true;
    Game::DoOnce();
    EXPECT_TRUE(GamePlay::isTutorial);
}

} // namespace
} // namespace aisle
