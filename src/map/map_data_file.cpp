#include "map/map_data_file.h"

#include "core/saturating.h"
#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace aisle {
namespace {

std::string Where(const SaveReader& reader, int line) {
    return reader.fileName() + " line " + std::to_string(line);
}

// A count line. None when it is not a number (the reader logs it); a negative
// count is damage and reads as none.
std::optional<int32_t> ReadCount(SaveReader& reader, std::string_view what) {
    const auto count = reader.NextInt();
    if (!count) return std::nullopt;
    if (*count < 0) {
        Debug::LogWarning(Where(reader, reader.lineNumber()) + ": negative " + std::string(what) + " count " +
                          std::to_string(*count) + " read as none");
        return 0;
    }
    return count;
}

// Whether record `index` of `count` may be read: not once the file has ended,
// whatever the count says.
bool HasRecord(const SaveReader& reader, int32_t index, int32_t count, int countLine, std::string_view what) {
    if (index >= count) return false;
    if (!reader.AtEnd()) return true;
    Debug::LogWarning(Where(reader, countLine) + ": " + std::string(what) + " count " +
                      std::to_string(count) + " but the file ends after " + std::to_string(index));
    return false;
}

// A value line; one that is not a number reads as `min` (the reader logs it),
// one below `min` is raised to it, one above what the game grows to
// (kMaxProgress) lowered to that.
int32_t ReadValue(SaveReader& reader, std::string_view what, int32_t min) {
    const auto value = reader.NextInt();
    if (!value) return min;
    if (*value >= min && *value <= kMaxProgress) return *value;
    const int32_t bounded = *value < min ? min : kMaxProgress;
    Debug::LogWarning(Where(reader, reader.lineNumber()) + ": " + std::string(what) + " " +
                      std::to_string(*value) + (*value < min ? " raised to " : " lowered to ") +
                      std::to_string(bounded));
    return bounded;
}

std::shared_ptr<ShopSave> ReadShop(SaveReader& reader) {
    auto shop = std::make_shared<ShopSave>();
    shop->levelName = std::string(reader.NextLine());
    shop->playCount = ReadValue(reader, "play count", 0);
    shop->exp = ReadValue(reader, "experience", 0);
    shop->level = ReadValue(reader, "level", 1);
    return shop;
}

// False when the task count is not a number: the zone is incomplete and the
// rest of the file cannot be placed.
bool ReadZone(SaveReader& reader, LockZoneSave& zone) {
    zone.saveID = reader.NextInt().value_or(0);
    zone.isUnlocked = reader.NextBool().value_or(false);
    const auto tasks = ReadCount(reader, "task");
    if (!tasks) return false;
    const int countLine = reader.lineNumber();
    for (int32_t i = 0; HasRecord(reader, i, *tasks, countLine, "task"); ++i) {
        ZoneTask& task = zone.zoneTask.emplace_back();
        task.shopName = std::string(reader.NextLine());
        task.currentValue = ReadValue(reader, "task value", 0);
    }
    return true;
}

// Level and experience as an entrance shows them: a full bar is the next level.
std::pair<int64_t, int32_t> ShownProgress(const ShopSave& shop) {
    if (shop.exp >= 100) return {int64_t{shop.level} + 1, 0};
    return {shop.level, shop.exp};
}

} // namespace

void MergeShopSave(ShopSave& into, const ShopSave& other) {
    if (ShownProgress(other) > ShownProgress(into)) {
        into.level = other.level;
        into.exp = other.exp;
    }
    into.playCount = std::max(into.playCount, other.playCount);
}

ShopSave* FindShopSave(const ShopSaveList& shops, std::string_view levelName) {
    for (const auto& shop : shops)
        if (shop->levelName == levelName) return shop.get();
    return nullptr;
}

void ReadMapData(SaveReader& reader, ShopSaveList& shops, LockZoneSaveList& zones) {
    const auto shopCount = ReadCount(reader, "shop");
    if (!shopCount) return;
    const int shopCountLine = reader.lineNumber();
    const size_t firstOfFile = shops.size();
    for (int32_t i = 0; HasRecord(reader, i, *shopCount, shopCountLine, "shop"); ++i) {
        std::shared_ptr<ShopSave> shop = ReadShop(reader);
        const auto same = std::find_if(shops.begin() + static_cast<ptrdiff_t>(firstOfFile), shops.end(),
                                       [&](const auto& s) { return s->levelName == shop->levelName; });
        if (same != shops.end()) {
            Debug::LogWarning(Where(reader, reader.lineNumber() - 3) + ": " + ShortForLog(shop->levelName) +
                              " has a record already; the better progress of the two is kept");
            MergeShopSave(**same, *shop);
            continue;
        }
        shops.push_back(std::move(shop));
    }

    const auto zoneCount = ReadCount(reader, "zone");
    if (!zoneCount) return;
    const int zoneCountLine = reader.lineNumber();
    for (int32_t i = 0; HasRecord(reader, i, *zoneCount, zoneCountLine, "zone"); ++i) {
        LockZoneSave zone;
        if (!ReadZone(reader, zone)) return;
        zones.push_back(std::move(zone));
    }
}

void WriteMapData(SaveWriter& writer, const ShopSaveList& shops, const LockZoneSaveList& zones) {
    writer.WriteInt(static_cast<int32_t>(shops.size()));
    for (const auto& shop : shops) {
        writer.WriteString(shop->levelName);
        writer.WriteInt(shop->playCount);
        writer.WriteInt(shop->exp);
        writer.WriteInt(shop->level);
    }
    writer.WriteInt(static_cast<int32_t>(zones.size()));
    for (const LockZoneSave& zone : zones) {
        writer.WriteInt(zone.saveID);
        writer.WriteBool(zone.isUnlocked);
        writer.WriteInt(static_cast<int32_t>(zone.zoneTask.size()));
        for (const ZoneTask& task : zone.zoneTask) {
            writer.WriteString(task.shopName);
            writer.WriteInt(task.currentValue);
        }
    }
}

} // namespace aisle
