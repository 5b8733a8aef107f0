#pragma once
// The real-money purchases the game has paid, by the store's transaction id,
// kept in ShopReal.sav. A store may deliver one purchase several times (again
// after a restart while it was unfinished, again on a restore); the shop pays
// a transaction only when it is not in here, and it tells the store the
// purchase is finished only once it is recorded here on the disk.
//
// A pay-out is begun in the file before it is saved with the wallet, so that a
// start after a kill between the two can tell from Data.sav which one the
// disk holds: the pending grant names the transaction and the wallet the
// pay-out makes, and the wallet loaded is either that one or the one before.
//
// ShopReal.sav, in the line-based save format:
//   line 1   version (2; version 1 files end after the ids)
//   line 2   N, the number of ids
//   then     N lines, one transaction id each, oldest first
//   then     the pending grant's transaction id, empty when none
//   then     the wallet its pay-out makes
#include <cstddef>
#include <cstdint>
#include <optional>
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

struct PendingGrant {
    std::string transactionId;
    int32_t walletAfter = 0; // the wallet once the pay-out is added
    bool operator==(const PendingGrant&) const = default;
};

// The ids of a file: a count past the bound reads only the bound's worth, and
// an empty or over-long id is skipped; a pending grant without a usable id or
// wallet is none.
void ReadGrantedPurchases(SaveReader& reader, std::vector<std::string>& ids,
                          std::optional<PendingGrant>& pending);
void WriteGrantedPurchases(SaveWriter& writer, const std::vector<std::string>& ids,
                           const std::optional<PendingGrant>& pending);

class ShopRealLedger {
  public:
    // Reads ShopReal.sav once per process; later calls do nothing. A grant
    // left pending by a kill counts as paid exactly when the wallet loaded
    // from Data.sav is the one its pay-out made; the file is then rewritten
    // without it. Data.sav must be loaded first.
    static void Load();
    static bool IsGranted(std::string_view transactionId);
    // Adds the id and saves the file; true when the file on the disk holds it.
    // Kept in memory either way, so this process never pays it twice.
    static bool RecordGrant(const std::string& transactionId);
    // Writes the pending grant before its pay-out is saved; false when the
    // file could not be written, and then nothing may be paid.
    static bool BeginGrant(const std::string& transactionId, int32_t walletAfter);

    static inline bool isLoaded = false;
    static inline std::vector<std::string> grantedIds;
    // The grant begun and not yet recorded: empty when none.
    static inline std::string pendingId;
    static inline int32_t pendingWallet = 0;
};

} // namespace aisle
