// Cost of the physics queries in a store-sized scene, a few hundred to a few
// thousand product colliders and a handful of trigger volumes, and proof that
// neither the trigger step nor a ray cast allocates in the steady state.
#include "allocation_counter.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "platform/physics.h"
#include "platform/scene.h"

#include <benchmark/benchmark.h>

namespace aisle::bench {
namespace {

// Products in rows on shelves, a door volume with a walker standing in it and a cart catcher.
void BuildStore(int products) {
    Runtime::Get().Reset();
    for (int i = 0; i < products; ++i) {
        GameObject* go = Scene::Create("Product");
        go->transform().SetLocalPosition({static_cast<float>(i % 20) * 0.3f,
                                          static_cast<float>(i / 100) * 0.4f,
                                          2.0f + static_cast<float>((i / 20) % 5) * 0.3f});
        go->AddComponent<BoxCollider>()->SetSize({0.2f, 0.3f, 0.2f});
    }
    auto trigger = [](glm::vec3 at, glm::vec3 size) {
        auto* box = Scene::Create("Trigger")->AddComponent<BoxCollider>();
        box->transform().SetLocalPosition(at);
        box->SetSize(size);
        box->isTrigger = true;
    };
    trigger({-3, 0, 0}, {2, 3, 0.5f});
    trigger({0, 0.5f, -1}, {0.6f, 0.4f, 0.8f});
    Scene::Create("Walker")->AddComponent<BoxCollider>()->transform().SetLocalPosition({-3, 0, 0});
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
    const uint64_t allocations = AllocationCount() - before;
    if (allocations != 0) state.SkipWithError("the steady state allocated");
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations));
}

void BM_TriggerStep(benchmark::State& state) {
    BuildStore(static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Get();
    world.UpdateTriggers(); // the walker's pair begins and the scratch lists grow once
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        world.UpdateTriggers();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
    Runtime::Get().Reset();
}
BENCHMARK(BM_TriggerStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A store as the game builds one: products in rows of 20 on shelves, under
// racks, under the store, with the shopper walking through the door volume
// and back, so one box changes every step and the rest stand still.
void BM_TriggerStepShelvesAndWalker(benchmark::State& state) {
    Runtime::Get().Reset();
    const int products = static_cast<int>(state.range(0));
    GameObject* store = Scene::Create("Store");
    Transform* shelf = nullptr;
    for (int i = 0; i < products; ++i) {
        if (i % 20 == 0) {
            GameObject* rack = Scene::Create("Rack", &store->transform());
            rack->transform().SetLocalPosition({0, 0, 2.0f + static_cast<float>(i / 20) * 0.6f});
            shelf = &Scene::Create("Shelf", &rack->transform())->transform();
            shelf->SetLocalPosition({0, 0.4f, 0});
        }
        GameObject* go = Scene::Create("Product", shelf);
        go->transform().SetLocalPosition({static_cast<float>(i % 20) * 0.3f, 0, 0});
        go->AddComponent<BoxCollider>()->SetSize({0.2f, 0.3f, 0.2f});
    }
    auto* door = Scene::Create("Door")->AddComponent<BoxCollider>();
    door->transform().SetLocalPosition({-3, 0, 0});
    door->SetSize({2, 3, 0.5f});
    door->isTrigger = true;
    Transform& walker = Scene::Create("Shopper")->transform();
    walker.gameObject().AddComponent<BoxCollider>();
    PhysicsWorld& world = PhysicsWorld::Get();
    int step = 0;
    const auto walk = [&] {
        walker.SetLocalPosition({-3.0f + static_cast<float>(step++ % 100) * 0.05f, 0, 0});
        world.UpdateTriggers();
    };
    for (int i = 0; i < 100; ++i) // one walk in and out grows the lists once
        walk();
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        walk();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
    Runtime::Get().Reset();
}
BENCHMARK(BM_TriggerStepShelvesAndWalker)->Arg(100)->Arg(600)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TapRaycast(benchmark::State& state) {
    BuildStore(static_cast<int>(state.range(0)));
    const Ray tap{{1.5f, 0.2f, 0}, {0.05f, 0.02f, 1}};
    RaycastHit hit;
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(tap, hit, 2.5f));
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
    Runtime::Get().Reset();
}
BENCHMARK(BM_TapRaycast)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
