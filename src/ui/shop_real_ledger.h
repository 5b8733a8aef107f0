#pragma once
// The real-money purchases the game has paid, by the store's transaction id,
// kept in ShopReal.sav. A store may deliver one purchase several times (again
// after a restart while it was unfinished, again on a restore); the shop pays
// a transaction only when it is not in here, and it tells the store the
// purchase is finished only once it is recorded here on the disk.
//
// A pay-out is begun in the file before it is saved, so that a start after a
// kill can tell from the other files what the disk holds: the pending grant
// names the transaction, the wallet the pay-out makes and, for a pack of
// boxes, the unopened boxes it makes and how many it adds. The save writes
// Data.sav before LootBoxes.sav, so a kill can leave the wallet paid and the
// boxes not: the grant counts as paid when either file holds the pay-out, and
// the file that missed it is brought up to it before the grant is recorded.
//
// ShopReal.sav, in the line-based save format:
//   line 1   version (3; version 1 files end after the ids, version 2 after
//            the pending grant's wallet)
//   line 2   N, the number of ids
//   then     N lines, one transaction id each, oldest first
//   then     the pending grant's transaction id, empty when none
//   then     the wallet its pay-out makes
//   then     K, the number of rarities (4), and K lines: the unopened boxes
//            of each rarity once the pay-out is added, MASS first
//   then     K lines: the boxes of each rarity the pay-out adds
#include "wardrobe/loot_box_file.h"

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
    int32_t walletAfter = 0;    // the wallet once the pay-out is added
    LootBoxCounts boxesAfter{}; // the unopened boxes once the pay-out is added
    LootBoxCounts boxesAdded{}; // all 0 for a pack of money only
    bool operator==(const PendingGrant&) const = default;
    bool HasBoxes() const;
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
    // from Data.sav or the boxes loaded from LootBoxes.sav are the ones its
    // pay-out made; the other file is then given the pay-out too, and once it
    // is saved the ledger is rewritten without the pending grant. Data.sav
    // and LootBoxes.sav must be loaded first.
    static void Load();
    static bool IsGranted(std::string_view transactionId);
    // Adds the id and saves the file; true when the file on the disk holds it.
    // Kept in memory either way, so this process never pays it twice.
    static bool RecordGrant(const std::string& transactionId);
    // Writes the pending grant before its pay-out is saved; false when the
    // file could not be written, and then nothing may be paid.
    static bool BeginGrant(const PendingGrant& grant);

    static inline bool isLoaded = false;
    static inline std::vector<std::string> grantedIds;
    // The grant begun and not yet recorded: empty when none.
    static inline std::string pendingId;
    static inline int32_t pendingWallet = 0;

  private:
    // Brings the wallet and the boxes to the pay-out of a grant found paid;
    // true when every file that needed it was saved.
    static bool CompletePayOut(const PendingGrant& grant);
};

} // namespace aisle
