// The store's interface as a frame walks it: the draw list of every shown
// panel and the hit test of a press, with the advert banner's strip taken
// out of the bottom of the screen, as on a phone showing it. Both run every
// frame, so they must allocate nothing once their buffers have grown.
#include "allocation_counter.h"
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "headless/store_paths.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/ui.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace aisle::bench {
namespace {

// Level6 at 1080 x 1920 with the banner's 150 pixels covered and, over the
// store, the result with its wheel: the panels the banner used to cover.
bool LoadStoreUnderTheBanner() {
    Runtime& runtime = Runtime::Get();
    runtime.Reset();
    ResetStaticHolders();
    DeviceData().screenWidth = 1080;
    DeviceData().screenHeight = 1920;
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    if (!runtime.LoadNow("Level6")) return false;
    runtime.Frame(0.0f);
    for (std::string_view panel : {store_paths::kWinMenu, store_paths::kWheel, store_paths::kListScreen})
        if (GameObject* go = Scene::Find(panel)) go->SetActive(true);
    UI::SetBottomInset(150.0f);
    return true;
}

void BM_StoreInterfaceDrawList(benchmark::State& state) {
    if (!LoadStoreUnderTheBanner()) {
        state.SkipWithError("Level6 did not load");
        return;
    }
    std::vector<UiDrawItem> items;
    UI::CollectDrawItems(items); // the buffer grows once
    uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        UI::CollectDrawItems(items);
        benchmark::DoNotOptimize(items.data());
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    Runtime::Get().Reset();
}
BENCHMARK(BM_StoreInterfaceDrawList)->Unit(benchmark::kMicrosecond);

void BM_StoreInterfaceHitTest(benchmark::State& state) {
    if (!LoadStoreUnderTheBanner()) {
        state.SkipWithError("Level6 did not load");
        return;
    }
    uint64_t allocations = 0, presses = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        // the wheel's "No thanks", low on the screen: most of the canvas is walked first
        benchmark::DoNotOptimize(UI::HitTest({540.0f, 250.0f}));
        allocations += AllocationCount() - before;
        ++presses;
    }
    state.counters["allocs_per_press"] = static_cast<double>(allocations) / static_cast<double>(presses);
    Runtime::Get().Reset();
}
BENCHMARK(BM_StoreInterfaceHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
