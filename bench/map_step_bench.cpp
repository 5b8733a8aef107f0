// One fixed step of the shipped world map while it is busy: every district
// open, so the map's whole crowd walks, topped up to 40 passers-by with
// extra agents sent on to another point of the ground whenever they arrive,
// and the avatar walking between two far ends of the town. The step is the
// whole game step (every component, the triggers, the crowd) with its frame,
// as the game runs it.
#include "allocation_counter.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "engine/runtime.h"
#include "map/enter_shop_zone.h"
#include "map/lock_zone.h"
#include "map/map_npc.h"
#include "map/map_progress.h"
#include "map/player_avatar.h"
#include "platform/navigation.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "shipped_assets_runtime.h"

#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <vector>

namespace aisle::bench {
namespace {

constexpr int kPassersBy = 40;

// Points spread over the map's ground, on the mesh, in a fixed order.
std::vector<glm::vec3> GroundPoints(const glm::vec3& centre) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 64; ++i) {
        const float x = centre.x + static_cast<float>((i * 7) % 17 - 8) * 2.5f;
        const float z = centre.z + static_cast<float>((i * 11) % 19 - 9) * 2.5f;
        NavMeshHit hit;
        if (NavMesh::SamplePosition({x, 0.0f, z}, hit, 3.0f)) points.push_back(hit.position);
    }
    return points;
}

void BM_WorldMapFixedStepAvatarAndCrowd(benchmark::State& state) {
    const ShippedAssetsRuntime shipped;
    Runtime& runtime = *shipped;
    PlayerAvatar* avatar = nullptr;
    if (runtime.LoadNow("WorldMap")) {
        runtime.Frame(0.0f); // the scene start
        avatar = Scene::FindObjectOfType<PlayerAvatar>();
        // Every district open brings out the whole crowd; the entrances
        // closed again, so the avatar's walk never loads a store.
        if (IsPresent(GamePlay::mapProgress)) {
            for (const Ref<LockZone>& zone : GamePlay::mapProgress->lockZone)
                if (zone) zone->ForceUnlock();
            GamePlay::mapProgress->SetAllShopZoneVisible(false);
        }
        runtime.Frame(0.0f); // the districts' passers-by start
    }
    if (!avatar || !NavMesh::Build()) {
        state.SkipWithError("no avatar or no navigation mesh in WorldMap");
        return;
    }
    const std::vector<glm::vec3> points = GroundPoints(avatar->transform().position());
    if (points.size() < 8) {
        state.SkipWithError("too few points on the WorldMap mesh");
        return;
    }
    std::vector<MapNPC*> sceneCrowd;
    Scene::FindObjectsOfType(sceneCrowd);
    std::vector<NavMeshAgent*> crowd; // the extra agents, kept walking here
    for (int i = static_cast<int>(sceneCrowd.size()); i < kPassersBy; ++i) {
        GameObject* go = Scene::Create("PasserBy");
        go->transform().SetLocalPosition(points[static_cast<size_t>(i) % points.size()]);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->radius = 0.3f;
        agent->speed = 1.5f;
        agent->stoppingDistance = 0.2f;
        crowd.push_back(agent);
    }
    size_t next = kPassersBy;
    // The avatar's two ends keep clear of the shop entrances, whose triggers
    // would load a store under the measurement.
    std::vector<EnterShopZone*> entrances;
    Scene::FindObjectsOfType(entrances);
    auto clearOfEntrances = [&](const glm::vec3& p) {
        for (const EnterShopZone* e : entrances)
            if (glm::distance(p, e->transform().position()) < 6.0f) return false;
        return true;
    };
    std::vector<glm::vec3> ends;
    for (const glm::vec3& p : points)
        if (clearOfEntrances(p) && (ends.empty() || glm::distance(p, ends.front()) > 15.0f)) {
            ends.push_back(p);
            if (ends.size() == 2) break;
        }
    if (ends.size() < 2) {
        state.SkipWithError("no two far points clear of the entrances on the WorldMap mesh");
        return;
    }
    int end = 0;
    auto keepWalking = [&] {
        for (NavMeshAgent* a : crowd)
            if (!a->pathPending() && !a->hasPath()) a->SetDestination(points[next++ % points.size()]);
        if (avatar->state != AVATARSTATE::WALK) {
            end = 1 - end;
            avatar->GoToPoint(ends[end]);
        }
    };
    // Every first path and a second of walking before the measurement.
    for (int i = 0; i < 60; ++i) {
        keepWalking();
        runtime.Frame(Time::fixedDeltaTime);
    }
    uint64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        keepWalking();
        const uint64_t before = AllocationCount();
        runtime.Frame(Time::fixedDeltaTime); // exactly one fixed step and its frame
        allocations += AllocationCount() - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["scene_is_map"] = Scene::ActiveName() == "WorldMap" ? 1.0 : 0.0;
    state.counters["scene_passers_by"] = static_cast<double>(sceneCrowd.size());
}
BENCHMARK(BM_WorldMapFixedStepAvatarAndCrowd)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
