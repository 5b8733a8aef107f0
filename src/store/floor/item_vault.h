#pragma once
// The shopping cart. Only the entry the shopper calls at the cash box is
// declared here; catching, packing and the cart's contents come with the cart work.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class ItemVault : public Component {
  public:
    static constexpr std::string_view kTypeName = "ItemVault";
    template <class F> static void Reflect(F&) {}

    // Hands one product from the cart to the checkout's belt.
    void SetItemToCheckout();
};

} // namespace aisle
