#include "core/data_file.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/saturating.h"
#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace aisle {
namespace {

// `value` held within [low, high], with a log line naming the line when it
// was not: only damage or a hand can put it outside what the game grows to.
int32_t Bounded(const SaveReader& reader, std::string_view what, int32_t value, int32_t low, int32_t high) {
    const int32_t bounded = std::clamp(value, low, high);
    if (bounded != value)
        Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) + ": " +
                          std::string(what) + " " + std::to_string(value) +
                          (value < low ? " raised to " : " lowered to ") + std::to_string(bounded));
    return bounded;
}

// The lines after the first three; only read when the version matches.
void LoadCurrentVersionPart(SaveReader& reader) {
    const auto currentMoney = reader.NextFloat();
    if (!currentMoney) return;
    // The store's progress bar runs from empty to full; "nan" and "inf" parse
    // as floats but are no fill of it.
    const float fill =
        std::isfinite(*currentMoney) ? std::clamp(*currentMoney, 0.0f, GamePlay::nextMoney) : 0.0f;
    if (fill != *currentMoney)
        Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                          ": store progress " + std::to_string(*currentMoney) + " held to " +
                          std::to_string(fill));
    GamePlay::currentMoney = fill;
    const auto showGifts = reader.NextInt();
    if (!showGifts) return;
    FreeBoxSave::showGifts = Bounded(reader, "gift count", *showGifts, 0, kMaxProgress);
    const auto winLevelCount = reader.NextInt();
    if (!winLevelCount) return;
    FreeBoxSave::winLevelCount = Bounded(reader, "win count", *winLevelCount, 0, kMaxProgress);

    const auto count = reader.NextInt();
    if (!count) return;
    const std::string where = reader.fileName() + " line " + std::to_string(reader.lineNumber());
    if (*count < 0) {
        Debug::LogWarning(where + ": negative upgrade count " + std::to_string(*count) +
                          "; no upgrades read");
        return;
    }
    // Only entries for stores that exist are read, whatever the count says.
    const size_t entries = std::min(static_cast<size_t>(*count), GamePlay::LevelUpgrades.size());
    if (static_cast<size_t>(*count) > entries)
        Debug::LogWarning(where + ": upgrade count " + std::to_string(*count) + " is above " +
                          std::to_string(entries) + "; the rest is ignored");
    for (size_t i = 0; i < entries; ++i) {
        const auto upgrades = reader.NextInt();
        if (!upgrades) return;
        // Never more than the store can unlock; a count above it is an old
        // maximum and silently lowered. A negative count can only be damage.
        if (*upgrades < 0)
            Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                              ": upgrade " + std::to_string(*upgrades) + " raised to 0");
        GamePlay::LevelUpgrades[i] = std::clamp(*upgrades, 0, GamePlay::maxLevelUpgrade[i]);
    }
}

// Lines 2 and 3, which every version shares; false when one is damaged.
bool LoadLevelAndWallet(SaveReader& reader) {
    const auto level = reader.NextInt();
    if (!level) return false;
    // The game counts levels from 1; a lower number can only be damage.
    GamePlay::level = Bounded(reader, "level", *level, GamePlay::kFirstLevel, kMaxProgress);
    const auto globalMoney = reader.NextInt();
    if (!globalMoney) return false;
    // The wallet is never spent below empty.
    GamePlay::globalMoney = Bounded(reader, "wallet", *globalMoney, 0, std::numeric_limits<int32_t>::max());
    return true;
}

} // namespace

// A damaged file never stops the boot. A line that is not a number (or lies
// outside the int32 range) is logged and ends the load right there: the values
// read before it stay applied, everything after it keeps its initial value.
// Counts are never trusted for memory: at most one entry per store is read.
void LoadDataFile() {
    auto reader = SaveReader::Open(SaveFilePath(kDataFileName));
    if (!reader) return;

    const auto version = reader->NextInt();
    if (!version) return;
    // Settled by the first line alone: a file of another version does not
    // describe this version's map, even when a later line is damaged.
    const bool isCurrentVersion = *version == Game::Version;
    if (!isCurrentVersion) {
        // Level and wallet carry over; the rest of this file and the map's
        // own file belong to another version and start afresh.
        Game::isWipeSave = true;
        Debug::Log(std::string(kDataFileName) + " has version " + std::to_string(*version) +
                   "; only level and money are kept");
    }
    if (!LoadLevelAndWallet(*reader)) return;
    if (isCurrentVersion) LoadCurrentVersionPart(*reader);
}

bool SaveDataFile() {
    SaveWriter writer;
    writer.WriteInt(Game::Version);
    writer.WriteInt(GamePlay::level);
    writer.WriteInt(GamePlay::globalMoney);
    writer.WriteFloat(GamePlay::currentMoney);
    writer.WriteInt(FreeBoxSave::showGifts);
    writer.WriteInt(FreeBoxSave::winLevelCount);
    writer.WriteInt(static_cast<int32_t>(GamePlay::LevelUpgrades.size()));
    for (int32_t upgrades : GamePlay::LevelUpgrades)
        writer.WriteInt(upgrades);
    return writer.Commit(SaveFilePath(kDataFileName));
}

} // namespace aisle
