// The shipped world map: what its description generates, the generator's
// refusal of a broken description, and the level design the game relies on
// (the five stores' entrances, districts in unlock order, the ground a tap
// walks on, every entrance reachable from where the avatar starts).
#include "core/game_play.h"
#include "headless/map_paths.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "map/player_spawn_point.h"
#include "platform/camera.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "support/shipped_game.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace aisle {
namespace {

// The repository paths below hang off the folder above the assets. parent_path works on the text
// alone: "/game/assets" gives "/game", while "/game/assets/" would give "/game/assets", so the
// macro must carry no trailing slash.
std::string Root() {
    return std::filesystem::path(AISLE_ASSETS_DIR).parent_path().string();
}

// The shell exits with a non-zero status when it finds no python3, so a missing interpreter reads
// as false and the generator tests skip instead of failing. Both output streams are discarded to
// keep the test log quiet.
bool HasPython() {
    return std::system("python3 --version > /dev/null 2>&1") == 0;
}

TEST(WorldMapSceneTest, TheSceneAndItsPathsAreWhatTheDescriptionGenerates) {
    if (!HasPython()) GTEST_SKIP() << "python3 is not installed";
    const std::string command = "python3 " + Root() + "/tools/mapgen.py --check " + Root() +
                                "/assets/maps/WorldMap.map.json " + Root() + "/assets/scenes/WorldMap.json " +
                                Root() + "/src/headless/map_paths.h";
    // std::system gives 0 only if the command ran and exited with 0. The command line is printed
    // on failure so that the same check can be repeated by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(WorldMapSceneTest, TheGeneratorRefusesABrokenDescriptionAndSaysWhy) {
    if (!HasPython()) GTEST_SKIP() << "python3 is not installed";
    const TempFolder folder("aisle_mapgen_broken_");
    const std::filesystem::path& dir = folder.path();
    std::ifstream in(Root() + "/assets/maps/WorldMap.map.json");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string good = whole.str();
    struct Case {
        const char* name;
        std::string from, to; // the change made to the shipped description
        const char* says;
    };
    // Each case breaks one thing, and only at the first place its text occurs. Moving saveID 2 to
    // 5 leaves a hole in the run of ids, while dropping the first "{" leaves text that no longer
    // parses.
    const Case cases[] = {
        {"a gap in the save ids", "\"saveID\": 2", "\"saveID\": 5", "zone saveIDs must be consecutive"},
        {"no last zone", "\"isLastZone\": true", "\"isLastZone\": false",
         "the last zone must be marked isLastZone"},
        {"a task for a shop without an entrance", "[[\"Level9\", 2]", "[[\"Level99\", 2]",
         "asks for Level99, which has no entrance"},
        {"not JSON at all", "{", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again from the shipped text keeps the cases apart: a change carried over could
        // trigger the message of an earlier case.
        std::string text = good;
        const size_t at = text.find(c.from);
        // If the description is reworded or spaced differently, the text to change is no longer
        // found. The test stops here, because the generator would otherwise be fed an unbroken
        // description.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the generator reads it.
        std::ofstream(dir / "map.json") << text;
        const std::string command = "python3 " + Root() + "/tools/mapgen.py " + (dir / "map.json").string() +
                                    " " + (dir / "scene.json").string() + " 2> " + (dir / "err.txt").string();
        // The shell empties err.txt at each run, so a message left by the previous case cannot
        // satisfy this one.
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 comes back
        // as 256. WEXITSTATUS means something only after WIFEXITED has held, hence the order.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        std::ifstream err(dir / "err.txt");
        std::stringstream said;
        said << err.rdbuf();
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
        EXPECT_FALSE(std::filesystem::exists(dir / "scene.json"))
            << "nothing is written for a broken description";
    }
}

class WorldMapTest : public ::testing::Test {
  protected:
    // The game has to exist before its driver can load the map, and mapProgress is read only after
    // the load and two frames. A failed ASSERT here keeps the test body from running, so the tests
    // use map_ without checking it.
    void SetUp() override {
        game_.emplace("aisle_worldmap_", 3);
        GamePlay::level = 2;
        ASSERT_TRUE(game_->driver().Load(GamePlay::kWorldMap));
        game_->driver().Frames(2);
        map_ = GamePlay::mapProgress.get();
        ASSERT_NE(map_, nullptr);
    }
    // Held as an optional because the game takes its arguments in SetUp, after the fixture is
    // constructed. googletest makes a new fixture for each test, so no test sees a district opened
    // by another.
    std::optional<test::ShippedGame> game_;
    MapProgress* map_ = nullptr;
};

TEST_F(WorldMapTest, TheMapHoldsAnEntranceToEachStoreAndItsDistrictsInUnlockOrder) {
    std::set<std::string> stores;
    for (const Ref<EnterShopZone>& entrance : map_->shopZone) {
        ASSERT_TRUE(entrance);
        EXPECT_TRUE(GamePlay::IsLevelExists(entrance->levelName)) << entrance->levelName;
        EXPECT_FALSE(entrance->taskIco.empty()) << entrance->levelName;
        ASSERT_TRUE(entrance->spawnPoint) << entrance->levelName;
        // A set folds duplicates together: the comparison below proves which stores are led to,
        // not that each has a single entrance.
        stores.insert(entrance->levelName);
    }
    EXPECT_EQ(stores, (std::set<std::string>{"Level6", "Level7", "Level8", "Level9", "Level3"}));

    ASSERT_GE(map_->lockZone.size(), 3u);
    std::set<std::string> asked;
    for (size_t i = 0; i < map_->lockZone.size(); ++i) {
        const LockZone& zone = *map_->lockZone[i];
        // Ids must equal positions. With three zones they are 0, 1 and 2, and only i = 2 meets i +
        // 1 == 3, so a last mark on an earlier zone fails as well as a missing one.
        EXPECT_EQ(zone.saveID, static_cast<int32_t>(i));
        EXPECT_EQ(zone.isLastZone, i + 1 == map_->lockZone.size());
        EXPECT_FALSE(zone.zoneTask.empty());
        for (const ZoneTask& task : zone.zoneTask)
            asked.insert(task.shopName);
    }
    // The first district opens after a few wins in the first store; the
    // later ones ask for the other stores.
    const LockZone& first = *map_->lockZone[0];
    // The single task is established first because the next lines index element 0.
    ASSERT_EQ(first.zoneTask.size(), 1u);
    EXPECT_EQ(first.zoneTask[0].shopName, "Level6");
    EXPECT_GE(first.zoneTask[0].needValue, 2);
    EXPECT_LE(first.zoneTask[0].needValue, 3);
    for (const char* store : {"Level7", "Level8", "Level9"})
        EXPECT_TRUE(asked.count(store)) << store;
    // No zone has been opened in this test, so the one being worked on must be the first.
    EXPECT_EQ(map_->FindActiveZone(), &first);
}

TEST_F(WorldMapTest, TheMapLoadsCleanlyAndIsSeenFromAboveAtTwentyDegrees) {
    // The history is searched for the words of loading complaints, so a map that loads but leaves
    // a field or a reference unresolved fails here with the logged line.
    for (const std::string& line : Debug::History()) {
        EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
        EXPECT_EQ(line.find("refers to"), std::string::npos) << line;
    }
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
    // The forward vector has length 1, so y below -0.5 means the view dips more than 30 degrees
    // under the horizon.
    EXPECT_LT(camera->transform().forward().y, -0.5f) << "looking down on the town";
}

TEST_F(WorldMapTest, EveryEntranceIsOnTheGroundAndReachableOnceItsDistrictIsOpen) {
    // All the gates are opened before any path is asked for, since a closed one blocks the way to
    // the entrances behind it.
    for (const Ref<LockZone>& zone : map_->lockZone)
        zone->ForceUnlock();
    game_->driver().Frames(2);
    const glm::vec3 start = Scene::Find(map_paths::kAvatar)->transform().position();
    for (size_t i = 0; i < map_->shopZone.size(); ++i) {
        const EnterShopZone& entrance = *map_->shopZone[i];
        // The generated names are indexed alongside the map's entrances, so there must be at least
        // as many of them and in the same order, or a failure is reported under the wrong door.
        SCOPED_TRACE(std::string(map_paths::kEntrances[i]));
        // A tap on the door's mat meets the walkable ground.
        const glm::vec3 door = entrance.transform().position();
        RaycastHit hit;
        // The ray starts 10 above the door and points straight down. The layer mask leaves only
        // the ground to hit, so a roof or the entrance's own trigger cannot stand in for it.
        EXPECT_TRUE(Physics::Raycast({door + glm::vec3(0, 10, 0), {0, -1, 0}}, hit, Physics::kInfinity,
                                     LayerMask::Of(Layers::Ground)));
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(start, door, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        // The way back from the store stands clear of the entrance's trigger.
        const glm::vec3 spawn = entrance.spawnPoint->transform().position();
        const Bounds trigger = entrance.gameObject().GetComponent<BoxCollider>()->bounds();
        // Extents are half sizes, so their length on the ground is the distance from the trigger's
        // middle to its corner. For extents of 1 by 1 that is 1.41, and the way back must lie more
        // than 1.91 from the door, whichever side it is on.
        EXPECT_GT(glm::distance(glm::vec2(spawn.x, spawn.z), glm::vec2(door.x, door.z)),
                  glm::length(glm::vec2(trigger.extents().x, trigger.extents().z)) + 0.5f);
    }
}

TEST_F(WorldMapTest, ALockedDistrictsGateKeepsTheAvatarOutUntilItOpens) {
    // Beyond the first district's gate, on its street.
    const LockZone& first = *map_->lockZone[0];
    const glm::vec3 start = Scene::Find(map_paths::kAvatar)->transform().position();
    // Four units along the zone's own forward axis lies behind the gate, whichever way the
    // district faces.
    const glm::vec3 inside = first.transform().position() + first.transform().forward() * 4.0f;
    NavMeshPath path;
    // The returned value is ignored here: no path and a path that stops at the gate are both
    // right, and the status tells either from a complete one.
    NavMesh::CalculatePath(start, inside, path);
    EXPECT_NE(path.status(), NavMeshPathStatus::PathComplete);
    map_->lockZone[0]->ForceUnlock();
    game_->driver().Frames(2);
    ASSERT_TRUE(NavMesh::CalculatePath(start, inside, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

} // namespace
} // namespace aisle
