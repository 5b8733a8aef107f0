// Every store loaded with its scene start (every open rack filling its
// shelves and offering its products), at a level past the first store's
// tutorial: the hypermarket is the largest and sets the bound.
#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace aisle::bench {
namespace {

void BM_LoadStoreWithSceneStart(benchmark::State& state) {
    const std::string scene = GamePlay::LevelNames[static_cast<size_t>(state.range(0))];
    state.SetLabel(scene);
    Runtime& runtime = Runtime::Get();
    for (auto _ : state) {
        state.PauseTiming();
        runtime.Reset();
        ResetStaticHolders();
        GamePlay::level = 10;
        runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
        state.ResumeTiming();
        runtime.LoadNow(scene);
        runtime.Frame(0.0f); // the scene start: racks fill in their Start
    }
    std::vector<GameObject*> all;
    Scene::AllObjects(all);
    state.counters["objects"] = static_cast<double>(all.size());
    runtime.Reset();
}
BENCHMARK(BM_LoadStoreWithSceneStart)
    ->DenseRange(0, GamePlay::kStoreCount - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
