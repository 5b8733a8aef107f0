/*
 * Turns a pack tile's click into a store request, raising the purchase cover only once both
 * refusals are past.
 */
#include "ui/purchase_master.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/monetisation.h"
#include "ui/main_ui.h"

namespace aisle {

void PurchaseMaster::BuyInRealShop() {
    MonetisationService& service = Monetisation();
    if (!service.IsPurchasingAvailable()) return;
    // The unsigned cast turns a negative value, say -1, into a huge one, so the single bound check
    // below covers both ends.
    const size_t pack = static_cast<size_t>(purchaseType);
    if (pack >= kPackCount) {
        Debug::LogWarning("PurchaseMaster on " + gameObject().name + ": no pack " +
                          std::to_string(static_cast<int32_t>(purchaseType)));
        return;
    }
    if (IsPresent(Game::mainUI)) Game::mainUI->SetPurchasePanelVisible(true);
    // The answer goes to the shop, the store's one receiver of purchases.
    service.Purchase(ShopReal::purchaseID[pack], {});
}

} // namespace aisle
