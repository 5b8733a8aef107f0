// The first store: loading "Level6" with its scene start (every open rack
// filling its shelves and offering its products), and one fixed step of the
// loaded store while the shopper walks the aisle, also with the store's
// walkers on their loops and its doors kept swinging.
#include "allocation_counter.h"
#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/category_path.h"
#include "store/floor/doors.h"
#include "store/floor/path_walker.h"
#include "store/floor/stealing_npc.h"
#include "store/shopper/player.h"

#include <benchmark/benchmark.h>

namespace aisle::bench {
namespace {

// Sends the shopper to the neighbouring waypoint of the open aisle, turning
// back at either end, so every measured step moves it.
struct AisleWalk {
    Player& player;
    CategoryPath& path;
    bool onwards = true;

    AisleWalk(Player& p, CategoryPath& c) : player(p), path(c) { On(); }
    bool Arrived() const { return player.GetState() != WAYSTATE::TOCATEGORY; }
    void On() {
        glm::vec3 point;
        if (!(onwards ? path.GetNextPoint(point) : path.GetPrevPoint(point))) {
            onwards = !onwards;
            onwards ? path.GetNextPoint(point) : path.GetPrevPoint(point);
        }
        player.SetState(WAYSTATE::CATEGORY);
        player.SetState(WAYSTATE::TOCATEGORY);
    }
};

// Keeping the files and templates already compiled, as the store's second run
// in a process finds them.
void LoadStore(int32_t level = GamePlay::kFirstLevel) {
    Runtime& runtime = Runtime::Get();
    runtime.ResetKeepingAssets();
    ResetStaticHolders();
    GamePlay::level = level;
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    runtime.LoadNow("Level6");
    runtime.Frame(0.0f); // the scene start: racks fill in their Start
}

void BM_LoadLevel6WithSceneStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Runtime::Get().ResetKeepingAssets();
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
    AisleWalk walk{*player, *Scene::FindObjectOfType<CategoryPath>()};
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        if (walk.Arrived()) {
            state.PauseTiming();
            walk.On();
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

// The same step with the store's life counted: its walkers (shoppers and the
// policeman) walking their loops, and the doors never at rest: whenever a
// swing ends, the next one starts outside the measurement.
// At level 6, so the thief stands by its rack as well.
void BM_Level6FixedStepWithWalkersAndDoors(benchmark::State& state) {
    LoadStore(StealingNPC::kFirstLevel);
    Player* player = Scene::FindObjectOfType<Player>();
    CategoryPath* path = Scene::FindObjectOfType<CategoryPath>();
    Doors* doors = Scene::FindObjectOfType<Doors>();
    std::vector<PathWalker*> walkers;
    Scene::FindObjectsOfType(walkers);
    if (!player || !path || !doors || walkers.size() < 5) {
        state.SkipWithError("Level6 lacks its shopper, doors or five walkers");
        return;
    }
    AisleWalk walk{*player, *path};
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        const bool resting = doors->state == DOORSTATE::CLOSE || doors->state == DOORSTATE::OPEN;
        if (walk.Arrived() || resting) {
            state.PauseTiming();
            if (walk.Arrived()) walk.On();
            if (doors->state == DOORSTATE::CLOSE) doors->OpenDoor(1);
            if (doors->state == DOORSTATE::OPEN) doors->CloseDoor();
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCount();
        Runtime::Get().Frame(Time::fixedDeltaTime);
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["walkers"] = static_cast<double>(walkers.size());
    state.counters["thieves"] = static_cast<double>(Scene::FindObjectOfType<StealingNPC>() ? 1 : 0);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    Runtime::Get().Reset();
}
BENCHMARK(BM_Level6FixedStepWithWalkersAndDoors)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
