#pragma once

namespace aisle {

// The shopper's component types, static holders and hooks; RegisterGame calls
// it after the store floor's.
void RegisterStoreShopperTypes();

} // namespace aisle
