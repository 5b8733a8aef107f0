#include "store/floor/cashier.h"

namespace aisle {

[[maybe_unused]] static const auto& kCashierType = RegisterType<Cashier>();

// The "Siting" animation arrives with the checkout work; the cashier does not
// register itself yet, so the shopper never reaches this.
void Cashier::StartPlay() {}

} // namespace aisle
