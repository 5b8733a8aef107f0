/*
 * Exercises the rules of the game core between scenes: sub-level numbers, store upgrades, the
 * wallet, and what happens when the player leaves a store. Tests set the static fields of GamePlay
 * and Game directly, call one function, and look at the same fields, the hooks or the active
 * scene. Scene loads are only requested by the call, so a frame has to run before the result
 * shows. Tables that build scene objects reset the runtime for each row, because static entries
 * refer to components of the current scene.
 */
#include "core/custom_game_mode.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/level_checker.h"
#include "core_test_fixture.h"
#include "platform/scene.h"
#include "platform/type_registration.h"
#include "store/floor/category_path.h"

#include <limits>

namespace aisle {
namespace {

// Marks the reward flow's registry entry present; only its presence matters
// to the core, which reaches the reward flow through SceneFlowHooks.
class RewardFlowStandIn : public Component {
  public:
    static constexpr std::string_view kTypeName = "CoreTestRewardFlowStandIn";
    // There are no fields to describe; the empty template is there for the type registration
    // below.
    template <class F> static void Reflect(F&) {}
};
// Registers the type during static initialisation, before a test adds the component. The name is
// never used again, hence the attribute.
[[maybe_unused]] const auto& kStandInType = RegisterType<RewardFlowStandIn>();

using GamePlayTest = CoreTest;

TEST_F(GamePlayTest, SubLevelCyclesWithTheLevelWithoutAShopRecord) {
    // Without a record the result is the level minus one, wrapped into 0 to 3: level 5 gives 4,
    // which wraps to 0, and level 0 gives -1, which wraps to 3. The smallest int32_t is included
    // because subtracting one from it does not fit the type and a plain remainder of a negative
    // number is not positive.
    const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {2, 1}, {3, 2},
                                                 {4, 3}, {5, 0}, {8, 3},
                                                 {9, 0}, {0, 3}, {std::numeric_limits<int32_t>::min(), 3}};
    for (const auto& [level, sub] : cases) {
        GamePlay::level = level;
        EXPECT_EQ(GamePlay::GetSubLevelID(), sub) << "level " << level;
    }
}

TEST_F(GamePlayTest, SubLevelIsTheShopsPlayCountWhenTheMapHasItsRecord) {
    GamePlay::level = 2;
    // The record's 6 must win over the level: level 2 alone would give 1.
    MapProgress::playShopSave = std::make_shared<ShopSave>(ShopSave{"Level7", 6, 35, 2});
    EXPECT_EQ(GamePlay::GetSubLevelID(), 6);
    EXPECT_EQ(GamePlay::GetLevelCycleID(), 0);
}

TEST_F(GamePlayTest, UpgradeShopUnlocksOneCategoryUpToTheStoresMaximum) {
    struct Case {
        int32_t levelID;
        int32_t calls;
        std::array<int32_t, 5> upgrades;
    };
    // Repeated calls stop at the store's maximum, so three calls for store 0 give 1 and five for
    // store 4 give 3. The IDs -1 and 5 lie just outside the array and must change nothing.
    const Case cases[] = {
        {0, 1, {1, 0, 0, 0, 0}},
        {0, 3, {1, 0, 0, 0, 0}},
        {2, 1, {0, 0, 1, 0, 0}},
        {2, 2, {0, 0, 2, 0, 0}},
        {4, 5, {0, 0, 0, 0, 3}},
        {-1, 1, {}},
        {5, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelID);
        // Destroys the path object of the row before; the upgrades are static and need their own
        // reset.
        Runtime::Get().Reset();
        GamePlay::LevelUpgrades = {};
        auto* path = Scene::Create("Path")->AddComponent<CategoryPath>();
        path->LevelID = c.levelID;
        GamePlay::categoryPath = path;
        for (int i = 0; i < c.calls; ++i)
            GamePlay::UpgradeShop();
        EXPECT_EQ(GamePlay::LevelUpgrades, c.upgrades);
        EXPECT_FALSE(Game::isNeedSave); // the win of the run marks the save, not the upgrade
    }
}

TEST_F(GamePlayTest, UpgradeShopOutsideAStoreDoesNothing) {
    GamePlay::UpgradeShop();
    EXPECT_EQ(GamePlay::LevelUpgrades, (std::array<int32_t, 5>{}));
}

TEST_F(GamePlayTest, IncreaseGlobalMoneyMarksTheSaveAndRaisesTheMoneyEvent) {
    // The listener needs a component as its owner, and any will do; this one has no part in the
    // money logic.
    auto* label = Scene::Create("MoneyLabel")->AddComponent<RewardFlowStandIn>();
    std::vector<int32_t> seen;
    // Reads the wallet inside the callback, which shows that the event is raised after the amount
    // has changed: 150 first, then 100.
    MapProgress::OnMoneyUpdateEvent.AddListener(label, [&] { seen.push_back(GamePlay::globalMoney); });
    GamePlay::IncreaseGlobalMoney(150);
    GamePlay::IncreaseGlobalMoney(-50);
    EXPECT_EQ(GamePlay::globalMoney, 100);
    EXPECT_TRUE(Game::isNeedSave);
    EXPECT_EQ(seen, (std::vector<int32_t>{150, 100}));
    // The callback refers to a local vector, so it is removed before that vector goes away.
    MapProgress::OnMoneyUpdateEvent.RemoveListeners(label);
}

TEST_F(GamePlayTest, TheWalletStopsAtItsLimits) {
    // Only 10 is left below the maximum, so adding 100 has to stop there instead of overflowing.
    GamePlay::globalMoney = std::numeric_limits<int32_t>::max() - 10;
    GamePlay::IncreaseGlobalMoney(100);
    EXPECT_EQ(GamePlay::globalMoney, std::numeric_limits<int32_t>::max());
}

TEST_F(GamePlayTest, OnlyTheFiveStoreScenesExist) {
    // Names must match exactly: a lower-case letter or a trailing space is enough to fail. Level1
    // shows that a name of the right pattern is not enough either.
    const std::pair<const char*, bool> cases[] = {
        {"Level6", true},  {"Level7", true},    {"Level8", true},  {"Level9", true},   {"Level3", true},
        {"level6", false}, {"WorldMap", false}, {"Level1", false}, {"Level6 ", false}, {"", false}};
    for (const auto& [name, exists] : cases)
        EXPECT_EQ(GamePlay::IsLevelExists(name), exists) << name;
}

TEST_F(GamePlayTest, LeavingAStoreShowsAnInterstitialByTheFrequencyRule) {
    struct Case {
        const char* name;
        int32_t level;
        bool isSeeAds;
        int32_t adsEveryLevel;
        bool hasRewardFlow;
        bool interstitial; // else the cover panel and the map load
    };
    // An interstitial needs a reward flow, no watched wheel video, a level above 1 and a frequency
    // that fits. With a frequency of 2, level 4 qualifies and level 3 does not. The value 0 turns
    // interstitials off and must not be used as a divisor, while -1 allows level 3.
    const Case cases[] = {
        {"first win, initial settings", 2, false, 1, true, true},
        {"wheel video watched", 2, true, 1, true, false},
        {"not past the first ads level", 1, false, 1, true, false},
        {"every second level, odd", 3, false, 2, true, false},
        {"every second level, even", 4, false, 2, true, true},
        {"never", 2, false, 0, true, false},
        {"every level", 3, false, -1, true, true},
        {"no reward flow in the scene", 2, false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Get().Reset();
        ASSERT_TRUE(Runtime::Get().LoadNow("Level6"));
        GamePlay::level = c.level;
        RewardVideoWheel::isSeeAds = c.isSeeAds;
        MasterControl::adsEveryLevel = c.adsEveryLevel;
        // Left alone in the last row, so the entry set by the row before must no longer resolve
        // after the reset and the scene load.
        if (c.hasRewardFlow)
            Game::rewardVideoMaster.SetHandle(
                Scene::Create("Rewards")->AddComponent<RewardFlowStandIn>()->handle());
        int interstitials = 0;
        std::vector<bool> covers;
        SceneFlowHooks::Get().showInterstitial = [&] { ++interstitials; };
        SceneFlowHooks::Get().showEmptyUI = [&](bool mode) { covers.push_back(mode); };

        GamePlay::LoadCurrentLevel();
        // A frame of zero length carries out the requested scene change without advancing game
        // time.
        Runtime::Get().Frame(0.0f);

        EXPECT_EQ(interstitials, c.interstitial ? 1 : 0);
        // The interstitial's end loads the map; otherwise it loads now.
        EXPECT_EQ(Scene::ActiveName(), c.interstitial ? "Level6" : "WorldMap");
        // The cover panel is reached through the reward flow, so the row without one loads the map
        // with no cover, even though the hook is set.
        EXPECT_EQ(covers,
                  (!c.interstitial && c.hasRewardFlow) ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST_F(GamePlayTest, LeavingAStoreWithoutAnyRewardHooksStillLoadsTheMap) {
    ASSERT_TRUE(Runtime::Get().LoadNow("Level6"));
    // Level 2 with a reward flow is a case that asks for an interstitial. As the fixture has
    // cleared the hooks, nobody could show it and load the map at its end, so the map has to load
    // directly.
    GamePlay::level = 2;
    Game::rewardVideoMaster.SetHandle(Scene::Create("Rewards")->AddComponent<RewardFlowStandIn>()->handle());
    GamePlay::LoadCurrentLevel();
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::ActiveName(), "WorldMap");
}

TEST_F(GamePlayTest, LeavingAStoreOfABuildWithoutTheMapStaysOnItsLastScreen) {
    const std::filesystem::path fixtures = AISLE_TEST_FIXTURES;
    std::filesystem::create_directories(dir_ / "scenes");
    // Only the store scene is copied, which makes WorldMap missing from the sole asset folder.
    std::filesystem::copy_file(fixtures / "scenes" / "Level6.json", dir_ / "scenes" / "Level6.json");
    Runtime::Get().SetAssetRoots({dir_});
    ASSERT_TRUE(Runtime::Get().LoadNow("Level6"));
    GamePlay::level = 4;
    Game::rewardVideoMaster.SetHandle(Scene::Create("Rewards")->AddComponent<RewardFlowStandIn>()->handle());
    int interstitials = 0, covers = 0;
    SceneFlowHooks::Get().showInterstitial = [&] { ++interstitials; };
    SceneFlowHooks::Get().showEmptyUI = [&](bool) { ++covers; };
    GamePlay::LoadCurrentLevel();
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::ActiveName(), "Level6");
    EXPECT_EQ(interstitials + covers, 0) << "nothing covers the screen for a load that cannot happen";
    // Compares the whole log, so a second message, such as one from a failed scene load, would
    // fail as well.
    EXPECT_EQ(Debug::History(), std::vector<std::string>{"WorldMap is not in this build; staying in Level6"});
}

TEST_F(GamePlayTest, FirstLevelAndWorldMapLoads) {
    GamePlay::LoadFirstLevel();
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::ActiveName(), "Level6");
    GamePlay::LoadWorldMap();
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::ActiveName(), "WorldMap");
    Game::LoadLevel("Level8"); // no such scene here: logged, nothing changes
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::ActiveName(), "WorldMap");
    EXPECT_TRUE(Debug::Contains("Scene 'Level8' does not exist"));
}

TEST_F(GamePlayTest, SingleItemGenerationNeedsARegisteredCustomGameMode) {
    EXPECT_FALSE(GamePlay::IsSingleItemGeneration());
    ASSERT_TRUE(Runtime::Get().LoadNow("Level6"));
    auto* mode = Scene::Create("Mode")->AddComponent<CustomGameMode>();
    EXPECT_EQ(GamePlay::customGameMode.get(), mode); // registered when created
    EXPECT_FALSE(GamePlay::IsSingleItemGeneration());
    // Registration alone is not enough: the mode's own flag decides, and it is off by default.
    mode->isSingleItemGeneration = true;
    EXPECT_TRUE(GamePlay::IsSingleItemGeneration());
    // The next scene has no such component: the entry reads as absent.
    ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
    EXPECT_FALSE(GamePlay::IsSingleItemGeneration());
}

TEST_F(GamePlayTest, LevelCheckerHidesItsObjectBelowItsLevel) {
    struct Case {
        int32_t playerLevel;
        int32_t checkerLevel;
        bool shown;
    };
    // Equal levels count as reached, so 2 against 2 is shown, and a checker level of 0 never hides
    // a player at level 1.
    for (const Case& c : {Case{1, 2, false}, Case{2, 2, true}, Case{5, 2, true}, Case{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.playerLevel << " vs " << c.checkerLevel);
        Runtime::Get().Reset();
        GamePlay::level = c.playerLevel;
        GameObject* go = Scene::Create("Decor");
        // The child has no checker of its own; it shows that hiding the parent hides what hangs
        // below it.
        GameObject* child = Scene::Create("Part", &go->transform());
        go->AddComponent<LevelChecker>()->level = c.checkerLevel;
        Runtime::Get().Frame(0.0f); // the check runs when the scene starts
        EXPECT_EQ(go->activeSelf(), c.shown);
        EXPECT_EQ(child->activeInHierarchy(), c.shown);
    }
}

} // namespace
} // namespace aisle
