// The save path holds against a kill at any moment: a saving `aisle` is
// killed with SIGKILL at random times, a few hundred times, and after each
// kill every save file is complete, parses, holds no less progress than the
// last one seen, and is what the next start plays on.
#include "core/save_file.h"
#include "engine/platform_state.h"
#include "map/map_data_file.h"
#include "platform/log.h"
#include "support/sanitized_build.h"
#include "wardrobe/loot_box_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aisle {
namespace {

constexpr int kKills = 250;
constexpr auto kBudget = std::chrono::seconds(50);

struct Seen {
    int level = 1;
    int storeRuns = 0; // summed over the map's shop records
};

pid_t StartAisle(const std::filesystem::path& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        execl(AISLE_AISLE_EXE, AISLE_AISLE_EXE, "--headless", "--autoplay", "1000", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The progress in the folder's save files, each read whole and checked
// complete; a failure names the file.
::testing::AssertionResult ReadProgress(const std::filesystem::path& dir, Seen& seen) {
    DeviceData().persistentDataPath = dir.string();
    ForgetKeptSaveFiles();
    Debug::ClearHistory();
    if (auto data = SaveReader::Open(SaveFilePath("Data.sav"))) {
        const auto version = data->NextInt();
        const auto level = data->NextInt();
        const auto wallet = data->NextInt();
        const auto current = data->NextFloat();
        const auto gifts = data->NextInt();
        const auto wins = data->NextInt();
        const auto count = data->NextInt();
        if (!version || *version != 2 || !level || !wallet || !current || !gifts || !wins || !count ||
            *count != 5)
            return ::testing::AssertionFailure() << "Data.sav is not complete";
        for (int i = 0; i < *count; ++i)
            if (!data->NextInt()) return ::testing::AssertionFailure() << "Data.sav ends in its upgrades";
        if (!data->AtEnd()) return ::testing::AssertionFailure() << "Data.sav goes on after its upgrades";
        seen.level = *level;
    }
    if (auto map = SaveReader::Open(SaveFilePath("MapData.sav"))) {
        ShopSaveList shops;
        LockZoneSaveList zones;
        ReadMapData(*map, shops, zones);
        if (!Debug::History().empty())
            return ::testing::AssertionFailure() << "MapData.sav: " << Debug::History().front();
        if (!map->AtEnd()) return ::testing::AssertionFailure() << "MapData.sav goes on after its zones";
        seen.storeRuns = 0;
        for (const auto& shop : shops)
            seen.storeRuns += shop->playCount;
    }
    if (auto boxes = SaveReader::Open(SaveFilePath(kLootBoxFileName))) {
        const auto version = boxes->NextInt();
        const auto count = boxes->NextInt();
        if (!version || *version != 1 || !count || *count != static_cast<int32_t>(kRarityCount))
            return ::testing::AssertionFailure() << "LootBoxes.sav is not complete";
        for (int32_t i = 0; i < *count; ++i) {
            const auto boxCount = boxes->NextInt();
            if (boxes->AtEnd() && i + 1 < *count)
                return ::testing::AssertionFailure() << "LootBoxes.sav ends in its counts";
            if (!boxCount || *boxCount < 0 || *boxCount > kMaxLootBoxes)
                return ::testing::AssertionFailure() << "LootBoxes.sav holds a count out of range";
        }
        if (!boxes->AtEnd()) return ::testing::AssertionFailure() << "LootBoxes.sav goes on after its counts";
    }
    return ::testing::AssertionSuccess();
}

TEST(KillTest, AKilledSaveLeavesEveryFileCompleteWithNoProgressLost) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("aisle_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const DeviceState savedDevice = DeviceData();

    std::mt19937 random(17);
    // Mostly early kills, in the first start-up and first saves; now and then
    // a longer life so that runs are won and saved between kills.
    // The sanitizer build runs the game a hundred times slower: its long
    // lives must last for a store run, and fewer kills fit the budget.
    std::uniform_int_distribution<int> shortLife(1, 120),
        longLife(test::kSanitizedBuild ? 4000 : 200, test::kSanitizedBuild ? 8000 : 900);
    const int minKills = test::kSanitizedBuild ? 40 : 100, minRises = test::kSanitizedBuild ? 1 : 3;
    Seen last;
    int kills = 0, grew = 0;
    const auto start = std::chrono::steady_clock::now();
    for (; kills < kKills && std::chrono::steady_clock::now() - start < kBudget; ++kills) {
        const pid_t pid = StartAisle(dir);
        ASSERT_GT(pid, 0);
        const int life = kills % 8 == 7 ? longLife(random) : shortLife(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(life));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        Seen now;
        ASSERT_TRUE(ReadProgress(dir, now)) << "after kill " << kills + 1;
        EXPECT_GE(now.level, last.level) << "after kill " << kills + 1;
        EXPECT_GE(now.storeRuns, last.storeRuns) << "after kill " << kills + 1;
        if (now.level > last.level) ++grew;
        last = now;
    }
    DeviceData() = savedDevice;
    ForgetKeptSaveFiles();
    std::filesystem::remove_all(dir);
    RecordProperty("kills", kills);
    RecordProperty("levelRises", grew);
    std::printf("%d kills in %.1f s; the saved level rose %d times, to %d\n", kills,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), grew,
                last.level);
    EXPECT_GE(kills, minKills) << "too few kills within the time budget";
    // Each start went on from the files the kills left: the level grew across
    // many of them.
    EXPECT_GE(grew, minRises) << "level " << last.level << " after " << kills << " kills";
}

} // namespace
} // namespace aisle
