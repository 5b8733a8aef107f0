/*
 * Moves the vault's box counts to and from their save file. Load reads straight into
 * LootVault::lootBoxCount, while Save writes the adjusted copy that Counts makes, leaving the
 * vault's own numbers alone. The vault raises isNeedSave when a count or the box in hand changes,
 * and a successful commit here lowers it.
 */
#include "wardrobe/loot_box_file.h"

#include "core/saturating.h"
#include "core/save_file.h"
#include "platform/log.h"
#include "wardrobe/loot_vault.h"

#include <algorithm>
#include <string>

namespace aisle {

namespace {
constexpr int32_t kLootBoxFileVersion = 1;
} // namespace

int32_t AddBoxes(int32_t count, int32_t add) {
    return SaturatingAdd(count, add, kMaxLootBoxes);
}

void ReadLootBoxCounts(SaveReader& reader, LootBoxCounts& counts) {
    // Zeroed first, so a file with fewer lines than rarities leaves the rest at 0 and not at their
    // earlier counts.
    counts.fill(0);
    reader.NextInt(); // the version: every version so far has this form
    const int32_t rarities = std::max(reader.NextInt().value_or(0), 0);
    // The end of the file also stops the loop, so an oversized N does not keep it running.
    for (int32_t i = 0; i < rarities && !reader.AtEnd(); ++i) {
        const int32_t count = reader.NextInt().value_or(0);
        if (static_cast<size_t>(i) >= counts.size()) continue; // a rarity this build does not sell
        if (count < 0 || count > kMaxLootBoxes)
            Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) + ": " +
                              std::to_string(count) + " boxes is out of range");
        // Adding 0 just applies the bounds: -5 becomes 0 and 100001 becomes 100000.
        counts[static_cast<size_t>(i)] = AddBoxes(count, 0);
    }
}

void WriteLootBoxCounts(SaveWriter& writer, const LootBoxCounts& counts) {
    writer.WriteInt(kLootBoxFileVersion);
    writer.WriteInt(static_cast<int32_t>(counts.size()));
    for (int32_t count : counts)
        writer.WriteInt(count);
}

LootBoxCounts LootBoxSave::Counts() {
    LootBoxCounts counts = LootVault::lootBoxCount;
    const int32_t inHand = LootVault::boxInHand;
    // A negative boxInHand means no prize is pending, and nothing is added.
    if (inHand >= 0 && static_cast<size_t>(inHand) < counts.size())
        counts[static_cast<size_t>(inHand)] = AddBoxes(counts[static_cast<size_t>(inHand)], 1);
    return counts;
}

void LootBoxSave::Load() {
    auto reader = SaveReader::Open(SaveFilePath(kLootBoxFileName));
    if (!reader) return;
    ReadLootBoxCounts(*reader, LootVault::lootBoxCount);
}

void LootBoxSave::Save(bool isForce) {
    if (!isForce && !isNeedSave) return;
    SaveWriter writer;
    WriteLootBoxCounts(writer, Counts());
    isNeedSave = !writer.Commit(SaveFilePath(kLootBoxFileName));
}

} // namespace aisle
