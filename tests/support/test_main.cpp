// The test program's own main: the game registers its types, static holders
// and hooks before any test runs, as every backend does, so the holders'
// defaults are those of a fresh process. It takes the place of gtest_main's.
#include "headless/register_game.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    aisle::RegisterGame();
    return RUN_ALL_TESTS();
}
