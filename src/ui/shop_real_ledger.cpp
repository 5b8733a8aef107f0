#include "ui/shop_real_ledger.h"

#include "core/save_file.h"
#include "platform/log.h"

#include <algorithm>

namespace aisle {

namespace {
constexpr int32_t kLedgerVersion = 1;
}

void ReadGrantedPurchases(SaveReader& reader, std::vector<std::string>& ids) {
    ids.clear();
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
}

void WriteGrantedPurchases(SaveWriter& writer, const std::vector<std::string>& ids) {
    writer.WriteInt(kLedgerVersion);
    const size_t first = ids.size() > kMaxGrantedPurchases ? ids.size() - kMaxGrantedPurchases : 0;
    writer.WriteInt(static_cast<int32_t>(ids.size() - first));
    for (size_t i = first; i < ids.size(); ++i)
        writer.WriteString(ids[i]);
}

void ShopRealLedger::Load() {
    if (isLoaded) return;
    isLoaded = true;
    grantedIds.clear();
    if (auto reader = SaveReader::Open(SaveFilePath(kShopRealFileName)))
        ReadGrantedPurchases(*reader, grantedIds);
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
    SaveWriter writer;
    WriteGrantedPurchases(writer, grantedIds);
    return writer.Commit(SaveFilePath(kShopRealFileName));
}

} // namespace aisle
