// Each save file's loader on any bytes, then the game's own save of what it
// read and a second load: a load must never crash, and whatever it made of the
// bytes must come back unchanged from the file the game writes.
#include "core/data_file.h"
#include "core/easter_eggs_file.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "core/sound_file.h"
#include "engine/platform_state.h"
#include "fuzz_check.h"
#include "harnesses.h"
#include "map/map_data_file.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/static_holders.h"
#include "ui/achievement_manager.h"
#include "ui/shop_real_ledger.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/clothes_library_file.h"
#include "wardrobe/fashion_battle.h"
#include "wardrobe/loot_box_file.h"
#include "wardrobe/loot_vault.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace aisle::fuzz {
namespace {

// The first input byte picks one of nine save formats and the rest becomes that file's content.
// Formats loaded through global state are written into a private folder, loaded, copied into a
// local snapshot, saved, wiped from memory and loaded again; those with a reader and writer object
// make the same round trip in memory. Achievements are only read and range-checked. The wipe
// between the two loads matters: without it the second load could match on values left by the
// first. A failed check aborts the process.
struct Progress {
    int32_t level, globalMoney;
    // The float is kept as its bit pattern because NaN never equals itself: a NaN that came back
    // unchanged would otherwise fail the comparison. It also makes the check exact, so 0.0 and
    // -0.0 count as different.
    uint32_t currentMoneyBits;
    int32_t showGifts, winLevelCount;
    std::vector<int32_t> upgrades;
    bool operator==(const Progress&) const = default;
};

// The upgrades are copied into the vector, so the snapshot outlives the reset that clears the
// globals it was taken from.
Progress Now() {
    return {GamePlay::level,
            GamePlay::globalMoney,
            std::bit_cast<uint32_t>(GamePlay::currentMoney),
            FreeBoxSave::showGifts,
            FreeBoxSave::winLevelCount,
            {GamePlay::LevelUpgrades.begin(), GamePlay::LevelUpgrades.end()}};
}

// Run before a second load, this makes the file on disk the source of what is compared, not what
// the first load left in memory.
void FreshStart() {
    ResetStaticHolders();
    ForgetKeptSaveFiles();
    Debug::ClearHistory();
}

void DataFile(const std::filesystem::path& folder, std::string_view bytes) {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before the loader opens it. Binary mode keeps the input's bytes as they
    // are.
    std::ofstream(folder / kDataFileName, std::ios::binary) << bytes;
    LoadDataFile();
    const Progress loaded = Now();
    Check(SaveDataFile(), "Data.sav is written");
    FreshStart();
    LoadDataFile();
    Check(Now() == loaded, "Data.sav reads back as it was loaded");
    // Asked only after the second load, since arbitrary bytes in the first may carry any version.
    Check(!Game::isWipeSave, "the game writes its own version");
}

void EasterEggsFile(const std::filesystem::path& folder, std::string_view bytes) {
    std::ofstream(folder / kEasterEggsFileName, std::ios::binary) << bytes;
    LoadEasterEggsFile();
    // A copy, not a reference: FreshStart resets the list before the comparison.
    const std::vector<std::string> loaded = EasterEggsSave::unlockedEggs;
    Check(loaded.size() <= kMaxFoundEggs, "no more eggs than a game holds");
    if (loaded.empty()) return; // the game writes no file for no eggs
    Check(SaveEasterEggsFile(), "EasterEggs.sav is written");
    FreshStart();
    LoadEasterEggsFile();
    Check(EasterEggsSave::unlockedEggs == loaded, "EasterEggs.sav reads back as it was loaded");
}

// Order counts: the same shops in another sequence are a mismatch. Entries are compared through
// their pointers, field by field, as the two lists hold separately made objects whose addresses
// would differ. The size test comes first so that b[i] stays in range.
bool SameShops(const ShopSaveList& a, const ShopSaveList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i]->levelName != b[i]->levelName || a[i]->playCount != b[i]->playCount ||
            a[i]->exp != b[i]->exp || a[i]->level != b[i]->level)
            return false;
    return true;
}

bool SameZones(const LockZoneSaveList& a, const LockZoneSaveList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The task counts are compared here so that the inner loop can index both zones by the
        // same t.
        if (a[i].saveID != b[i].saveID || a[i].isUnlocked != b[i].isUnlocked ||
            a[i].zoneTask.size() != b[i].zoneTask.size())
            return false;
        for (size_t t = 0; t < a[i].zoneTask.size(); ++t)
            if (a[i].zoneTask[t].shopName != b[i].zoneTask[t].shopName ||
                a[i].zoneTask[t].currentValue != b[i].zoneTask[t].currentValue)
                return false;
    }
    return true;
}

// Works wholly in memory on local lists, so it needs neither the folder nor a reset between the
// two reads.
void MapDataFile(std::string_view bytes) {
    SaveReader reader{std::string(kMapDataFileName), std::string(bytes)};
    ShopSaveList shops;
    LockZoneSaveList zones;
    ReadMapData(reader, shops, zones);
    SaveWriter writer;
    WriteMapData(writer, shops, zones);
    SaveReader again{std::string(kMapDataFileName), writer.content()};
    ShopSaveList shopsAgain;
    LockZoneSaveList zonesAgain;
    ReadMapData(again, shopsAgain, zonesAgain);
    Check(SameShops(shops, shopsAgain) && SameZones(zones, zonesAgain),
          "MapData.sav reads back as it was loaded");
}

// A small catalogue stands for the map's: the groups past its end are read
// and dropped, as a file from a longer catalogue would be.
std::vector<Clothes> Catalogue() {
    // Six pieces with ids 1 to 6, built the same way on each call, so index i names the same piece
    // in both catalogues.
    std::vector<Clothes> pieces(6);
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i].saveID = static_cast<int32_t>(i + 1);
    return pieces;
}

void ClothesLibraryFile(std::string_view bytes) {
    SaveReader reader{std::string(kClothesLibraryFileName), std::string(bytes)};
    std::array<int32_t, kClothesSlotCount> active{};
    std::vector<Clothes> pieces = Catalogue();
    ReadClothesLibrary(reader, active, pieces);
    // Only the catalogue's pieces are written back, so groups dropped by the first read are absent
    // from the second file and cannot upset the comparison.
    std::vector<ClothesSave> saves;
    for (const Clothes& c : pieces)
        saves.push_back({c.saveID, c.isNew, c.isUnlocked});
    SaveWriter writer;
    WriteClothesLibrary(writer, active, saves);
    SaveReader again{std::string(kClothesLibraryFileName), writer.content()};
    std::array<int32_t, kClothesSlotCount> activeAgain{};
    // A new catalogue, so the unlocked and new flags compared below come from the second read and
    // not from the first.
    std::vector<Clothes> piecesAgain = Catalogue();
    ReadClothesLibrary(again, activeAgain, piecesAgain);
    bool same = active == activeAgain;
    for (size_t i = 0; i < pieces.size(); ++i)
        same = same && pieces[i].isUnlocked == piecesAgain[i].isUnlocked &&
               pieces[i].isNew == piecesAgain[i].isNew;
    Check(same, "ClothesLibrary.sav reads back as it was loaded");
}

void SoundFile(const std::filesystem::path& folder, std::string_view bytes) {
    std::ofstream(folder / kSoundFileName, std::ios::binary) << bytes;
    SoundSave::LoadSoundFile();
    const bool muted = SoundSave::isMuted;
    SoundSave::SaveSoundFile(true);
    FreshStart();
    SoundSave::LoadSoundFile();
    Check(SoundSave::isMuted == muted, "Sound.sav reads back as it was loaded");
}

struct BattleState {
    int32_t version, battleCount;
    bool isInit, isUnlocked;
    int64_t unlockTime;
    bool operator==(const BattleState&) const = default;
};

BattleState BattleNow() {
    return {BattlePanel::Version, FashionBattle::battleCount, BattlePanel::isInit, BattlePanel::isUnlocked,
            BattlePanel::unlockTime};
}

void FashionBattleFile(const std::filesystem::path& folder, std::string_view bytes) {
    std::ofstream(folder / "FashionBattle.sav", std::ios::binary) << bytes;
    BattlePanel::LoadData();
    const BattleState loaded = BattleNow();
    Check(loaded.battleCount >= 0 && loaded.battleCount <= BattlePanel::kMaxBattleCount,
          "FashionBattle.sav's battle count is bounded");
    // Read after the load, so a clock that ticks over in between only loosens the bound. With now
    // at 1000, an unlock time of 4600 passes and 4601 fails; times in the past are accepted.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::Now().time_since_epoch()).count();
    Check(loaded.unlockTime <= now + 3600, "FashionBattle.sav never locks battles for more than an hour");
    BattlePanel::SaveData(true);
    FreshStart();
    BattlePanel::LoadData();
    Check(BattleNow() == loaded, "FashionBattle.sav reads back as it was loaded");
}

// The grants of the real-money shop: never more ids than the bound, each one
// line, and the same ids back from the file the game writes.
void ShopRealFile(std::string_view bytes) {
    SaveReader reader{std::string(kShopRealFileName), std::string(bytes)};
    std::vector<std::string> ids;
    std::optional<PendingGrant> pending;
    ReadGrantedPurchases(reader, ids, pending);
    Check(ids.size() <= kMaxGrantedPurchases, "no more grants than the bound");
    for (const std::string& id : ids)
        Check(!id.empty() && id.size() <= kMaxTransactionIdBytes, "each grant is a usable id");
    if (pending)
        Check(!pending->transactionId.empty() && pending->transactionId.size() <= kMaxTransactionIdBytes,
              "a pending grant names a usable id");
    SaveWriter writer;
    WriteGrantedPurchases(writer, ids, pending);
    SaveReader again{std::string(kShopRealFileName), writer.content()};
    std::vector<std::string> idsAgain;
    std::optional<PendingGrant> pendingAgain;
    ReadGrantedPurchases(again, idsAgain, pendingAgain);
    // The optionals compare as a whole: two empty ones are equal, and a pending grant that appears
    // or vanishes on the way fails the check.
    Check(idsAgain == ids && pendingAgain == pending, "ShopReal.sav reads back as it was loaded");
}

// The unopened boxes: every count within 0 .. the bound, and the same counts
// back from the file the game writes.
void LootBoxesFile(const std::filesystem::path& folder, std::string_view bytes) {
    std::ofstream(folder / kLootBoxFileName, std::ios::binary) << bytes;
    LootBoxSave::Load();
    const LootBoxCounts loaded = LootVault::lootBoxCount;
    for (int32_t count : loaded)
        Check(count >= 0 && count <= kMaxLootBoxes, "LootBoxes.sav's counts are bounded");
    LootBoxSave::Save(true);
    // The save's outcome is read from this flag, which must be down once the file is written.
    Check(!LootBoxSave::isNeedSave, "LootBoxes.sav is written");
    FreshStart();
    LootBoxSave::Load();
    Check(LootVault::lootBoxCount == loaded, "LootBoxes.sav reads back as it was loaded");
}

// Achievements.sav is only read: whatever it holds, every entry's progress
// stays within 0 .. its target or below 0 as written, never past the target.
void AchievementsFile(std::string_view bytes) {
    SaveReader reader{std::string(AchievementManager::kFileName), std::string(bytes)};
    // Three entries with different targets: the first keeps its default, the others stop at 5 and
    // 50.
    std::vector<Achievement> catalogue(3);
    catalogue[1].maxValue = 5.0f;
    catalogue[2].maxValue = 50.0f;
    ReadAchievementValues(reader, catalogue);
    for (const Achievement& a : catalogue) {
        // Needed beside the next check, because negative infinity would pass a test for being at
        // or below the target.
        Check(std::isfinite(a.value()), "progress is a number");
        Check(a.value() <= a.maxValue, "progress stops at its target");
        // Tested in both directions: with a target of 5, a value of 5 must report completed and
        // 4.9 must not.
        Check(a.isCompleted() == (a.value() >= a.maxValue), "completed exactly at the target");
    }
}

} // namespace

// The first byte picks the file, the rest is its content.
int SaveFiles(const uint8_t* data, size_t size) {
    // An empty input has no selector byte, and size - 1 would wrap round to a huge length.
    if (size == 0) return 0;
    // Made once per process and emptied on every call below, so a file written for one input is
    // never loaded by the next.
    static const std::filesystem::path folder = FreshFolder("saves");
    DeviceData().persistentDataPath = folder.string();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    FreshStart();
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder maps every byte value to a format: 10 gives 1, the eggs file, while 8 and 17
    // both give 8 and reach the default. A new format needs both a case and a larger divisor,
    // which also changes what existing inputs select.
    switch (data[0] % 9) {
    case 0:
        DataFile(folder, bytes);
        break;
    case 1:
        EasterEggsFile(folder, bytes);
        break;
    case 2:
        MapDataFile(bytes);
        break;
    case 3:
        ClothesLibraryFile(bytes);
        break;
    case 4:
        SoundFile(folder, bytes);
        break;
    case 5:
        FashionBattleFile(folder, bytes);
        break;
    case 6:
        ShopRealFile(bytes);
        break;
    case 7:
        AchievementsFile(bytes);
        break;
    default:
        LootBoxesFile(folder, bytes);
        break;
    }
    // Leaves no loaded state behind for whatever runs next in this process.
    FreshStart();
    return 0;
}

} // namespace aisle::fuzz
