#pragma once
// ShopReal: the real-money shop's receiver of the store's purchase callbacks.
// It sells seven consumable packs, five of money and two of loot boxes, each
// under the application's identifier followed by the pack's suffix. A
// completed purchase is paid once per transaction: the pay-out and the
// wallet are saved, the transaction is recorded in ShopReal.sav, and only
// then is the store told that the purchase is finished; a delivery of a
// transaction already recorded pays nothing. It lives on the world map and
// survives later scene loads; a second one from a later map load removes
// itself.
//
// Scene data: { "type": "ShopReal" }
#include "platform/monetisation.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

enum class PURCASETYPE : int32_t {
    MONEYPACK1 = 0,
    MONEYPACK2 = 1,
    MONEYPACK3 = 2,
    MONEYPACK4 = 3,
    MONEYPACK5 = 4,
    LOOTPACK = 5,
    SUPERPACK = 6,
    LAST = 7, // bound only
};

template <> struct EnumNames<PURCASETYPE> {
    static constexpr std::array<std::string_view, 8> names{"MONEYPACK1", "MONEYPACK2", "MONEYPACK3",
                                                           "MONEYPACK4", "MONEYPACK5", "LOOTPACK",
                                                           "SUPERPACK",  "LAST"};
};

inline constexpr size_t kPackCount = static_cast<size_t>(PURCASETYPE::LAST);

// What one pack is and pays.
struct PackContent {
    std::string_view suffix;
    int32_t money = 0;
    int32_t massBoxes = 0;
    int32_t brandBoxes = 0;
    int32_t limitedBoxes = 0;
};

inline constexpr std::array<PackContent, kPackCount> kPacks{{
    {".moneypack1", 300},
    {".moneypack2", 1000},
    {".moneypack3", 1700},
    {".moneypack4", 2500},
    {".moneypack5", 3500},
    {".lootpack", 700, 3, 0, 0},
    {".superlootpack", 2500, 0, 4, 4},
}};

struct PendingGrant;

class ShopReal : public Component {
  public:
    static constexpr std::string_view kTypeName = "ShopReal";
    template <class F> static void Reflect(F&) {}

    // The application's identifier in the stores; each product identifier is
    // it followed by a pack's suffix. `--app-id` sets it.
    static inline std::string applicationId = "town.aisle.game";
    // The store reported that purchasing is ready.
    static inline bool isAvailable = false;
    // Each pack's product identifier, in PURCASETYPE order, filled when the
    // shop is made (before the store's first delivery) and again at Start.
    static inline std::array<std::string, kPackCount> purchaseID{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The store's callbacks.
    void OnInitialized(bool success);
    void OnPurchaseResult(const PurchaseResult& result);

    // The pack a product identifier names, if any.
    static std::optional<PURCASETYPE> PackOf(std::string_view productId);
    static std::string ProductIdOf(PURCASETYPE pack);

  private:
    static void FillPurchaseIds();
    void OnPurchaseComplete(const PurchaseResult& result);
    static void PayOut(PURCASETYPE pack);
    // What paying `pack` now makes of the wallet and the boxes.
    static PendingGrant GrantOf(const std::string& transactionId, PURCASETYPE pack);
};

} // namespace aisle
