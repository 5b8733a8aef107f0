// One fixed step of the shipped world map while a fashion battle's walk-in
// runs: the camera pulling back and both figures walking to their marks, the
// rest of the map stepping as it does. Each battle is set up again once its
// figures stand, outside the measurement with the new rival's first frame,
// so every measured step is a step of a walk-in.
#include "allocation_counter.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "engine/runtime.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "shipped_assets_runtime.h"
#include "wardrobe/fashion_battle.h"

#include <benchmark/benchmark.h>

namespace aisle::bench {
namespace {

void BM_BattleWalkInFixedStep(benchmark::State& state) {
    const ShippedAssetsRuntime shipped;
    Runtime& runtime = *shipped;
    if (!runtime.LoadNow("WorldMap") || (runtime.Frame(0.0f), !IsPresent(GamePlay::fashionBattle))) {
        state.SkipWithError("no fashion battle in WorldMap");
        return;
    }
    FashionBattle& battle = *GamePlay::fashionBattle;
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        if (battle.GetState() != BATTLESTATE::SETUP) {
            state.PauseTiming();
            battle.Restart();
            // The new rival's first frame starts its components: a battle's
            // setting up, not a step of its walk-in.
            runtime.Frame(Time::fixedDeltaTime);
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCount();
        runtime.Frame(Time::fixedDeltaTime);
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_BattleWalkInFixedStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
