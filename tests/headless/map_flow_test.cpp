// The game's loop as a new player plays it, on the shipped scenes and from a
// fresh data folder: the first store won leads to the world map, which
// credits the win to the district being opened and shows the store's bar; the
// map's state outlives a relaunch (MapData.sav); three wins in the first
// store across separate launches promote it on the map and unlock its next
// department; the map's own edges (a store not in this build, the back key).
#include "core/game.h"
#include "core/game_play.h"
#include "headless/autoplay.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "headless/store_paths.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"

#include "ui/free_box_counter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// What the map shows of the first store and the first district.
struct MapSight {
    std::string entranceLevel; // the label over the first store's door
    float entranceBar = -1.0f;
    std::string zoneCount; // the first district's counter
    glm::vec3 avatar{0.0f};
    bool operator==(const MapSight&) const = default;
};

class MapFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_mapflow_", 13);
        Start();
    }
    void TearDown() override {
        Stop();
        game_.reset();
    }
    // The offline service as the game runs it, with short ads, and the boot.
    void Start() {
        driver_ = &game_->driver();
        OfflineServiceSettings service;
        service.startupDelay = 0.0f;
        service.videoSeconds = 0.5f;
        service.interstitialSeconds = 0.5f;
        service_.Install(service);
        ASSERT_TRUE(driver_->Load("Boot"));
        // A player who has had the map's one-time gift: the map opens on play.
        FreeBoxCounter::showGifts = std::max(FreeBoxCounter::showGifts, 1);
    }
    void Stop() {
        if (!game_) return;
        // The game's objects go while the service they may call is still there.
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
    }
    // The player quits and starts the game again; `meanwhile` runs while the game is off.
    void Relaunch(const std::function<void()>& meanwhile = {}) {
        driver_->Quit();
        driver_->Frames(1);
        Stop();
        if (meanwhile) meanwhile();
        game_->Relaunch();
        Start();
        ASSERT_TRUE(driver_->WaitScene(GamePlay::kWorldMap, 5));
        driver_->Frames(2);
    }
    // One store run by the bot, from wherever the game is, back to the map.
    void PlayRun(int expectedLevel) {
        Autoplay bot(*driver_);
        const RunReport run = bot.PlayRun();
        ASSERT_TRUE(run.won) << Autoplay::FormatRun(run);
        EXPECT_EQ(run.level, expectedLevel);
        ASSERT_EQ(Scene::ActiveName(), GamePlay::kWorldMap);
    }

    static MapSight Look() {
        MapSight sight;
        sight.entranceLevel = Scene::Find(map_paths::kEntranceLevels[0])->GetComponent<Text>()->text;
        sight.entranceBar = Scene::Find(map_paths::kEntranceBars[0])->GetComponent<Slider>()->value();
        sight.zoneCount = Scene::Find(map_paths::kZoneCounts[0])->GetComponent<Text>()->text;
        sight.avatar = Scene::Find(map_paths::kAvatar)->transform().position();
        return sight;
    }
    static glm::vec3 SpawnOfFirstStore() {
        glm::vec3 spawn = Scene::Find(map_paths::kSpawnPoints[0])->transform().position();
        spawn.y = 0.0f;
        return spawn;
    }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
    test::InstalledService service_;
};

void ExpectAt(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.z, expected.z, 0.05f);
}

TEST_F(MapFlowTest, TheFirstWinOpensTheMapCreditedAndWhatItShowsOutlivesARelaunch) {
    PlayRun(2);
    EXPECT_TRUE(Scene::Find(map_paths::kEntrances[0])->activeInHierarchy());
    const MapSight after = Look();
    EXPECT_EQ(after.entranceLevel, "Level 1");
    EXPECT_FLOAT_EQ(after.entranceBar, 0.35f);
    EXPECT_EQ(after.zoneCount, "1/3");
    ExpectAt(after.avatar, SpawnOfFirstStore());
    EXPECT_EQ(autoplay::NextDistrictCounter(), std::nullopt) << "the start screen covers the play panel";
    EXPECT_EQ(MapProgress::playShopSave->playCount, 1);

    Relaunch();
    EXPECT_EQ(GamePlay::level, 2);
    const MapSight again = Look();
    EXPECT_EQ(again.entranceLevel, after.entranceLevel);
    EXPECT_FLOAT_EQ(again.entranceBar, after.entranceBar);
    EXPECT_EQ(again.zoneCount, after.zoneCount);
    ExpectAt(again.avatar, after.avatar);
    for (const std::string& line : Debug::History())
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

TEST_F(MapFlowTest, ThreeWinsAcrossLaunchesPromoteTheStoreAndUnlockItsCategory) {
    for (int win = 1; win <= 3; ++win) {
        SCOPED_TRACE("win " + std::to_string(win));
        if (win > 1) Relaunch();
        PlayRun(1 + win);
        const MapSight sight = Look();
        EXPECT_EQ(sight.zoneCount, std::to_string(win) + "/3");
        EXPECT_EQ(sight.entranceLevel, win < 3 ? "Level 1" : "Level 2");
        EXPECT_FLOAT_EQ(sight.entranceBar, win < 3 ? 0.35f * static_cast<float>(win) : 0.0f);
        EXPECT_EQ(GamePlay::LevelUpgrades[0], win < 3 ? 0 : 1);
    }
    // The store's play reported the first run's start, the map's pre-play
    // every later one, so started and finished alternate across the launches.
    std::vector<std::string> events;
    std::ifstream analytics(game_->dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) events.push_back(event.value("event", "") + " " + event.value("level", ""));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"game_started 1", "game_finished 1", "game_started 2",
                                                "game_finished 2", "game_started 3", "game_finished 3"}));

    // The district is ready: its gate shows the place to walk into, and the
    // first store's entrance has served its task.
    EXPECT_TRUE(Scene::Find(map_paths::kZoneReadyViews[0])->activeInHierarchy());
    EXPECT_FALSE(Scene::Find(map_paths::kEntrances[0])->activeInHierarchy());

    // The fourth run opens the district on its way and plays the store, whose
    // new department is open: its barrier has moved.
    Relaunch();
    Autoplay bot(*driver_);
    const RunReport run = bot.PlayRun();
    ASSERT_TRUE(run.won) << Autoplay::FormatRun(run);
    EXPECT_EQ(run.zonesOpened, 1);
    EXPECT_EQ(run.zonesOpen, 1);
    EXPECT_EQ(run.zone, "Park Side");
    EXPECT_EQ(run.storeUpgrades, 1);
    ASSERT_TRUE(driver_->Load("Level6"));
    driver_->Frames(2);
    EXPECT_FALSE(Scene::Find(store_paths::kBarrier)->activeSelf());
}

// The supermarket has two entrances on the map; they are one store with one
// record in MapData.sav, and a file from when each wrote its own loads with
// the better progress of the two on both.
TEST_F(MapFlowTest, BothEntrancesOfTheSupermarketShareOneRecord) {
    ASSERT_EQ(map_paths::kEntrances[2], "Entrances/Entrance_level6b");
    const auto level = [](size_t entrance) {
        return Scene::Find(map_paths::kEntranceLevels[entrance])->GetComponent<Text>()->text;
    };
    const auto bar = [](size_t entrance) {
        return Scene::Find(map_paths::kEntranceBars[entrance])->GetComponent<Slider>()->value();
    };
    PlayRun(2);
    Relaunch();
    EXPECT_EQ(level(2), "Level 1");
    EXPECT_FLOAT_EQ(bar(0), 0.35f);
    EXPECT_FLOAT_EQ(bar(2), 0.35f);
    // The store's records as the file lists them: one each.
    std::ifstream file(game_->dataDir() / "MapData.sav");
    int records = 0;
    file >> records;
    std::vector<std::string> stores;
    for (int i = 0; i < records; ++i) {
        std::string name, playCount, exp, shopLevel;
        file >> name >> playCount >> exp >> shopLevel;
        stores.push_back(name);
    }
    EXPECT_EQ(std::count(stores.begin(), stores.end(), "Level6"), 1);
    EXPECT_EQ(stores.size(), 5u) << "five stores, six entrances";

    Relaunch([&] {
        std::ofstream(game_->dataDir() / "MapData.sav") << "2\nLevel6\n9\n70\n3\nLevel6\n1\n35\n1\n0\n";
    });
    EXPECT_EQ(level(0), "Level 3");
    EXPECT_EQ(level(2), "Level 3");
    EXPECT_FLOAT_EQ(bar(0), 0.70f);
    EXPECT_FLOAT_EQ(bar(2), 0.70f);
}

TEST_F(MapFlowTest, AStoreNotInThisBuildLeavesThePlayerOnTheMapInPlay) {
    PlayRun(2);
    // The district opened at once, as a saved one would be: the fresh
    // market's entrance is on the map, and its store is not in this build
    // (a build whose assets hold every scene but the fresh market's).
    const std::filesystem::path assets = game_->dataDir() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    for (const auto& scene :
         std::filesystem::directory_iterator(std::filesystem::path(AISLE_ASSETS_DIR) / "scenes"))
        if (scene.path().filename() != "Level7.json")
            std::filesystem::copy_file(scene.path(), assets / "scenes" / scene.path().filename());
    std::filesystem::copy(std::filesystem::path(AISLE_ASSETS_DIR) / "templates", assets / "templates");
    Runtime::Get().SetAssetRoots({assets});
    GamePlay::mapProgress->lockZone[0]->ForceUnlock();
    const glm::vec2 centre = autoplay::ScreenCentre();
    driver_->Tap(centre.x, centre.y);
    ASSERT_TRUE(driver_->Wait("ZoneProgressCheck", 10));
    driver_->Seconds(1);
    std::vector<autoplay::EntranceView> entrances;
    autoplay::ShownEntrances(entrances);
    const auto market = std::find_if(entrances.begin(), entrances.end(), [](const autoplay::EntranceView& e) {
        return e.title == "FRESH MARKET";
    });
    ASSERT_NE(market, entrances.end());
    market->go->GetComponent<EnterShopZone>()->GoToShop();
    driver_->Seconds(8);
    EXPECT_EQ(Scene::ActiveName(), GamePlay::kWorldMap);
    EXPECT_TRUE(Debug::Contains("Level7 is not in this build; staying on the map"));
    EXPECT_FALSE(Scene::Find(map_paths::kLoadingMenu)->activeSelf());
    EXPECT_TRUE(Scene::Find(map_paths::kPlayMenu)->activeSelf());
    Runtime::Get().SetAssetRoots({AISLE_ASSETS_DIR});
}

TEST_F(MapFlowTest, FromLevelThreeTheStartTapGlidesToTheDistrictFillsItsBarThenPlays) {
    // A player at level 3 with two of the district's three wins, as saved.
    Relaunch([&] {
        std::ofstream data(game_->dataDir() / "Data.sav");
        // The one-time gift already opened (line 5), so no free box takes the screen.
        data << "2\n3\n40\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        std::ofstream map(game_->dataDir() / "MapData.sav");
        map << "1\nLevel6\n2\n70\n1\n1\n0\nFalse\n1\nLevel6\n2\n";
    });
    const Slider& bar = *Scene::Find(map_paths::kZoneBars[0])->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(bar.value(), 2.0f / 3.0f);
    const glm::vec3 gate = Scene::Find(map_paths::kLockZones[0])->transform().position();
    const Transform& eye = Scene::Find(map_paths::kMapCamera)->transform();
    const float before =
        glm::distance(glm::vec2(eye.position().x, eye.position().z), glm::vec2(gate.x, gate.z));

    const glm::vec2 centre = autoplay::ScreenCentre();
    driver_->Tap(centre.x, centre.y);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f) << "the bar empties before the camera leaves";
    EXPECT_FALSE(Game::isPause);
    // The glide takes 1/0.75 s; then the bar fills in one second while the camera holds.
    driver_->Seconds(1.5f);
    const float over =
        glm::distance(glm::vec2(eye.position().x, eye.position().z), glm::vec2(gate.x, gate.z));
    EXPECT_LT(over, before - 3.0f) << "the camera moved over the district";
    EXPECT_FALSE(Scene::Find(map_paths::kPlayMenu)->activeSelf()) << "no play while the camera is away";
    driver_->Seconds(1.2f);
    EXPECT_NEAR(bar.value(), 2.0f / 3.0f, 1e-4f);
    driver_->Seconds(1.0f);
    EXPECT_TRUE(Scene::Find(map_paths::kPlayMenu)->activeSelf());
    EXPECT_EQ(autoplay::NextDistrictCounter(), std::make_pair(2, 3));
}

TEST_F(MapFlowTest, TheBackKeyOnTheMapSavesEverythingAndQuits) {
    PlayRun(2);
    for (const char* file : {"Data.sav", "MapData.sav"})
        std::filesystem::remove(game_->dataDir() / file);
    driver_->Key(KeyCode::Escape);
    EXPECT_TRUE(Application::isQuitting());
    for (const char* file : {"Data.sav", "MapData.sav"})
        EXPECT_TRUE(std::filesystem::exists(game_->dataDir() / file)) << file;
}

// The map is heard with its own outdoor ambience (the store's ends with the
// store), silent while the game is away, and its options carry the same
// sound switch as the store's, kept across a relaunch.
TEST_F(MapFlowTest, TheMapsOptionsSwitchTheSoundOffForTheNextLaunchToo) {
    PlayRun(2);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(Audio::IsLooping(SoundId::StoreAmbience));
    EXPECT_TRUE(Audio::IsLooping(SoundId::MapAmbience));
    EXPECT_TRUE(Audio::audible());
    Runtime::Get().NotifyPause(true);
    EXPECT_FALSE(Audio::audible()) << "nothing plays while the game is away";
    Runtime::Get().NotifyPause(false);
    EXPECT_TRUE(Audio::audible());
    const glm::vec2 centre = autoplay::ScreenCentre();
    driver_->Tap(centre.x, centre.y); // past the start screen
    ASSERT_TRUE(driver_->Wait("OptionsButton", 10));
    ASSERT_TRUE(driver_->Press(map_paths::kOptionsButton));
    driver_->Frames(2);
    const auto caption = [] {
        return Scene::Find(map_paths::kSoundSwitch)->GetComponentInChildren<Text>()->text;
    };
    EXPECT_EQ(caption(), "Sound: On");
    ASSERT_TRUE(driver_->Press(map_paths::kSoundSwitch));
    driver_->Frames(2);
    EXPECT_EQ(caption(), "Sound: Off");
    EXPECT_FALSE(Audio::audible());

    Relaunch();
    EXPECT_TRUE(Audio::muted());
    EXPECT_FALSE(Audio::audible());
}

} // namespace
} // namespace aisle
