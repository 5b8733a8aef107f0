// Whole store runs played by the autoplay bot, headless, as `aisle
// --autoplay` plays them: the wall time of a run against the game time it
// covers, the process's peak memory over twenty runs in a row, and sixty
// runs through every store.
#include "engine/runtime.h"
#include "headless/autoplay.h"
#include "platform/static_holders.h"
#include "service/service_host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace aisle::bench {
namespace {

// A fresh game in a temporary data folder, with the offline service the
// executable installs, booted as the executable boots it.
class AutoplayGame {
  public:
    AutoplayGame() : dataDir_(std::filesystem::temp_directory_path() / "aisle_autoplay_bench") {
        Runtime::Get().Reset();
        ResetStaticHolders();
        Runtime::Get().SetAssetRoots({AISLE_BENCH_ASSETS});
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        HeadlessSettings settings;
        settings.dataDir = dataDir_.string();
        settings.seed = 3;
        backend_ = std::make_unique<HeadlessBackend>(settings);
        driver_ = std::make_unique<Driver>(*backend_);
        service_ = std::make_unique<OfflineService>(OfflineServiceSettings{});
        installation_ = std::make_unique<OfflineServiceInstallation>(*service_);
        service_->Initialize();
        driver_->Load("Boot");
        bot_ = std::make_unique<Autoplay>(*driver_);
    }
    ~AutoplayGame() {
        backend_->Quit();
        Runtime::Get().Reset();
        bot_.reset();
        installation_.reset();
        service_.reset();
        driver_.reset();
        backend_.reset();
        ResetStaticHolders();
        std::filesystem::remove_all(dataDir_);
    }
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    Autoplay& bot() { return *bot_; }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Driver> driver_;
    std::unique_ptr<OfflineService> service_;
    std::unique_ptr<OfflineServiceInstallation> installation_;
    std::unique_ptr<Autoplay> bot_;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

// One full store run per iteration, from loading the store to leaving its result.
void BM_AutoplayStoreRun(benchmark::State& state) {
    AutoplayGame game;
    std::vector<double> wallSeconds;
    double gameSeconds = 0.0;
    int won = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const RunReport run = game.bot().PlayRun();
        wallSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!run.won) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        gameSeconds += run.gameSeconds;
        ++won;
    }
    if (won == 0) return;
    double wall = 0.0;
    for (double s : wallSeconds)
        wall += s;
    state.counters["game_s_per_run"] = gameSeconds / won;
    state.counters["median_wall_ms"] = 1000.0 * Median(wallSeconds);
    state.counters["game_wall_ratio"] = wall > 0.0 ? gameSeconds / wall : 0.0;
}
BENCHMARK(BM_AutoplayStoreRun)->Unit(benchmark::kMillisecond);

// Twenty runs in a row; the peak resident memory after the first, the
// tenth and the twentieth shows both the level and any growth per run.
void BM_AutoplayPeakMemoryOver20Runs(benchmark::State& state) {
    constexpr int kRuns = 20;
    for (auto _ : state) {
        AutoplayGame game;
        const double before = PeakMemoryMegabytes();
        double afterFirst = 0.0, afterTenth = 0.0;
        for (int i = 1; i <= kRuns; ++i) {
            const RunReport run = game.bot().PlayRun();
            if (!run.won) {
                state.SkipWithError(run.error.c_str());
                return;
            }
            if (i == 1) afterFirst = PeakMemoryMegabytes();
            if (i == 10) afterTenth = PeakMemoryMegabytes();
        }
        const double after = PeakMemoryMegabytes();
        state.counters["peak_mb_before"] = before;
        state.counters["peak_mb_after_1"] = afterFirst;
        state.counters["peak_mb_after_20"] = after;
        // The peak only grows; over the last ten runs it should not have.
        state.counters["growth_kb_per_run_10_to_20"] = (after - afterTenth) * 1024.0 / 10.0;
    }
}
BENCHMARK(BM_AutoplayPeakMemoryOver20Runs)->Iterations(1)->Unit(benchmark::kMillisecond);

// Sixty runs from a fresh start, as `aisle --autoplay 60` plays them: through
// the map into every store. The game time against the wall time, and the
// peak memory after the tenth, the twentieth and the sixtieth run: the peak
// rises while the bot first reaches the bigger stores (the hypermarket opens
// last, after the tenth run), and from the twentieth every store has been
// played, so growth after that would be kept state.
void BM_AutoplaySixtyRunsThroughEveryStore(benchmark::State& state) {
    constexpr int kRuns = 60;
    for (auto _ : state) {
        AutoplayGame game;
        double gameSeconds = 0.0, afterTenth = 0.0, afterTwentieth = 0.0;
        std::vector<std::string> stores;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= kRuns; ++i) {
            const RunReport run = game.bot().PlayRun();
            if (!run.won) {
                state.SkipWithError(run.error.c_str());
                return;
            }
            gameSeconds += run.gameSeconds;
            if (std::find(stores.begin(), stores.end(), run.store) == stores.end())
                stores.push_back(run.store);
            if (i == 10) afterTenth = PeakMemoryMegabytes();
            if (i == 20) afterTwentieth = PeakMemoryMegabytes();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double after = PeakMemoryMegabytes();
        state.counters["game_wall_ratio"] = wall > 0.0 ? gameSeconds / wall : 0.0;
        state.counters["stores_played"] = static_cast<double>(stores.size());
        state.counters["peak_mb_after_10"] = afterTenth;
        state.counters["peak_mb_after_60"] = after;
        state.counters["peak_mb_after_20"] = afterTwentieth;
        state.counters["growth_kb_per_run_10_to_60"] = (after - afterTenth) * 1024.0 / 50.0;
        state.counters["growth_kb_per_run_20_to_60"] = (after - afterTwentieth) * 1024.0 / 40.0;
    }
}
BENCHMARK(BM_AutoplaySixtyRunsThroughEveryStore)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
