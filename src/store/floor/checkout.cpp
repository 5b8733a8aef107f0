#include "store/floor/checkout.h"

namespace aisle {

[[maybe_unused]] static const auto& kCheckoutType = RegisterType<Checkout>();

} // namespace aisle
