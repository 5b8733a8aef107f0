// Cost of navigation on a map-sized town: building the mesh for 80 x 80 units
// of ground between a few dozen buildings, a path query across it, and one
// fixed step of the avatar and 40 passers-by walking it, with proof that the
// query and the step allocate nothing, through operator new or Detour's own
// allocator.
#include "allocation_counter.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/navmesh_build.h"
#include "engine/navigation/navmesh_input.h"
#include "engine/runtime.h"
#include "platform/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <DetourAlloc.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace aisle::bench {
namespace {

std::atomic<uint64_t> detourAllocations{0};

void* CountedDetourAlloc(size_t size, dtAllocHint) {
    detourAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void DetourFree(void* p) {
    std::free(p);
}

uint64_t Allocations() {
    return AllocationCount() + detourAllocations.load(std::memory_order_relaxed);
}

constexpr float kHalf = 40.0f;    // the town is 80 x 80 units
constexpr int kBlocksPerSide = 6; // 36 buildings, roads between them
constexpr float kBlockPitch = 2.0f * kHalf / kBlocksPerSide;

// Ground over the whole town and buildings on a grid, every third one turned.
void BuildTown() {
    dtAllocSetCustom(&CountedDetourAlloc, &DetourFree);
    Runtime::Get().Reset();
    GameObject* ground = Scene::Create("Ground");
    ground->layer = Layers::Ground;
    ground->transform().SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf, 1, 2 * kHalf});
    for (int i = 0; i < kBlocksPerSide * kBlocksPerSide; ++i) {
        const int gx = i % kBlocksPerSide, gz = i / kBlocksPerSide;
        GameObject* shop = Scene::Create("Shop");
        shop->transform().SetLocalPosition(
            {-kHalf + (gx + 0.5f) * kBlockPitch, 2, -kHalf + (gz + 0.5f) * kBlockPitch});
        if (i % 3 == 0) shop->transform().SetEulerAngles({0, 20.0f + 5.0f * static_cast<float>(i % 4), 0});
        shop->AddComponent<BoxCollider>()->SetSize(
            {6.0f + static_cast<float>(i % 3), 4, 5.0f + static_cast<float>(i % 2)});
    }
    NavMesh::MarkDirty();
}

// A point on the roads: the middle between two rows of buildings.
glm::vec3 Road(int i) {
    const float along = -kHalf + 2.0f + static_cast<float>((i * 7) % 76);
    const float across = -kHalf + kBlockPitch * static_cast<float>(1 + i % (kBlocksPerSide - 1));
    return i % 2 ? glm::vec3(along, 0, across) : glm::vec3(across, 0, along);
}

void ReportAllocations(benchmark::State& state, uint64_t before) {
    const uint64_t allocations = Allocations() - before;
    if (allocations != 0) state.SkipWithError("the steady state allocated");
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations));
}

// The first load of the town in a process: the scene's geometry gathered and Recast's whole pipeline.
void BM_BuildTownMesh(benchmark::State& state) {
    BuildTown();
    NavMeshBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 1000.0f;
    NavMeshInput input;
    int polygons = 0;
    for (auto _ : state) {
        CollectSceneInput(input);
        const BuiltNavMesh built = BuildNavMesh(input, settings);
        polygons = built.polygons;
        benchmark::DoNotOptimize(built.mesh.get());
    }
    state.counters["polygons"] = polygons;
    Runtime::Get().Reset();
}
BENCHMARK(BM_BuildTownMesh)->Arg(200)->Arg(250)->Arg(300)->Unit(benchmark::kMillisecond);

// The shipped world map's own ground and obstacles, with its surface settings.
void BM_BuildWorldMapMesh(benchmark::State& state) {
    Runtime& runtime = Runtime::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    if (!runtime.LoadNow("WorldMap")) {
        state.SkipWithError("no WorldMap scene");
        runtime.SetAssetRoots(savedRoots);
        return;
    }
    const NavMeshBuildSettings settings = SceneBuildSettings();
    NavMeshInput input;
    int polygons = 0;
    for (auto _ : state) {
        CollectSceneInput(input);
        const BuiltNavMesh built = BuildNavMesh(input, settings);
        polygons = built.polygons;
        benchmark::DoNotOptimize(built.mesh.get());
    }
    state.counters["polygons"] = polygons;
    runtime.Reset();
    runtime.SetAssetRoots(savedRoots);
}
BENCHMARK(BM_BuildWorldMapMesh)->Unit(benchmark::kMillisecond);

// Every later load: the same ground found again, its mesh kept, a new crowd.
void BM_ReloadTownMesh(benchmark::State& state) {
    BuildTown();
    NavigationWorld& world = NavigationWorld::Get();
    world.EnsureMesh();
    const int builds = world.buildCount();
    for (auto _ : state) {
        world.MarkDirty();
        benchmark::DoNotOptimize(world.EnsureMesh());
    }
    if (world.buildCount() != builds) state.SkipWithError("the mesh was built again");
    Runtime::Get().Reset();
}
BENCHMARK(BM_ReloadTownMesh)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossTown(benchmark::State& state) {
    BuildTown();
    NavMeshPath path;
    const glm::vec3 from{-kHalf + 2, 0, -kHalf + 2}, to{kHalf - 2, 0, kHalf - 2};
    if (!NavMesh::CalculatePath(from, to, path) || path.status() != NavMeshPathStatus::PathComplete) {
        state.SkipWithError("no path across the town");
        return;
    }
    const uint64_t before = Allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::CalculatePath(from, to, path));
    ReportAllocations(state, before);
    state.counters["corners"] = static_cast<double>(path.corners().size());
    Runtime::Get().Reset();
}
BENCHMARK(BM_PathAcrossTown)->Unit(benchmark::kMicrosecond);

// The avatar and 40 passers-by, each sent to another road point whenever it
// arrives, as the map's crowd will be.
void BM_CrowdStep(benchmark::State& state) {
    BuildTown();
    const int count = static_cast<int>(state.range(0));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* go = Scene::Create("Walker");
        go->transform().SetLocalPosition(Road(i));
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.35f;
        agent->speed = 3.2f;
        agent->stoppingDistance = 0.1f;
        agents.push_back(agent);
    }
    NavigationWorld& world = NavigationWorld::Get();
    int next = count;
    auto patrol = [&] {
        for (NavMeshAgent* a : agents)
            if (!a->pathPending() && !a->hasPath()) a->SetDestination(Road(next++ % 97));
    };
    // The mesh, the crowd and every first path, then a second of walking.
    for (int i = 0; i < 50; ++i) {
        patrol();
        world.Step(Time::fixedDeltaTime);
    }
    const uint64_t before = Allocations();
    for (auto _ : state) {
        patrol();
        world.Step(Time::fixedDeltaTime);
    }
    ReportAllocations(state, before);
    int walking = 0;
    for (NavMeshAgent* a : agents)
        walking += glm::length(a->velocity()) > 0.1f ? 1 : 0;
    state.counters["walking"] = walking;
    Runtime::Get().Reset();
}
BENCHMARK(BM_CrowdStep)->Arg(41)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
