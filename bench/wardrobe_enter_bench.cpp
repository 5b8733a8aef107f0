// Entering the wardrobe with the whole catalogue owned: the menu switches to
// the wardrobe (the avatar onto its stand, the camera into the room), the
// grid is built tab by tab (every piece of the catalogue gets its cell and
// the short tabs their fillers, the worn piece outlined) and one frame lays
// it out and draws nothing more. Leaving for play again is not timed.
#include "core/game.h"
#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "ui/main_ui.h"
#include "wardrobe/clothes_library.h"

#include <benchmark/benchmark.h>

namespace aisle::bench {
namespace {

void BM_EnterWardrobeWithTheWholeCatalogue(benchmark::State& state) {
    Runtime& runtime = Runtime::Get();
    const auto savedRoots = runtime.assetRoots();
    runtime.Reset();
    ResetStaticHolders();
    runtime.SetAssetRoots({AISLE_BENCH_ASSETS});
    GamePlay::level = 5; // the wardrobe's button is open
    if (!runtime.LoadNow("WorldMap")) {
        state.SkipWithError("no WorldMap scene");
        return;
    }
    runtime.Frame(0.0f);
    ClothesLibrary* library = GamePlay::clothesLibrary.get();
    MainUI* menu = Game::mainUI.get();
    if (!library || !menu) {
        state.SkipWithError("no clothes library or menu on the map");
        return;
    }
    for (Clothes& piece : library->clothes)
        piece.isUnlocked = true;
    menu->ActiveUI(MainMenuEnum::PLAY);

    size_t cells = 0;
    for (auto _ : state) {
        menu->ActiveUI(MainMenuEnum::CLOTHES);
        cells = 0;
        for (int32_t tab = 0; tab < static_cast<int32_t>(kClothesSlotCount); ++tab) {
            library->ShowClothesCategory(tab);
            cells += library->clothesPickersInGrid.size();
        }
        runtime.Frame(1.0f / 60.0f); // the cells start and the grid is laid out
        state.PauseTiming();
        menu->ActiveUI(MainMenuEnum::PLAY);
        runtime.Frame(1.0f / 60.0f); // the last tab's cells go
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
    runtime.Reset();
    runtime.SetAssetRoots(savedRoots);
}
BENCHMARK(BM_EnterWardrobeWithTheWholeCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aisle::bench
