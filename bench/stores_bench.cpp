// Every store loaded with its scene start (every open rack filling its
// shelves and offering its products), at a level past the first store's
// tutorial: the hypermarket is the largest and sets the bound. The second
// argument: 1 reads the file as a process's first visit does, 0 loads from
// what the runtime kept, as every later visit does.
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
    const bool firstVisit = state.range(1) != 0;
    state.SetLabel(scene + (firstVisit ? " first visit" : " again"));
    Runtime& runtime = Runtime::Get();
    runtime.Reset();
    for (auto _ : state) {
        state.PauseTiming();
        if (firstVisit)
            runtime.Reset();
        else
            runtime.ResetKeepingAssets();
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
    ->ArgsProduct({benchmark::CreateDenseRange(0, GamePlay::kStoreCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
