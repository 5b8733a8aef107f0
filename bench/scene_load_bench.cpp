// Loading a scene file of 2,000 objects: building the objects and their
// components from the compiled file, filling the fields and waking
// everything, as every load after the first does; and apart from that, a
// load of the same file just changed on disk, which reads and compiles it.
#include "allocation_counter.h"
#include "bench_mover.h"
#include "engine/runtime.h"
#include "engine/scene_loader.h"
#include "platform/reflect.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace aisle::bench {
namespace {

constexpr int kAisles = 100;
constexpr int kShelvesPerAisle = 19; // with its aisle, 20 objects each: 2,000 in all
constexpr const char* kSceneName = "BenchAisles";

Json MoverEntry(int i) {
    const float x = static_cast<float>(i % 50);
    return {{"type", "BenchMover"},
            {"speed", 1.0f + 0.25f * static_cast<float>(i % 7)},
            {"pointA", {x, 0.0f, 0.0f}},
            {"pointB", {x, 0.0f, 3.0f}}};
}

// A scene file written to a temporary folder for the length of the run.
class GeneratedAssets {
  public:
    GeneratedAssets()
        : root_(std::filesystem::temp_directory_path() / ("aisle_bench_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root_ / "scenes");
        Json objects = Json::array();
        int index = 0;
        for (int a = 0; a < kAisles; ++a) {
            Json aisle = {{"id", "aisle" + std::to_string(a)},
                          {"name", "Aisle" + std::to_string(a)},
                          {"position", {static_cast<float>(a) * 4.0f, 0.0f, 0.0f}},
                          {"components", Json::array({MoverEntry(index++)})}};
            Json shelves = Json::array();
            for (int s = 0; s < kShelvesPerAisle; ++s) {
                shelves.push_back({{"name", "Shelf" + std::to_string(s)},
                                   {"position", {0.0f, 0.0f, static_cast<float>(s) * 1.5f}},
                                   {"rotation", {0.0f, 90.0f, 0.0f}},
                                   {"components", Json::array({MoverEntry(index++)})}});
            }
            aisle["children"] = std::move(shelves);
            objects.push_back(std::move(aisle));
        }
        std::ofstream(root_ / "scenes" / (std::string(kSceneName) + ".json"))
            << Json{{"objects", objects}}.dump(1);
    }
    ~GeneratedAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// `changed`: each load finds the file written anew, so it is read and compiled again.
void LoadScene2000Objects(benchmark::State& state, bool changed) {
    static const GeneratedAssets assets;
    const std::filesystem::path file = assets.root() / "scenes" / (std::string(kSceneName) + ".json");
    Runtime& runtime = Runtime::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    runtime.SetAssetRoots({assets.root()});
    uint64_t allocations = 0;
    auto stamp = std::filesystem::last_write_time(file);
    for (auto _ : state) {
        // Unloading the previous copy is not part of the load being measured.
        state.PauseTiming();
        runtime.ResetKeepingAssets();
        if (changed) {
            stamp += std::chrono::seconds(1);
            std::filesystem::last_write_time(file, stamp);
        }
        state.ResumeTiming();
        const uint64_t before = AllocationCount();
        const bool loaded = runtime.LoadNow(kSceneName);
        allocations += AllocationCount() - before;
        if (!loaded) {
            state.SkipWithError("the generated scene did not load");
            break;
        }
    }
    constexpr int kObjects = kAisles * (kShelvesPerAisle + 1);
    state.counters["objects"] = kObjects;
    // Also shows the counting operator new is in place: a load cannot be free of allocations.
    state.counters["allocs_per_load"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_object"] =
        benchmark::Counter(static_cast<double>(allocations) / kObjects, benchmark::Counter::kAvgIterations);
    runtime.Reset();
    runtime.SetAssetRoots(savedRoots);
}

void BM_LoadScene2000Objects(benchmark::State& state) {
    LoadScene2000Objects(state, false);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

void BM_LoadChangedScene2000Objects(benchmark::State& state) {
    LoadScene2000Objects(state, true);
}
BENCHMARK(BM_LoadChangedScene2000Objects)->Unit(benchmark::kMillisecond);

// The part of a changed file's load that is the JSON library's alone.
void BM_ParseScene2000Objects(benchmark::State& state) {
    static const GeneratedAssets assets;
    const std::filesystem::path file = assets.root() / "scenes" / (std::string(kSceneName) + ".json");
    for (auto _ : state) {
        Json doc;
        if (!ReadJsonFile(file, doc)) {
            state.SkipWithError("the generated scene did not parse");
            break;
        }
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseScene2000Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
