// Wearing a piece in the wardrobe: the library takes the old piece of the
// slot off the avatar, shows the new one, sets the underwear and the
// undershirt, marks the grid's cells and pushes the new score to the score
// panel. The whole catalogue is owned and the tops' tab is open, so every
// call also outlines the worn piece among the grid's cells. Two tops and a
// dress take turns, so every call changes the avatar;
// the allocations counted after a warm-up are the steady state's.
#include "allocation_counter.h"
#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "wardrobe/clothes_library.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace aisle::bench {
namespace {

int32_t IndexOf(const ClothesLibrary& library, std::string_view name) {
    for (size_t i = 0; i < library.clothes.size(); ++i)
        if (library.clothes[i].clothesName == name) return static_cast<int32_t>(i);
    return -1;
}

void BM_WearPieceRebuildsAvatar(benchmark::State& state) {
    Runtime& runtime = Runtime::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    if (!runtime.LoadNow("WorldMap")) {
        state.SkipWithError("no WorldMap scene");
        return;
    }
    runtime.Frame(0.0f); // the scene start wears the default outfit
    ClothesLibrary* library = GamePlay::clothesLibrary.get();
    if (!library) {
        state.SkipWithError("no clothes library on the map");
        return;
    }
    // A closed top, an open one over the undershirt, and a dress that fills the legs too.
    const std::array<int32_t, 3> pieces{IndexOf(*library, "Grey Marl Sweater"),
                                        IndexOf(*library, "Denim Jacket"),
                                        IndexOf(*library, "Sunny Day Dress")};
    for (int32_t p : pieces)
        if (p < 0) {
            state.SkipWithError("a benchmark piece is missing from the catalogue");
            return;
        }
    for (Clothes& piece : library->clothes)
        piece.isUnlocked = true;
    library->ShowClothesCategory(static_cast<int32_t>(CLOTHESTYPE::BODY));
    runtime.Frame(0.0f); // the cells start
    for (int i = 0; i < 9; ++i)
        library->SetActiveClothes(pieces[static_cast<size_t>(i) % pieces.size()], false);

    uint64_t allocations = 0, wears = 0;
    size_t next = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        library->SetActiveClothes(pieces[next], false);
        allocations += AllocationCount() - before;
        next = (next + 1) % pieces.size();
        ++wears;
    }
    state.counters["allocs_per_wear"] = static_cast<double>(allocations) / static_cast<double>(wears);
    state.counters["score"] = library->FashionScore();
    state.counters["grid_cells"] = static_cast<double>(library->clothesPickersInGrid.size());
    runtime.Reset();
    runtime.SetAssetRoots(savedRoots);
}
BENCHMARK(BM_WearPieceRebuildsAvatar)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace aisle::bench
