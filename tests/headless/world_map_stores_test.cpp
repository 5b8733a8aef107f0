// The world map leads to every store in an order a player can follow: each
// district asks only for wins in stores whose entrances are open by the time
// it is the one being opened, and once the last district opens every store
// of the game has an entrance whose scene is in the build, its icons showing
// what that store sells.
#include "core/game_play.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "platform/scene.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace aisle {
namespace {

TEST(WorldMapStoresTest, EachDistrictAsksForStoresAlreadyReachableAndTheLastLeadsToAll) {
    std::optional<test::ShippedGame> game;
    game.emplace("aisle_worldmap_stores_", 5);
    GamePlay::level = 2;
    ASSERT_TRUE(game->driver().Load(GamePlay::kWorldMap));
    game->driver().Frames(2);
    const MapProgress* map = GamePlay::mapProgress.get();
    ASSERT_NE(map, nullptr);

    // Entrances inside no district are open from the start.
    std::set<const EnterShopZone*> inDistricts;
    for (const Ref<LockZone>& zone : map->lockZone)
        for (const Ref<EnterShopZone>& entrance : zone->shopZone)
            inDistricts.insert(entrance.get());
    std::set<std::string> reachable;
    for (const Ref<EnterShopZone>& entrance : map->shopZone)
        if (!inDistricts.count(entrance.get())) reachable.insert(entrance->levelName);
    EXPECT_EQ(reachable, std::set<std::string>{GamePlay::LevelNames[0]})
        << "a new player starts at the first store";

    for (const Ref<LockZone>& zone : map->lockZone) {
        for (const ZoneTask& task : zone->zoneTask)
            EXPECT_TRUE(reachable.count(task.shopName)) << zone->gameObject().name << " asks for wins in "
                                                        << task.shopName << " before it can be reached";
        for (const Ref<EnterShopZone>& entrance : zone->shopZone)
            reachable.insert(entrance->levelName);
    }
    // The icons over each entrance show products its store sells ("task_" and the product's id).
    for (const Ref<EnterShopZone>& entrance : map->shopZone) {
        std::ifstream in(std::filesystem::path(AISLE_ASSETS_DIR) / "stores" /
                         (entrance->levelName + ".store.json"));
        const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(store.is_discarded()) << entrance->levelName;
        for (const std::string& icon : entrance->taskIco) {
            ASSERT_EQ(icon.rfind("task_", 0), 0u) << icon;
            EXPECT_TRUE(store["products"].contains(icon.substr(5)))
                << entrance->levelName << "'s entrance shows " << icon << ", which its store does not sell";
        }
    }
    ASSERT_FALSE(map->lockZone.empty());
    EXPECT_TRUE(map->lockZone.back()->isLastZone);
    for (const std::string& store : GamePlay::LevelNames) {
        EXPECT_TRUE(reachable.count(store)) << store << " has no entrance";
        EXPECT_TRUE(Scene::Exists(store)) << store << " is not in the build";
    }
}

} // namespace
} // namespace aisle
