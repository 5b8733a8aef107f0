// The libFuzzer entry of one harness; the build names its function in
// AISLE_FUZZ_HARNESS (see CMakeLists.txt). The game's types are registered
// once, as the executable does, for the harnesses that load scenes.
#include "harnesses.h"
#include "headless/register_game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    aisle::RegisterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return aisle::fuzz::AISLE_FUZZ_HARNESS(data, size);
}
