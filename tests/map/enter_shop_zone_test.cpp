// Shop entrances: the level label and bar, the task icon cycling with the
// runs played, the pointer's turn and bob, and the avatar walking in: the
// map's progress set aside and saved, the record chosen, the way back noted,
// the store loaded; and the entrances that cannot load a store.
#include "map_fixture.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/layers.h"
#include "platform/navigation.h"
#include "wardrobe/clothes_library.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace aisle {
namespace {

using EnterShopZoneTest = MapTest;

// The icon is the play count modulo the number of icons: 7 runs over three icons give index 1,
// "B". A count of -1 wraps round to the last icon, "C", where a bare C++ remainder would give
// index -1. An empty list must be caught before the division.
TEST_F(EnterShopZoneTest, TheTaskIconCyclesWithThePlayCount) {
    struct Case {
        std::vector<std::string> icons;
        int32_t count;
        const char* shown;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, 0, "A"}, {{"A", "B", "C"}, 2, "C"}, {{"A", "B", "C"}, 3, "A"},
        {{"A", "B", "C"}, 7, "B"}, {{"A"}, 5, "A"},           {{"A", "B", "C"}, -1, "C"},
        {{}, 4, "scene icon"}, // nothing to show: the scene's icon stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.icons.size()));
        EnterShopZone& e = Entrance("Level6", {}, c.icons);
        // A marker is put in first, so a case in which nothing is assigned can be told from one
        // that assigns an icon.
        e.taskImage->sprite = "scene icon";
        e.SetPlayCount(c.count);
        // The count itself is kept whole, and only the choice of icon wraps.
        EXPECT_EQ(e.playCount, c.count);
        EXPECT_EQ(e.taskImage->sprite, c.shown);
    }
    EnterShopZone& e = Entrance("Level6", {}, {"A", "B", "C"});
    e.SetPlayCount(1);
    // 1 + 3 gives 4 runs, and 4 modulo 3 is index 1, "B" again.
    e.IncreasePlayCount(3);
    EXPECT_EQ(e.playCount, 4);
    EXPECT_EQ(e.taskImage->sprite, "B");
}

// A bar holds 100. Reaching it raises the level by exactly one and empties the bar, however far it
// was overshot: 250 at level 3 gives level 4 with 0, not level 5 with 50.
TEST_F(EnterShopZoneTest, AFullBarIsTheNextLevelAndTheRestIsDropped) {
    struct Case {
        int32_t level, exp;
        const char* label;
        int32_t shownExp;
    };
    const Case cases[] = {
        {1, 100, "Level 2", 0}, {1, 99, "Level 1", 99}, {2, 105, "Level 3", 0},
        {3, 250, "Level 4", 0}, {1, 0, "Level 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EnterShopZone& e = Entrance("Level6", {});
        e.SetProgress(c.level, c.exp);
        EXPECT_EQ(Label(e.levelText), c.label);
        EXPECT_EQ(e.exp, c.shownExp);
        // The slider takes a fraction, so 99 points show as 0.99.
        EXPECT_NEAR(e.expSlider->value(), c.shownExp / 100.0f, 1e-6f);
    }
    EnterShopZone& e = Entrance("Level6", {});
    e.SetProgress(1, 70);
    // 70 + 35 is 105: the label moves to level 2 and the 5 left over are lost, just as when
    // SetProgress is given 105 directly.
    e.IncreaseExp(35);
    EXPECT_EQ(Label(e.levelText), "Level 2");
    EXPECT_EQ(e.expSlider->value(), 0.0f);
}

TEST_F(EnterShopZoneTest, ThePointerTurnsAndBobsAboveTheEntrance) {
    EnterShopZone& e = Entrance("Level6", {4, 0, 2});
    Steps(1); // the entrance starts, then takes its first step
    // The pointer's resting place is taken when the entrance starts, and the bob is added to it.
    // The pointer's current position would not do as a base, because the offsets would add up from
    // step to step.
    EXPECT_EQ(e.basePosition, glm::vec3(4, 3, 2));
    EXPECT_EQ(e.moveAmplitude, glm::vec3(0, 0.25f, 0));
    EXPECT_EQ(Label(e.levelText), "Level 1") << "the entrance's own values show from the start";

    Steps(49);                                                                         // one second
    const float t = static_cast<float>(Time::fixedStepCount()) * Time::fixedDeltaTime; // the fixed time
    // The wave follows the fixed clock and not the entrance's own age. At t = 1 the sine of 4 is
    // -0.757, which puts the pointer 0.189 below its resting height of 3.
    const glm::vec3 expected = e.basePosition + glm::vec3(0, 0.25f * std::sin(4.0f * t), 0);
    EXPECT_NEAR(glm::distance(e.taskPointer->position(), expected), 0.0f, 1e-4f);
    const float degrees = glm::degrees(glm::angle(e.taskPointer->rotation()));
    // The tolerance is finer than one step's turn of 0.6 degrees, so the first step has to turn
    // the pointer too: 50 steps make 30 degrees, 49 only 29.4.
    EXPECT_NEAR(degrees, 30.0f, 0.1f) << "30 degrees a second about its own vertical axis";
    const glm::vec3 axis = glm::axis(e.taskPointer->rotation());
    // The sign is dropped, so this proves that the axis is vertical but not which way the pointer
    // turns.
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-4f);
}

TEST_F(EnterShopZoneTest, WalkingInSavesTheMapChoosesTheRecordAndLoadsTheStore) {
    EnterShopZone& shop6 = Entrance("Level6", {0, 0, 0});
    EnterShopZone& shop7 = Entrance("Level7", {10, 0, 0});
    LockZone& zone = Zone(0, {20, 0, 0}, {{"Level6", 0, 2}});
    // The zone is built with no wins while this record holds one. It has to be in place before the
    // map starts, and the 1 that ends the saved text below comes from it.
    MapProgress::lockZoneSave = {LockZoneSave{0, false, {{"Level6", 1, 0}}}};
    Map({&shop6, &shop7}, {&zone});
    shop6.SetProgress(2, 70);
    shop6.SetPlayCount(5);
    MapProgress::isNeedSave = true; // a win was credited on this visit
    MapProgress::SetShopWin();      // left over: the new run has none yet
    // The wardrobe and the map's menu are there.
    Object("ClothesLibrary")->AddComponent<ClothesLibrary>(); // an empty catalogue: it registers itself
    Game::mainUI.SetHandle(Object("MainUI")->handle());
    GameObject& avatar = Avatar({0, 0, -10});
    Steps(1);

    MoveTo(avatar, {0, 0, 0});
    // The order counts as well as the calls: the wardrobe is dealt with before the loading cover
    // goes up.
    EXPECT_EQ(calls_, (std::vector<std::string>{"clothes", "loading"}));
    ASSERT_NE(MapProgress::playShopSave, nullptr);
    // The chosen record is the very object in the list and not a copy, so what is written to it
    // during the run is found again among the map's records.
    EXPECT_EQ(MapProgress::playShopSave, MapProgress::shopSave[0]);
    EXPECT_EQ(MapProgress::playShopSave->levelName, "Level6");
    EXPECT_EQ(MapProgress::playShopSave->level, 2);
    EXPECT_EQ(MapProgress::playShopSave->exp, 70);
    EXPECT_EQ(MapProgress::playShopSave->playCount, 5);
    EXPECT_FALSE(MapProgress::isLastShopWin);
    EXPECT_EQ(MapProgress::spawnPointPosition, glm::vec3(0.0f, 0.5f, -3.0f));
    // Two shops come first, each as name, play count, exp and level: Level6 with 5, 70 and 2, then
    // Level7 untouched at 0, 0 and 1. One zone follows: id 0, not unlocked, with one task, Level6
    // at 1 win.
    EXPECT_EQ(ReadText("MapData.sav"), "2\nLevel6\n5\n70\n2\nLevel7\n0\n0\n1\n1\n0\nFalse\n1\nLevel6\n1\n");
    EXPECT_FALSE(MapProgress::isNeedSave);
    EXPECT_EQ(Runtime::Get().activeScene(), "Level6");
}

TEST_F(EnterShopZoneTest, AnEntranceThatCannotLoadAStoreLeavesTheMapAsItIs) {
    struct Case {
        const char* levelName;
        const char* log;
    };
    // This name passes the check against the list of stores and fails only at the later check for
    // a scene, which is why its message differs from the other two.
    GamePlay::LevelNames[4] = "Level3Unbuilt"; // one of the stores, but no scene of it ships
    const Case cases[] = {
        {"Level5", "Level is not exists!"},
        {"level6", "Level is not exists!"}, // names are exact
        {"Level3Unbuilt", "Level3Unbuilt is not in this build; staying on the map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelName);
        // A fresh scene clears away the previous case's entrance and avatar. The recorded calls
        // and the log are emptied after the load, so whatever it recorded does not count.
        ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        calls_.clear();
        Debug::ClearHistory();
        EnterShopZone& shop = Entrance(c.levelName, {0, 0, 0});
        Map({&shop}, {});
        Object("ClothesLibrary")->AddComponent<ClothesLibrary>(); // an empty catalogue: it registers itself
        Game::mainUI.SetHandle(Object("MainUI")->handle());
        GameObject& avatar = Avatar({0, 0, -10});
        Steps(1);
        MoveTo(avatar, {0, 0, 0});
        Steps(1);
        // The whole history is compared, so the refusal must be logged once and not again while
        // the avatar goes on standing in the trigger.
        EXPECT_EQ(Debug::History(), (std::vector<std::string>{c.log}));
        EXPECT_TRUE(calls_.empty()) << "no loading cover that nothing would lift";
        EXPECT_EQ(MapProgress::playShopSave, nullptr);
        // The refusal comes before the map's progress is set aside, so no records have been made.
        EXPECT_TRUE(MapProgress::shopSave.empty());
        EXPECT_EQ(Runtime::Get().activeScene(), "WorldMap");
    }
}

TEST_F(EnterShopZoneTest, GoToShopWalksTheAvatarInAndTheTriggerDoesTheRest) {
    GameObject& ground = *Object("Ground", {0.0f, -0.5f, 0.0f});
    ground.layer = Layers::Ground;
    // The box is 1 high and centred at -0.5, which puts the walkable top at height 0.
    ground.AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    EnterShopZone& shop = Entrance("Level6", {6.0f, 0.0f, 4.0f});
    Map({&shop}, {});
    GameObject& avatar = *Object("Avatar");
    avatar.AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
    avatar.AddComponent<NavMeshAgent>()->speed = 4.0f;
    avatar.AddComponent<PlayerAvatar>();
    Steps(1);

    shop.GoToShop();
    EXPECT_EQ(GamePlay::playerAvatar->GetState(), AVATARSTATE::WALK);
    int steps = 0;
    // The way is about 7.2 units and takes some 1.8 s at speed 4. The limit of 300 steps keeps the
    // loop from running for ever if the avatar gets stuck.
    while (Runtime::Get().activeScene() != "Level6" && steps < 300) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(Runtime::Get().activeScene(), "Level6") << "walked in within 6 s";
    EXPECT_EQ(MapProgress::playShopSave->levelName, "Level6");
}

TEST_F(EnterShopZoneTest, OnlyTheAvatarEntersAShop) {
    EnterShopZone& shop = Entrance("Level6", {0, 0, 0});
    Map({&shop}, {});
    // The stranger walks the same way as the avatar in the tests above, so who it is makes the
    // only difference.
    GameObject& stranger = Stranger({0, 0, -10});
    Steps(1);
    MoveTo(stranger, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(MapProgress::playShopSave, nullptr);
    EXPECT_EQ(Runtime::Get().activeScene(), "");
}

} // namespace
} // namespace aisle
