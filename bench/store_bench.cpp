// The first store: loading "Level6" with its scene start (every open rack
// filling its shelves and offering its products), and one fixed step of the
// loaded store while the shopper walks the aisle.
#include "allocation_counter.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/category_path.h"
#include "store/shopper/player.h"

#include <benchmark/benchmark.h>

namespace aisle::bench {
namespace {

void LoadStore() {
    Runtime& runtime = Runtime::Get();
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    runtime.LoadNow("Level6");
    runtime.Frame(0.0f); // the scene start: racks fill in their Start
}

void BM_LoadLevel6WithSceneStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Runtime::Get().Reset();
        state.ResumeTiming();
        LoadStore();
    }
    std::vector<GameObject*> all;
    Scene::AllObjects(all);
    state.counters["objects"] = static_cast<double>(all.size());
    Runtime::Get().Reset();
}
BENCHMARK(BM_LoadLevel6WithSceneStart)->Unit(benchmark::kMillisecond);

// The shopper is sent walking between the two ends of the open aisle, so
// every measured step moves it; the frame's per-frame pass runs between
// steps as it would in the game, outside the measurement.
void BM_Level6FixedStepWhileWalking(benchmark::State& state) {
    LoadStore();
    Player* player = Scene::FindObjectOfType<Player>();
    if (!player || !Scene::FindObjectOfType<CategoryPath>()) {
        state.SkipWithError("no shopper in Level6");
        return;
    }
    CategoryPath* path = Scene::FindObjectOfType<CategoryPath>();
    bool onwards = true;
    // Sends the shopper to the neighbouring waypoint, turning back at either end.
    auto walkOn = [&] {
        glm::vec3 point;
        if (!(onwards ? path->GetNextPoint(point) : path->GetPrevPoint(point))) {
            onwards = !onwards;
            onwards ? path->GetNextPoint(point) : path->GetPrevPoint(point);
        }
        player->SetState(WAYSTATE::CATEGORY);
        player->SetState(WAYSTATE::TOCATEGORY);
    };
    walkOn();
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        if (player->GetState() != WAYSTATE::TOCATEGORY) {
            state.PauseTiming();
            walkOn();
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCount();
        Runtime::Get().Frame(Time::fixedDeltaTime); // exactly one fixed step and its frame
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    Runtime::Get().Reset();
}
BENCHMARK(BM_Level6FixedStepWhileWalking)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
