#pragma once
// ShopRealControl: the real-money shop. Declared here with the switch the
// cohort configuration sets; the real-money shop work completes the class in
// place.
#include "platform/component.h"

namespace aisle {

class ShopRealControl : public Component {
  public:
    // The free pack is placed first among the shop's packs.
    static inline bool isFreeFirstSibling = false;
};

} // namespace aisle
