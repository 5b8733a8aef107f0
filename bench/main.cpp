// The benchmarks' main: the game registers its types, static holders and
// hooks first, as every backend does.
#include "headless/register_game.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    aisle::RegisterGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
