#pragma once
// EasterEggs.sav, the found easter eggs:
//   1  M, the number of found eggs
//   2..1+M  the name of each found egg, in the order found
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

inline constexpr std::string_view kEasterEggsFileName = "EasterEggs.sav";
// More different eggs than the stores will ever hide; a file can only hold
// eggs that were found, so names beyond this are damage and not read.
inline constexpr size_t kMaxFoundEggs = 256;
// Product names are short; a longer line is no egg's name.
inline constexpr size_t kMaxEggNameBytes = 256;

// The found list is the core's because the core loads and saves its file
// (Game::DoOnce, Game::SaveData) and sits below the wardrobe; the wardrobe's
// EasterEggs names this same list EasterEggs::unlockedEggs.
struct EasterEggsSave {
    // The product names of the eggs found, in the order found.
    static inline std::vector<std::string> unlockedEggs;
    // Whether an egg of this product name has been found (exact name).
    static bool IsFound(std::string_view name);
};

// Appends the names in EasterEggs.sav to the found list; nothing when the
// file does not exist. Each egg is found once, so a name already in the list
// is dropped, and no more than kMaxFoundEggs different names are read.
void LoadEasterEggsFile();
// Rewrites EasterEggs.sav whole, each name once and at most kMaxFoundEggs of
// them; false, logged, when it could not be written.
bool SaveEasterEggsFile();

} // namespace aisle
