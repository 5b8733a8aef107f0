#include "ui/shop_real_ledger.h"

#include "core/game_play.h"
#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>

namespace aisle {

namespace {
constexpr int32_t kLedgerVersion = 2;

bool Commit(const std::vector<std::string>& ids, const std::optional<PendingGrant>& pending) {
    SaveWriter writer;
    WriteGrantedPurchases(writer, ids, pending);
    return writer.Commit(SaveFilePath(kShopRealFileName));
}
} // namespace

void ReadGrantedPurchases(SaveReader& reader, std::vector<std::string>& ids,
                          std::optional<PendingGrant>& pending) {
    ids.clear();
    pending.reset();
    reader.NextInt(); // the version: every version so far has this form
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
            continue;
        }
        ids.emplace_back(line);
    }
    std::string_view id;
    if (reader.AtEnd() || !reader.ReadLine(id) || id.empty()) return;
    // A file cut short reads its missing lines as 0, so the wallet's line must be there.
    const std::optional<int32_t> wallet = reader.AtEnd() ? std::nullopt : reader.NextInt();
    if (id.size() > kMaxTransactionIdBytes || !wallet) {
        Debug::LogWarning(reader.fileName() + " line " + std::to_string(reader.lineNumber()) +
                          ": a pending grant without its id or wallet: '" + ShortForLog(id) + "'");
        return;
    }
    pending = PendingGrant{std::string(id), *wallet};
}

void WriteGrantedPurchases(SaveWriter& writer, const std::vector<std::string>& ids,
                           const std::optional<PendingGrant>& pending) {
    writer.WriteInt(kLedgerVersion);
    const size_t first = ids.size() > kMaxGrantedPurchases ? ids.size() - kMaxGrantedPurchases : 0;
    writer.WriteInt(static_cast<int32_t>(ids.size() - first));
    for (size_t i = first; i < ids.size(); ++i)
        writer.WriteString(ids[i]);
    writer.WriteString(pending ? pending->transactionId : std::string());
    writer.WriteInt(pending ? pending->walletAfter : 0);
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
    // The game stopped between a pay-out's two writes.
    if (GamePlay::globalMoney == pending->walletAfter) {
        Debug::Log("RealShop: " + pending->transactionId + " was paid before the game stopped");
        grantedIds.push_back(pending->transactionId);
    } else {
        Debug::Log("RealShop: " + pending->transactionId +
                   " was not paid before the game stopped; it is paid when the store delivers it again");
    }
    if (!Commit(grantedIds, std::nullopt))
        Debug::LogWarning("RealShop: " + std::string(kShopRealFileName) +
                          " could not be rewritten after a stop");
}

bool ShopRealLedger::IsGranted(std::string_view transactionId) {
    Load();
    return std::find(grantedIds.begin(), grantedIds.end(), transactionId) != grantedIds.end();
}

bool ShopRealLedger::RecordGrant(const std::string& transactionId) {
    Load();
    grantedIds.push_back(transactionId);
    if (grantedIds.size() > kMaxGrantedPurchases)
        grantedIds.erase(grantedIds.begin(),
                         grantedIds.begin() +
                             static_cast<ptrdiff_t>(grantedIds.size() - kMaxGrantedPurchases));
    pendingId.clear();
    return Commit(grantedIds, std::nullopt);
}

bool ShopRealLedger::BeginGrant(const std::string& transactionId, int32_t walletAfter) {
    Load();
    if (!Commit(grantedIds, PendingGrant{transactionId, walletAfter})) return false;
    pendingId = transactionId;
    pendingWallet = walletAfter;
    return true;
}

} // namespace aisle
