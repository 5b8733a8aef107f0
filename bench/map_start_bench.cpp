// Starting the world map as a player meets it: the scene loaded, its start
// run (the saved progress applied, the menus, the wardrobe, the loot and the
// shop parts set up) and the navigation mesh standing. Three cases: the
// process's first visit (the file read and compiled, the mesh built), a
// visit to a map whose ground changed since (compiled already, the mesh
// built anew) and a return to the same map (the kept mesh taken).
#include "engine/navigation/navigation_world.h"
#include "engine/runtime.h"
#include "platform/navigation.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/static_holders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace aisle::bench {
namespace {

enum class Visit { First, GroundChanged, Return };

// The map's menu parts whose start this measures; the counter says how many
// of them the map holds, so a measurement names what it covered.
constexpr std::array<std::string_view, 11> kMenuParts = {
    "MainUI",        "ClothesLibrary",  "LootVault",          "Shop",
    "FashionBattle", "BattlePanel",     "FreeBoxCounter",     "PurchaseMaster",
    "ShopReal",      "ShopRealControl", "AchievementManager",
};

void CountParts(benchmark::State& state) {
    std::vector<GameObject*> all;
    Scene::AllObjects(all);
    size_t components = 0, parts = 0;
    std::vector<std::string_view> seen;
    for (const GameObject* go : all)
        for (const auto& c : go->components()) {
            ++components;
            const std::string_view name = TypeNameOf(*c);
            if (std::find(kMenuParts.begin(), kMenuParts.end(), name) != kMenuParts.end() &&
                std::find(seen.begin(), seen.end(), name) == seen.end()) {
                seen.push_back(name);
                ++parts;
            }
        }
    state.counters["objects"] = static_cast<double>(all.size());
    state.counters["components"] = static_cast<double>(components);
    state.counters["menu_parts"] = static_cast<double>(parts);
    state.counters["menu_parts_known"] = static_cast<double>(kMenuParts.size());
}

void BM_StartWorldMap(benchmark::State& state) {
    const auto visit = static_cast<Visit>(state.range(0));
    Runtime& runtime = Runtime::Get();
    NavigationWorld& navigation = NavigationWorld::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    const int buildsBefore = navigation.buildCount();
    bool loaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (visit == Visit::First) {
            runtime.Reset();
            runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
        } else {
            runtime.ResetKeepingAssets();
        }
        if (visit != Visit::Return) navigation.ForgetKeptMeshes();
        state.ResumeTiming();
        if (!runtime.LoadNow("WorldMap")) {
            loaded = false;
            break;
        }
        runtime.Frame(0.0f); // the scene start
        benchmark::DoNotOptimize(NavMesh::Build());
    }
    if (!loaded) {
        state.SkipWithError("no WorldMap scene");
    } else {
        CountParts(state);
        state.counters["mesh_builds"] = static_cast<double>(navigation.buildCount() - buildsBefore);
        state.counters["polygons"] = navigation.polygonCount();
    }
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots(savedRoots);
}
BENCHMARK(BM_StartWorldMap)
    ->ArgName("visit")
    ->Arg(static_cast<int>(Visit::First))
    ->Arg(static_cast<int>(Visit::GroundChanged))
    ->Arg(static_cast<int>(Visit::Return))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
