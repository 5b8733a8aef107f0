#pragma once
// LootBoxes.sav, the unopened loot boxes by rarity. Boxes are bought with the
// wallet, won, given by videos and the free box counter, and sold for real
// money; a player who quits before opening them must find them again:
//   1  version (1)
//   2  N, the number of rarities (4)
//   then N lines: the unopened boxes of each rarity, MASS first
// Counts are bounded on reading: a negative one reads as 0, one above
// kMaxLootBoxes as kMaxLootBoxes, and lines past the fourth rarity are
// dropped. A line that is not a number reads as 0 (logged); a missing file
// leaves no box. A box opened whose prize has not been taken yet is written
// as still unopened.
#include "wardrobe/clothes_library.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

class SaveReader;
class SaveWriter;

inline constexpr std::string_view kLootBoxFileName = "LootBoxes.sav";
// Far more boxes of one rarity than any player buys or wins; every grant
// stops here rather than wrapping round.
inline constexpr int32_t kMaxLootBoxes = 100'000;

using LootBoxCounts = std::array<int32_t, kRarityCount>;

// `count` + `add`, held within 0 .. kMaxLootBoxes.
int32_t AddBoxes(int32_t count, int32_t add);

void ReadLootBoxCounts(SaveReader& reader, LootBoxCounts& counts);
void WriteLootBoxCounts(SaveWriter& writer, const LootBoxCounts& counts);

struct LootBoxSave {
    // The counts changed since LootBoxes.sav was written.
    static inline bool isNeedSave = false;

    // The counts as the file keeps them: LootVault::lootBoxCount and the box
    // whose prize is not taken yet (LootVault::boxInHand).
    static LootBoxCounts Counts();
    // Called by Game::DoOnce with the other progress files: the file into
    // LootVault::lootBoxCount.
    static void Load();
    // The save sequence's step, after every other file: writes when forced or
    // dirty; a failed write (logged) keeps the flag for the next save.
    static void Save(bool isForce);
};

} // namespace aisle
