// The frame loop's own cost: one fixed step and one rendered frame over a
// scene of 2,000 moving objects, and proof that the steady state allocates
// nothing on the heap.
#include "allocation_counter.h"
#include "bench_mover.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <benchmark/benchmark.h>

#include <string>

namespace aisle::bench {
namespace {

constexpr int kMovers = 2000;

void BuildMovers() {
    for (int i = 0; i < kMovers; ++i) {
        GameObject* go = Scene::Create("Mover" + std::to_string(i));
        auto* mover = go->AddComponent<BenchMover>();
        mover->pointA = {static_cast<float>(i % 50), 0.0f, static_cast<float>(i / 50)};
        mover->pointB = mover->pointA + glm::vec3(0.0f, 0.0f, 3.0f);
        mover->speed = 1.0f + 0.25f * static_cast<float>(i % 7); // arrivals spread over many steps
        go->transform().SetLocalPosition(mover->pointA);
    }
}

void BM_FixedStepAndFrame2000Movers(benchmark::State& state) {
    Runtime& runtime = Runtime::Get();
    runtime.Reset();
    BuildMovers();
    // Starts run and the callback lists settle in the first frames.
    for (int i = 0; i < 10; ++i)
        runtime.Frame(Time::fixedDeltaTime);

    const int stepsBefore = Time::fixedStepCount();
    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        runtime.Frame(Time::fixedDeltaTime); // exactly one fixed step per frame
    const uint64_t allocations = AllocationCount() - allocationsBefore;

    if (Time::fixedStepCount() - stepsBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a frame did not run exactly one fixed step");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kMovers);
    runtime.Reset();
}
BENCHMARK(BM_FixedStepAndFrame2000Movers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
