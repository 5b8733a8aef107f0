#pragma once
// The real-money purchases the game has paid, by the store's transaction id,
// kept in ShopReal.sav. A store may deliver one purchase several times (again
// after a restart while it was unfinished, again on a restore); the shop pays
// a transaction only when it is not in here, and it tells the store the
// purchase is finished only once it is recorded here on the disk.
//
// ShopReal.sav, in the line-based save format:
//   line 1   version (1)
//   line 2   N, the number of ids
//   then     N lines, one transaction id each, oldest first
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class SaveReader;
class SaveWriter;

inline constexpr std::string_view kShopRealFileName = "ShopReal.sav";
// Far more than a store ever delivers again (the offline store keeps its 256
// latest purchases); the oldest ids go beyond it.
inline constexpr size_t kMaxGrantedPurchases = 4096;
inline constexpr size_t kMaxTransactionIdBytes = 128;

// The ids of a file: a count past the bound reads only the bound's worth, and
// an empty or over-long id is skipped.
void ReadGrantedPurchases(SaveReader& reader, std::vector<std::string>& ids);
void WriteGrantedPurchases(SaveWriter& writer, const std::vector<std::string>& ids);

class ShopRealLedger {
  public:
    // Reads ShopReal.sav once per process; later calls do nothing.
    static void Load();
    static bool IsGranted(std::string_view transactionId);
    // Adds the id and saves the file; true when the file on the disk holds it.
    // Kept in memory either way, so this process never pays it twice.
    static bool RecordGrant(const std::string& transactionId);

    static inline bool isLoaded = false;
    static inline std::vector<std::string> grantedIds;
};

} // namespace aisle
