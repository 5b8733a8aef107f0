#pragma once
// Data.sav, the main progress file:
//   1  Game::Version            int
//   2  GamePlay::level          int
//   3  GamePlay::globalMoney    int
//   4  GamePlay::currentMoney   float
//   5  FreeBoxSave::showGifts      int
//   6  FreeBoxSave::winLevelCount  int
//   7  N, the number of store upgrade entries (5)
//   8..7+N  GamePlay::LevelUpgrades, in store order
#include <cstdint>
#include <string_view>

namespace aisle {

inline constexpr std::string_view kDataFileName = "Data.sav";

// The free box counter's two lines. They are the core's because the core
// loads and saves Data.sav and sits below the menus; the menus'
// FreeBoxCounter names these same two ints FreeBoxCounter::showGifts and
// FreeBoxCounter::winLevelCount.
struct FreeBoxSave {
    // How many gift screens have been opened.
    static inline int32_t showGifts = 0;
    // Wins counted towards the next gift.
    static inline int32_t winLevelCount = 0;
};

// Reads Data.sav from the persistent data folder into the progression; a
// missing file leaves every initial value.
void LoadDataFile();
// Rewrites Data.sav whole; false, logged, when it could not be written.
bool SaveDataFile();

} // namespace aisle
