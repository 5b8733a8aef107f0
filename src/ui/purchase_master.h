#pragma once
// PurchaseMaster: a pack tile's buy button. With purchases enabled by the
// store it raises the map's purchase cover and asks the store for the pack;
// the answer reaches ShopReal.
//
// Scene data: { "type": "PurchaseMaster", "purchaseType": "LOOTPACK" }, the
// button's click bound to "BuyInRealShop".
#include "platform/reflect.h"
#include "ui/shop_real.h"

#include <string_view>

namespace aisle {

class PurchaseMaster : public Component {
  public:
    static constexpr std::string_view kTypeName = "PurchaseMaster";
    template <class F> static void Reflect(F& f) {
        f.data("purchaseType", &PurchaseMaster::purchaseType)
            .method("BuyInRealShop", &PurchaseMaster::BuyInRealShop);
    }

    void BuyInRealShop();

    PURCASETYPE purchaseType = PURCASETYPE::MONEYPACK1;
};

} // namespace aisle
