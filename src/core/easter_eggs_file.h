#pragma once
// EasterEggs.sav, the found easter eggs:
//   1  M, the number of found eggs
//   2..1+M  the name of each found egg, in the order found
#include <string_view>

namespace aisle {

inline constexpr std::string_view kEasterEggsFileName = "EasterEggs.sav";

// Appends the names in EasterEggs.sav to EasterEggs::unlockedEggs; nothing
// when the file does not exist.
void LoadEasterEggsFile();
// Rewrites EasterEggs.sav whole; false, logged, when it could not be written.
bool SaveEasterEggsFile();

} // namespace aisle
