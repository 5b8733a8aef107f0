#pragma once
// EasterEggs.sav, the found easter eggs:
//   1  M, the number of found eggs
//   2..1+M  the name of each found egg, in the order found
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

inline constexpr std::string_view kEasterEggsFileName = "EasterEggs.sav";

// The found list is the core's because the core loads and saves its file
// (Game::DoOnce, Game::SaveData) and sits below the wardrobe; the wardrobe's
// EasterEggs names this same list EasterEggs::unlockedEggs.
struct EasterEggsSave {
    // The product names of the eggs found, in the order found; duplicates are kept.
    static inline std::vector<std::string> unlockedEggs;
    // Whether an egg of this product name has been found (exact name).
    static bool IsFound(std::string_view name);
};

// Appends the names in EasterEggs.sav to the found list; nothing when the
// file does not exist.
void LoadEasterEggsFile();
// Rewrites EasterEggs.sav whole; false, logged, when it could not be written.
bool SaveEasterEggsFile();

} // namespace aisle
