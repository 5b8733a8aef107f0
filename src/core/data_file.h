#pragma once
// Data.sav, the main progress file:
//   1  Game::Version            int
//   2  GamePlay::level          int
//   3  GamePlay::globalMoney    int
//   4  GamePlay::currentMoney   float
//   5  FreeBoxCounter::showGifts      int
//   6  FreeBoxCounter::winLevelCount  int
//   7  N, the number of store upgrade entries (5)
//   8..7+N  GamePlay::LevelUpgrades, in store order
#include <string_view>

namespace aisle {

inline constexpr std::string_view kDataFileName = "Data.sav";

// Reads Data.sav from the persistent data folder into the progression; a
// missing file leaves every initial value.
void LoadDataFile();
// Rewrites Data.sav whole; false, logged, when it could not be written.
bool SaveDataFile();

} // namespace aisle
