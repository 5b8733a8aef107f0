#include "store/shopper/discount_coupon.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "store/floor/item.h"
#include "store/shopper/shop_receipt.h"

#include <string>

namespace aisle {

void DiscountCoupon::SetDiscount(Item* n_item, int32_t value) {
    if (!n_item) {
        Debug::Log("Null discount item!");
        return;
    }
    discountItem = n_item;
    discountValue = value;
    if (itemNameText) itemNameText->text = n_item->itemName;
    if (discountText) discountText->text = "-" + std::to_string(value) + "%";
}

void DiscountCoupon::ActiveCoupon() {
    if (IsPresent(GamePlay::shopReceipt))
        GamePlay::shopReceipt->ActiveDiscount(discountItem.get(), discountValue);
    if (starFX.empty()) return;
    if (GameObject* fx = Scene::Instantiate(starFX, canvas.get()))
        fx->transform().SetPosition(transform().position());
}

} // namespace aisle
