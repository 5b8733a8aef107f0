#pragma once
// One coupon button of the receipt's discount panel: a percentage off one
// product of the list. Pressing it hands the coupon to the receipt, which
// takes one coupon per run, and plays a burst of stars where it sits.
#include "platform/reflect.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string_view>

namespace aisle {

class Item;

class DiscountCoupon : public Component {
  public:
    static constexpr std::string_view kTypeName = "DiscountCoupon";
    template <class F> static void Reflect(F& f) {
        f.data("discountText", &DiscountCoupon::discountText)
            .data("itemNameText", &DiscountCoupon::itemNameText)
            .data("starFX", &DiscountCoupon::starFX)
            .data("canvas", &DiscountCoupon::canvas)
            .state("discountItem", &DiscountCoupon::discountItem)
            .state("discountValue", &DiscountCoupon::discountValue)
            .method("ActiveCoupon", &DiscountCoupon::ActiveCoupon);
    }

    // Offers `value` percent off `n_item` (a list row's product template). A
    // missing product is logged and leaves the coupon as it was.
    void SetDiscount(Item* n_item, int32_t value);
    // The coupon's button.
    void ActiveCoupon();

    // ---- scene data ----
    Ref<Text> discountText; // "-25%"
    Ref<Text> itemNameText;
    Template starFX;
    Ref<Transform> canvas; // the stars are made under it

    // ---- working state ----
    Ref<Item> discountItem;
    int32_t discountValue = 0; // percent
};

} // namespace aisle
