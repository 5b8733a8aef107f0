// The world map: loading "WorldMap" with its scene start (the saved progress
// applied to the entrances and districts, the menus and labels set up) and
// its navigation mesh built, as the first step after the load builds it.
#include "engine/runtime.h"
#include "platform/navigation.h"
#include "platform/scene.h"
#include "platform/static_holders.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace aisle::bench {
namespace {

void BM_LoadWorldMapWithSceneStart(benchmark::State& state) {
    Runtime& runtime = Runtime::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    for (auto _ : state) {
        // The map's file stays compiled, as a return to the map finds it.
        state.PauseTiming();
        runtime.ResetKeepingAssets();
        state.ResumeTiming();
        if (!runtime.LoadNow("WorldMap")) {
            state.SkipWithError("no WorldMap scene");
            break;
        }
        runtime.Frame(0.0f); // the scene start
        benchmark::DoNotOptimize(NavMesh::Build());
    }
    std::vector<GameObject*> all;
    Scene::AllObjects(all);
    state.counters["objects"] = static_cast<double>(all.size());
    runtime.Reset();
    runtime.SetAssetRoots(savedRoots);
}
BENCHMARK(BM_LoadWorldMapWithSceneStart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
