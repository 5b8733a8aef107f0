/*
 * Remembers which store transactions were paid, plus at most one pay-out that has begun but is not
 * yet recorded. The caller runs BeginGrant, pays and saves, then calls RecordGrant. If the game
 * stops in between, the pending grant tells the next Load what wallet and boxes a finished pay-out
 * leaves, and comparing them with the loaded saves shows whether it was paid. The wallet and boxes
 * must therefore be loaded before the first call here, since every public entry starts with Load.
 */
#include "ui/shop_real_ledger.h"

#include "core/data_file.h"
#include "core/game.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "platform/log.h"
#include "wardrobe/loot_vault.h"

#include <algorithm>

namespace aisle {

namespace {
constexpr int32_t kLedgerVersion = 3;
// The first version whose pending grant carries its boxes.
constexpr int32_t kBoxesVersion = 3;

// K, then K counts into `counts`; past the rarities this build has, dropped.
void ReadCounts(SaveReader& reader, int32_t rarities, LootBoxCounts& counts) {
    for (int32_t i = 0; i < rarities && !reader.AtEnd(); ++i) {
        const int32_t count = AddBoxes(reader.NextInt().value_or(0), 0);
        // Surplus counts are still read so that the next row starts on its own line: with 4 counts
        // in the file and room for 3, the fourth is consumed and dropped.
        if (static_cast<size_t>(i) < counts.size()) counts[static_cast<size_t>(i)] = count;
    }
}

bool Commit(const std::vector<std::string>& ids, const std::optional<PendingGrant>& pending) {
    SaveWriter writer;
    WriteGrantedPurchases(writer, ids, pending);
    return writer.Commit(SaveFilePath(kShopRealFileName));
}
} // namespace

void ReadGrantedPurchases(SaveReader& reader, std::vector<std::string>& ids,
                          std::optional<PendingGrant>& pending) {
    // Both outputs are emptied first, so a negative count or a short file leaves no stale entries
    // behind.
    ids.clear();
    pending.reset();
    const int32_t version = reader.NextInt().value_or(0);
    const int32_t count = reader.NextInt().value_or(0);
    if (count < 0) return;
    if (static_cast<size_t>(count) > kMaxGrantedPurchases)
        Debug::LogWarning(reader.fileName() + " line 2: " + std::to_string(count) + " ids; only " +
                          std::to_string(kMaxGrantedPurchases) + " are read");
    const size_t wanted = std::min(static_cast<size_t>(count), kMaxGrantedPurchases);
    for (size_t i = 0; i < wanted && !reader.AtEnd(); ++i) {
        std::string_view line;
        if (!reader.ReadLine(line)) break;
        if (line.empty() || line.size() > kMaxTransactionIdBytes) {
            Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                              ": no transaction id: '" + ShortForLog(line) + "'");
            // A bad line still uses up one of the counted places, which keeps the pending grant
            // aligned: with a count of 3 and a blank second line, two ids are kept and the fourth
            // line is still read as the pending id.
            continue;
        }
        ids.emplace_back(line);
    }
    std::string_view id;
    // An empty id is how the writer says that nothing is pending.
    if (reader.AtEnd() || !reader.ReadLine(id) || id.empty()) return;
    // A file cut short reads its missing lines as 0, so the wallet's line must be there.
    const std::optional<int32_t> wallet = reader.AtEnd() ? std::nullopt : reader.NextInt();
    if (id.size() > kMaxTransactionIdBytes || !wallet) {
        Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                          ": a pending grant without its id or wallet: '" + ShortForLog(id) + "'");
        return;
    }
    PendingGrant grant{std::string(id), *wallet, {}, {}};
    // Older files end at the wallet, so both box rows stay zero, HasBoxes is false and Load judges
    // the grant by the wallet alone.
    if (version >= kBoxesVersion) {
        const int32_t rarities = std::max(reader.NextInt().value_or(0), 0);
        ReadCounts(reader, rarities, grant.boxesAfter);
        ReadCounts(reader, rarities, grant.boxesAdded);
    }
    pending = std::move(grant);
}

// Looks at what was added, not at the final counts: a money pack leaves the boxes as they were, so
// finding boxesAfter in the save would prove nothing about it.
bool PendingGrant::HasBoxes() const {
    return std::any_of(boxesAdded.begin(), boxesAdded.end(), [](int32_t n) { return n > 0; });
}

void WriteGrantedPurchases(SaveWriter& writer, const std::vector<std::string>& ids,
                           const std::optional<PendingGrant>& pending) {
    writer.WriteInt(kLedgerVersion);
    // Skips the oldest ids beyond the limit; with two too many, writing starts at index 2.
    const size_t first = ids.size() > kMaxGrantedPurchases ? ids.size() - kMaxGrantedPurchases : 0;
    writer.WriteInt(static_cast<int32_t>(ids.size() - first));
    for (size_t i = first; i < ids.size(); ++i)
        writer.WriteString(ids[i]);
    // With nothing pending, an empty id and zeros are written in the same places, so the layout
    // does not vary.
    writer.WriteString(pending ? pending->transactionId : std::string());
    writer.WriteInt(pending ? pending->walletAfter : 0);
    const PendingGrant none;
    const PendingGrant& grant = pending ? *pending : none;
    writer.WriteInt(static_cast<int32_t>(kRarityCount));
    for (int32_t count : grant.boxesAfter)
        writer.WriteInt(count);
    for (int32_t count : grant.boxesAdded)
        writer.WriteInt(count);
}

void ShopRealLedger::Load() {
    if (isLoaded) return;
    isLoaded = true;
    grantedIds.clear();
    pendingId.clear();
    std::optional<PendingGrant> pending;
    if (auto reader = SaveReader::Open(SaveFilePath(kShopRealFileName)))
        ReadGrantedPurchases(*reader, grantedIds, pending);
    if (!pending) return;
    // The game stopped between a pay-out's writes.
    const bool walletPaid = GamePlay::globalMoney == pending->walletAfter;
    // One match is enough. Say a pack of 700 money and 3 boxes begins at wallet 500 with no boxes,
    // so the grant holds 1200 and 3. A save with 1200 but no boxes counts as paid and gets its
    // boxes below; one with 500 and no boxes counts as unpaid.
    const bool boxesPaid = pending->HasBoxes() && LootBoxSave::Counts() == pending->boxesAfter;
    bool completed = true;
    if (walletPaid || boxesPaid) {
        Debug::Log("RealShop: " + pending->transactionId + " was paid before the game stopped");
        // Added even if completing the files fails below, so a new delivery in this process is not
        // paid again.
        grantedIds.push_back(pending->transactionId);
        completed = CompletePayOut(*pending);
    } else {
        Debug::Log("RealShop: " + pending->transactionId +
                   " was not paid before the game stopped; it is paid when the store delivers it again");
    }
    // Until every file holds the pay-out the grant stays pending on the
    // disk, so the next start completes it again; this process pays nothing.
    if (!completed) {
        Debug::LogWarning("RealShop: " + pending->transactionId +
                          " could not be completed on the disk; it stays pending");
        return;
    }
    if (!Commit(grantedIds, std::nullopt))
        Debug::LogWarning("RealShop: " + std::string(kShopRealFileName) +
                          " could not be rewritten after a stop");
}

// Sets the final values instead of adding to them, so repeating it at the next start cannot pay
// twice. The boxes are attempted even when saving the wallet failed, and the result is true only
// if each needed write succeeded.
bool ShopRealLedger::CompletePayOut(const PendingGrant& grant) {
    bool saved = true;
    if (GamePlay::globalMoney != grant.walletAfter) {
        Debug::Log("RealShop: the wallet of " + grant.transactionId + " is given back");
        // Straight, not through IncreaseGlobalMoney: this is the wallet the pay-out made.
        GamePlay::globalMoney = grant.walletAfter;
        Game::isNeedSave = !SaveDataFile();
        saved = !Game::isNeedSave;
    }
    if (grant.HasBoxes() && LootBoxSave::Counts() != grant.boxesAfter) {
        Debug::Log("RealShop: the boxes of " + grant.transactionId + " are given back");
        LootVault::lootBoxCount = grant.boxesAfter;
        // The flag requests the write and, read back after Save, tells whether it is still owed.
        LootBoxSave::isNeedSave = true;
        LootBoxSave::Save(false);
        saved = saved && !LootBoxSave::isNeedSave;
    }
    return saved;
}

bool ShopRealLedger::IsGranted(std::string_view transactionId) {
    Load();
    return std::find(grantedIds.begin(), grantedIds.end(), transactionId) != grantedIds.end();
}

bool ShopRealLedger::RecordGrant(const std::string& transactionId) {
    Load();
    // The id joins the list and the pending grant goes in the same Commit. If that write fails,
    // the id still counts as granted in this process.
    grantedIds.push_back(transactionId);
    if (grantedIds.size() > kMaxGrantedPurchases)
        grantedIds.erase(grantedIds.begin(),
                         grantedIds.begin() +
                             static_cast<ptrdiff_t>(grantedIds.size() - kMaxGrantedPurchases));
    pendingId.clear();
    return Commit(grantedIds, std::nullopt);
}

bool ShopRealLedger::BeginGrant(const PendingGrant& grant) {
    Load();
    // The grant must reach the disk before anything is paid; otherwise a stop during the pay-out
    // would leave no trace of it, and the next delivery would pay again. On false the caller pays
    // nothing.
    if (!Commit(grantedIds, grant)) return false;
    pendingId = grant.transactionId;
    pendingWallet = grant.walletAfter;
    return true;
}

} // namespace aisle
