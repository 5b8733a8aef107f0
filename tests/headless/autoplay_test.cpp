// The autoplay bot on the shipped first store: it plays whole runs through
// inputs only, and says where it got stuck when a run cannot go on.
#include "headless/autoplay.h"

#include "core/game.h"
#include "core/game_play.h"
#include "engine/runtime.h"
#include "headless/autoplay_view.h"
#include "headless/store_paths.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace aisle {
namespace {

class AutoplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_autoplay_", 11);
        driver_ = &game_->driver();
        dataDir_ = game_->dataDir();
        // The offline service as the game runs it: videos, interstitials and their overlays.
        // Short ads keep twenty runs quick; the bot waits them out all the same.
        OfflineServiceSettings service;
        service.startupDelay = 0.0f;
        service.videoSeconds = 0.5f;
        service.interstitialSeconds = 0.5f;
        service_.Install(service);
        ASSERT_TRUE(driver_->Load("Boot"));
    }
    void TearDown() override {
        // The game's objects go while the service they may call is still there.
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
        driver_ = nullptr;
        game_.reset();
    }

    std::string ReadDataFile() const {
        std::ifstream in(dataDir_ / "Data.sav");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
    std::filesystem::path dataDir_;
    test::InstalledService service_;

    // The catalogue names the store's open racks offer the list.
    std::vector<std::string> Offer() const {
        std::vector<std::string> names;
        const OrderedJson list = driver_->Inspect("BuyList");
        for (const auto& entry : list["components"])
            if (entry["type"] == "BuyList")
                for (const auto& item : entry["fields"]["levelItem"])
                    names.push_back(item["item"].get<std::string>());
        return names;
    }
    static bool Offers(const std::vector<std::string>& offer, std::string_view product) {
        return std::any_of(offer.begin(), offer.end(),
                           [&](const std::string& name) { return name.find(product) != std::string::npos; });
    }
};

TEST_F(AutoplayTest, WinsTwentyRunsInARowAndTheStoreIsUpgradedOnTheWay) {
    ASSERT_TRUE(driver_->Load("Level6"));
    driver_->Frames(2);
    EXPECT_TRUE(driver_->Inspect(store_paths::kBarrier)["activeSelf"].get<bool>());
    EXPECT_FALSE(Offers(Offer(), "Toilet Paper"));

    Autoplay bot(*driver_);
    int wallet = 0;
    std::map<std::string, int> runsIn; // by store, as the bot's way over the map led it
    for (int run = 1; run <= 20; ++run) {
        const RunReport report = bot.PlayRun();
        ASSERT_TRUE(report.won) << Autoplay::FormatRun(report);
        EXPECT_EQ(report.run, run);
        EXPECT_EQ(report.level, 1 + run) << "one level per won run";
        EXPECT_GE(report.left, 0.0f) << "no run goes over budget";
        // The money left is paid in, and a bonus wheel's video may add to it.
        EXPECT_GE(report.wallet, wallet + static_cast<int>(report.left)) << Autoplay::FormatRun(report);
        wallet = report.wallet;
        // The first district asks for three wins in the first store.
        if (run <= 3) {
            EXPECT_EQ(report.store, "Level6");
        }
        const int played = ++runsIn[report.store];
        EXPECT_EQ(report.storeRuns, played) << report.store;
        EXPECT_GT(report.storeExp, 0);
        // Every third run in a store fills its bar, up to its last locked line.
        const auto id = std::find(GamePlay::LevelNames.begin(), GamePlay::LevelNames.end(), report.store) -
                        GamePlay::LevelNames.begin();
        ASSERT_LT(static_cast<size_t>(id), GamePlay::kStoreCount) << report.store;
        EXPECT_EQ(report.storeUpgrades, std::min(played / 3, GamePlay::maxLevelUpgrade[id]))
            << report.store << " after " << played << " runs";
        EXPECT_FALSE(report.list.empty());
    }
    EXPECT_EQ(runsIn.size(), GamePlay::kStoreCount) << "the districts the wins opened lead to every store";
    // Three runs of 35 fill the store's bar: its barrier has moved and the
    // unlocked department's products are on offer.
    ASSERT_TRUE(driver_->Load("Level6"));
    driver_->Frames(2);
    EXPECT_FALSE(driver_->Inspect(store_paths::kBarrier)["activeSelf"].get<bool>());
    EXPECT_TRUE(Offers(Offer(), "Toilet Paper"));

    driver_->Quit();
    driver_->Frames(1);
    std::istringstream saved(ReadDataFile());
    int version = 0, level = 0, money = 0;
    saved >> version >> level >> money;
    EXPECT_EQ(level, 21);
    EXPECT_EQ(money, wallet);
    for (const std::string& line : Debug::History())
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

TEST_F(AutoplayTest, AShopperThatIgnoresEveryTouchIsReportedStuckWithWhereItStood) {
    // As if a pop-up held the shopper's input forever: the tablet, which is
    // interface, still takes the list (the first run's tutorial list), but no
    // swipe walks the shopper.
    Game::isPauseInput = true;
    Autoplay bot(*driver_);
    const RunReport run = bot.PlayRun();
    EXPECT_FALSE(run.won);
    EXPECT_GE(run.gameSeconds, 120.0);
    EXPECT_LT(run.gameSeconds, 125.0);
    for (const char* part : {"stuck: nothing moved for 120 s of game time", "scene 'Level6'", "menu PlayMenu",
                             "shopper at (-1.00, 0.00, 0.30) by waypoint 0 'Produce' in the aisle",
                             "list [Milk 0/1, Apples 0/1]", "waiting for 'Apples' in its line"})
        EXPECT_NE(run.error.find(part), std::string::npos) << part << " missing in: " << run.error;
    EXPECT_NE(Autoplay::FormatRun(run).find("NOT WON: stuck"), std::string::npos);
}

TEST_F(AutoplayTest, AStoreThatDoesNotExistStopsTheFirstRunAndPlayReportsIt) {
    Autoplay bot(*driver_, {.storeScene = "Level99", .stuckSeconds = 120.0f});
    std::ostringstream out;
    EXPECT_EQ(bot.Play(3, out), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("run 1: level 1, list [], spent 0.00$, left 0.00$, wallet 0$"), std::string::npos)
        << text;
    EXPECT_NE(text.find("NOT WON: cannot load 'Level99'; scene "), std::string::npos) << text;
    EXPECT_EQ(text.find("run 2"), std::string::npos) << "the runs stop at the first one not won";
    EXPECT_NE(text.find("autoplay: 0 of 3 runs won"), std::string::npos) << text;
    const auto& log = Debug::History();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Level99") != std::string::npos;
    }));
}

TEST_F(AutoplayTest, FromAFreshStartTheBotPlaysTheWholeLoopThroughTheMapAndOpensADistrict) {
    // The boot opens the first store; every later store is reached by
    // walking the avatar into its entrance on the map.
    Autoplay bot(*driver_);
    std::ostringstream out;
    ASSERT_EQ(bot.Play(20, out), 0) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("run 1: level 2, "), std::string::npos) << text;
    EXPECT_NE(text.find("map: Market Street 1/3, 0 districts open, "), std::string::npos) << text;
    EXPECT_NE(text.find("map: Park Side "), std::string::npos) << "the first district opens on the way";
    EXPECT_NE(text.find("run 20: level 21, "), std::string::npos) << text;
    const size_t summary = text.find("autoplay: 20 of 20 runs won, ");
    ASSERT_NE(summary, std::string::npos) << text;
    EXPECT_GE(std::atoi(text.c_str() + summary + std::string("autoplay: 20 of 20 runs won, ").size()), 1)
        << text;
    EXPECT_EQ(GamePlay::LevelUpgrades[0], 1) << "the store was upgraded";
    for (const std::string& line : Debug::History())
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

TEST_F(AutoplayTest, AMapWhoseEntrancesLeadNowhereStopsTheRunWithWhereTheAvatarStood) {
    // A returning player of a build that ships the map but not its stores.
    const std::filesystem::path assets = dataDir_ / "assets";
    std::filesystem::create_directories(assets / "scenes");
    for (const char* scene : {"Boot.json", "WorldMap.json"})
        std::filesystem::copy_file(std::filesystem::path(AISLE_ASSETS_DIR) / "scenes" / scene,
                                   assets / "scenes" / scene);
    std::filesystem::copy(std::filesystem::path(AISLE_ASSETS_DIR) / "templates", assets / "templates");
    Runtime::Get().SetAssetRoots({assets});
    {
        std::ofstream data(dataDir_ / "Data.sav");
        data << "2\n2\n0\n";
    }
    ASSERT_TRUE(driver_->Load("Boot"));
    Autoplay bot(*driver_);
    const RunReport run = bot.PlayRun();
    Runtime::Get().SetAssetRoots({AISLE_ASSETS_DIR});
    EXPECT_FALSE(run.won);
    for (const char* part :
         {"no entrance on the map leads to a store", "scene 'WorldMap'", "avatar at (", "in play"})
        EXPECT_NE(run.error.find(part), std::string::npos) << part << " missing in: " << run.error;
    EXPECT_TRUE(Debug::Contains("Level6 is not in this build; staying on the map"));
}

// The game played by its own executable: one line per run, a summary, and
// the exit status says whether every run was won.
TEST(AutoplayExeTest, PlaysRunsFromTheCommandLineAndExitsZeroWhenAllAreWon) {
    const TempFolder folder("aisle_autoplay_exe_");
    const std::filesystem::path& dir = folder.path();
    const std::string command = std::string(AISLE_AISLE_EXE) +
                                " --headless --autoplay 2 --seed 5 --data-dir " + dir.string() + " 2> " +
                                (dir / "log.txt").string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    for (const char* part : {"run 1: level 2, list [", "run 2: level 3, list [", " s of game time\n",
                             "autoplay: 2 of 2 runs won, ", "peak memory "})
        EXPECT_NE(out.find(part), std::string::npos) << part << " missing in:\n" << out;
    EXPECT_EQ(out.find("NOT WON"), std::string::npos) << out;
}

TEST(AutoplayViewTest, ListRowsReadAsTheTabletShowsThem) {
    struct Case {
        const char* text;
        bool parsed;
        const char* name;
        int taken, total;
        bool done, other;
    };
    const Case cases[] = {
        {"Milk \n0/3", true, "Milk", 0, 3, false, false},
        {"Corn Flakes \n2/5", true, "Corn Flakes", 2, 5, false, false},
        {"Milk\n2.97$", true, "Milk", 0, 0, true, false},
        {"Other  1.29$", true, "Other", 0, 0, false, true},
        {"Other 0.00$", true, "Other", 0, 0, false, true},
        {"Milk", false, "", 0, 0, false, false},
        {"Milk \nthree/5", false, "", 0, 0, false, false},
        {"\n1/2", false, "", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const auto row = autoplay::ParseListRow(c.text);
        ASSERT_EQ(row.has_value(), c.parsed) << c.text;
        if (!row) continue;
        EXPECT_EQ(row->name, c.name) << c.text;
        EXPECT_EQ(row->taken, c.taken) << c.text;
        EXPECT_EQ(row->total, c.total) << c.text;
        EXPECT_EQ(row->done, c.done) << c.text;
        EXPECT_EQ(row->other, c.other) << c.text;
        EXPECT_EQ(row->missing(), c.done || c.other ? 0 : c.total - c.taken) << c.text;
    }
}

} // namespace
} // namespace aisle
