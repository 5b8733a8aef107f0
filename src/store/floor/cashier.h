#pragma once
// The cashier at the checkout. Only the entry the shopper calls is declared
// here; its animations come with the checkout work.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Cashier : public Component {
  public:
    static constexpr std::string_view kTypeName = "Cashier";
    template <class F> static void Reflect(F&) {}

    // Starts the cashier's work animation when the shopper begins unloading.
    void StartPlay();
};

} // namespace aisle
