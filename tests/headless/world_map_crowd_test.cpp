// The shipped world map's crowd: how many passers-by it carries, waypoints
// on the ground and clear of the doors, the locked districts' waypoints
// closed, and a crowd that walks.
#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/cloud_tracker.h"
#include "map/lock_zone.h"
#include "map/map_npc.h"
#include "map/map_progress.h"
#include "map/map_way_points.h"
#include "map/npc_way_point.h"
#include "map/player_avatar.h"
#include "map/sub_levels.h"
#include "platform/navigation.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <set>
#include <vector>

namespace aisle {
namespace {

// Each test gets its own freshly loaded map, so districts forced open in one test are locked again
// in the next. SetUp checks both map singletons with ASSERT, and a fatal failure there skips the
// test body, which is why the tests dereference them unchecked.
class WorldMapCrowdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_worldmap_crowd_", 5);
        ASSERT_TRUE(game_->driver().Load(GamePlay::kWorldMap));
        game_->driver().Frames(2);
        ASSERT_TRUE(IsPresent(GamePlay::mapProgress));
        ASSERT_TRUE(IsPresent(GamePlay::mapWayPoints));
        // The true argument takes in inactive objects too; the first test relies on it, since it
        // expects some of these passers-by to be hidden.
        Scene::FindObjectsOfType(crowd_, true);
    }
    std::optional<test::ShippedGame> game_;
    // Filled once in SetUp and never reordered, so index i means the same passer-by here and in
    // every position snapshot. The raw pointers hold only while this map stays loaded.
    std::vector<MapNPC*> crowd_;
};

TEST_F(WorldMapCrowdTest, TheMapCarriesItsCrowdOnTheGroundAndShutsTheLockedDistrictsWaypoints) {
    EXPECT_GE(crowd_.size(), 20u);
    EXPECT_LE(crowd_.size(), 40u);
    const MapWayPoints& points = *GamePlay::mapWayPoints;
    ASSERT_GE(points.wayPoints.size(), 8u);
    // Collected from the zones first, then compared with each point's own flag. A point that two
    // zones list counts once.
    std::set<const NPCWayPoint*> shut;
    for (const Ref<LockZone>& zone : GamePlay::mapProgress->lockZone) {
        EXPECT_FALSE(zone->wayPoints.empty()) << zone->saveID;
        EXPECT_FALSE(zone->npc.empty()) << zone->saveID;
        for (const Ref<NPCWayPoint>& p : zone->wayPoints)
            shut.insert(p.get());
    }
    for (const Ref<NPCWayPoint>& p : points.wayPoints) {
        NavMeshHit hit;
        // A point passes if the navigation mesh lies within 0.3 units of it, so small height
        // differences are tolerated.
        EXPECT_TRUE(NavMesh::SamplePosition(p->transform().position(), hit, 0.3f)) << p->gameObject().name;
        // Checked both ways: a point listed by a zone must be inactive, and one listed by no zone
        // must be active.
        EXPECT_EQ(p->isActive, !shut.count(p.get())) << p->gameObject().name;
    }
    // Counts passers-by active in the hierarchy; no movement is measured here.
    size_t walking = 0;
    for (const MapNPC* npc : crowd_)
        walking += npc->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_GE(walking, 4u) << "the open town has passers-by of its own";
    EXPECT_LT(walking, crowd_.size()) << "the locked districts' passers-by wait hidden";

    // The sub-level strip is scene data only: its pieces and their scale step as written.
    const SubLevels* strip = Scene::FindObjectOfType<SubLevels>();
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->deltaScale, 0.12f);
    ASSERT_EQ(strip->subLevels.size(), 4u);
    for (const Ref<GameObject>& piece : strip->subLevels)
        EXPECT_TRUE(piece) << "every piece of the strip is in the scene";
}

TEST_F(WorldMapCrowdTest, TheCrowdWalksAndOpeningEveryDistrictSetsItAllGoing) {
    for (const Ref<LockZone>& zone : GamePlay::mapProgress->lockZone)
        zone->ForceUnlock();
    // Frames run between the unlocking and the checks, so the crowd and the waypoints are read
    // after the scene has updated.
    game_->driver().Frames(2);
    std::vector<glm::vec3> before;
    for (const MapNPC* npc : crowd_) {
        EXPECT_TRUE(npc->gameObject().activeInHierarchy());
        before.push_back(npc->transform().position());
    }
    for (const Ref<NPCWayPoint>& p : GamePlay::mapWayPoints->wayPoints)
        EXPECT_TRUE(p->isActive);
    game_->driver().Seconds(4.0f);
    size_t moved = 0;
    for (size_t i = 0; i < crowd_.size(); ++i)
        moved += glm::distance(crowd_[i]->transform().position(), before[i]) > 1.0f ? 1 : 0;
    // Multiplying before the integer division keeps the bound close to three quarters: 30
    // passers-by need 22 movers. The rest may be standing still or have ended near where they
    // began.
    EXPECT_GE(moved, crowd_.size() * 3 / 4);
}

TEST_F(WorldMapCrowdTest, TheCrowdStandsUnderTheWardrobeAndTheBoxShopAndWalksOnInTheTown) {
    for (const Ref<LockZone>& zone : GamePlay::mapProgress->lockZone)
        zone->ForceUnlock();
    ASSERT_TRUE(IsPresent(Game::mainUI));
    auto positions = [this] {
        std::vector<glm::vec3> at;
        for (const MapNPC* npc : crowd_)
            at.push_back(npc->transform().position());
        return at;
    };
    auto movedSince = [this](const std::vector<glm::vec3>& before) {
        size_t moved = 0;
        for (size_t i = 0; i < crowd_.size(); ++i)
            moved += glm::distance(crowd_[i]->transform().position(), before[i]) > 0.5f ? 1 : 0;
        return moved;
    };
    // The hook is called directly instead of pressing buttons. A second in PLAY first gets the
    // crowd going, so the standstill below is a real change.
    CallHook(MapMenuHooks::Get().activeUI, MainMenuEnum::PLAY);
    game_->driver().Seconds(1.0f);
    for (const MainMenuEnum menu : {MainMenuEnum::CLOTHES, MainMenuEnum::SHOP, MainMenuEnum::FASHIONBATTLE}) {
        SCOPED_TRACE(EnumNames<MainMenuEnum>::names[static_cast<size_t>(menu)]);
        CallHook(MapMenuHooks::Get().activeUI, menu);
        // One frame passes under the new menu before the snapshot, so the stop is in force when
        // positions are recorded.
        game_->driver().Frames(1);
        const std::vector<glm::vec3> stood = positions();
        game_->driver().Seconds(3.0f);
        // Exact comparison with no tolerance: the slightest drift of a single passer-by in three
        // seconds fails.
        EXPECT_EQ(positions(), stood) << "nobody walks while the town is out of sight";
        for (const MapNPC* npc : crowd_)
            EXPECT_TRUE(npc->navMeshAgent->isAsleep() || !npc->gameObject().activeInHierarchy());
        // Returning to PLAY on each pass also means the next menu again starts from a walking
        // crowd.
        CallHook(MapMenuHooks::Get().activeUI, MainMenuEnum::PLAY);
        game_->driver().Seconds(3.0f);
        EXPECT_GE(movedSince(stood), crowd_.size() / 2) << "back in the town the crowd walks on";
    }
}

TEST_F(WorldMapCrowdTest, AtTheFirstLevelsTheCloudHangsOverTheAvatar) {
    const CloudTracker* cloud = Scene::FindObjectOfType<CloudTracker>();
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(cloud->trackObject);
    // The target is recognised by its component, so renaming the avatar's object does not break
    // the test.
    EXPECT_TRUE(cloud->trackObject->GetComponent<PlayerAvatar>());
    EXPECT_GT(cloud->offset.y, 2.0f) << "above the avatar's head";
    ASSERT_TRUE(cloud->cloudText);
    EXPECT_TRUE(cloud->cloudText->gameObject().activeInHierarchy());
    EXPECT_FALSE(cloud->cloudText->text.empty());
}

} // namespace
} // namespace aisle
