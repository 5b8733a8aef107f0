#pragma once
// A checkout belt beside a cash box. Only what the shopper reads is declared
// here; the belt, its taps and its registration come with the checkout work.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Checkout : public Component {
  public:
    static constexpr std::string_view kTypeName = "Checkout";
    template <class F> static void Reflect(F& f) { f.state("isFastCheckout", &Checkout::isFastCheckout); }

    // Two quick taps on the belt switch it to one product per fixed step.
    bool IsFastCheckout() const { return isFastCheckout; }

    bool isFastCheckout = false;
};

} // namespace aisle
