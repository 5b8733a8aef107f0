#include "store/floor/item_vault.h"

namespace aisle {

[[maybe_unused]] static const auto& kItemVaultType = RegisterType<ItemVault>();

// The hand-off to the belt arrives with the cart work; the cart does not
// register itself yet, so the shopper never reaches this.
void ItemVault::SetItemToCheckout() {}

} // namespace aisle
