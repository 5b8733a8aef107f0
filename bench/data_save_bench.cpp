// Data.sav is written at every pause, resume, quit and scene change, and read
// at boot. These track one save followed by one load: on the device's disk
// (the fsync before the rename dominates there), on a memory file system (the
// game's own cost of formatting, writing, renaming and parsing), and with no
// file at all (the line format alone).
#include "core/data_file.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "engine/platform_state.h"
#include "ui/free_box_counter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace aisle;

void SetProgress() {
    GamePlay::level = 27;
    GamePlay::globalMoney = 12345;
    GamePlay::currentMoney = 35.5f;
    FreeBoxCounter::showGifts = 2;
    FreeBoxCounter::winLevelCount = 1;
    GamePlay::LevelUpgrades = {1, 1, 2, 0, 3};
}

// A fresh folder under `parent` holds the file for the run.
void RoundTripIn(benchmark::State& state, const std::filesystem::path& parent) {
    std::string pattern = (parent / "aisle_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a folder for the save file");
        return;
    }
    const std::string saved = DeviceData().persistentDataPath;
    DeviceData().persistentDataPath = pattern;
    SetProgress();
    for (auto _ : state) {
        if (!SaveDataFile()) {
            state.SkipWithError("save failed");
            break;
        }
        LoadDataFile();
        benchmark::DoNotOptimize(GamePlay::level);
    }
    DeviceData().persistentDataPath = saved;
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

void BM_DataSaveLoadRoundTrip(benchmark::State& state) {
    RoundTripIn(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_DataSaveLoadRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DataSaveLoadRoundTripMemoryFs(benchmark::State& state) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    RoundTripIn(state, "/dev/shm");
}
BENCHMARK(BM_DataSaveLoadRoundTripMemoryFs)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DataFormatRoundTrip(benchmark::State& state) {
    SetProgress();
    for (auto _ : state) {
        SaveWriter writer;
        writer.WriteInt(2);
        writer.WriteInt(GamePlay::level);
        writer.WriteInt(GamePlay::globalMoney);
        writer.WriteFloat(GamePlay::currentMoney);
        writer.WriteInt(FreeBoxCounter::showGifts);
        writer.WriteInt(FreeBoxCounter::winLevelCount);
        writer.WriteInt(5);
        for (int32_t u : GamePlay::LevelUpgrades)
            writer.WriteInt(u);
        SaveReader reader("Data.sav", writer.content());
        int64_t sum = 0;
        for (int i = 0; i < 12; ++i)
            if (i != 3) sum += reader.NextInt().value_or(0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DataFormatRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
