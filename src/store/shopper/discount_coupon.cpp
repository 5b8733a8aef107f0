#include "store/shopper/discount_coupon.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "store/floor/item.h"
#include "store/shopper/shop_receipt.h"

#include <string>

namespace aisle {

namespace {
// Interface elements are placed by their rectangles, not their transforms:
// an effect made on the canvas is anchored at the canvas's bottom-left corner
// and moved over the centre of `over` in canvas units.
void PlaceOver(GameObject& fx, const RectTransform& over, const Transform& canvas) {
    auto* placed = fx.GetComponent<RectTransform>();
    const auto* canvasRect = canvas.gameObject().GetComponent<RectTransform>();
    if (!placed || !canvasRect) return;
    const Rect screen = canvasRect->ScreenRect();
    const Rect units = canvasRect->rect();
    if (!(units.width > 0.0f) || !(screen.width > 0.0f)) return;
    const float pixelsPerUnit = screen.width / units.width;
    placed->anchorMin = placed->anchorMax = {0.0f, 0.0f};
    placed->anchoredPosition = (over.ScreenRect().center() - screen.min()) / pixelsPerUnit;
}
} // namespace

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
    if (GameObject* fx = Scene::Instantiate(starFX, canvas.get())) {
        fx->transform().SetPosition(transform().position());
        if (const auto* own = gameObject().GetComponent<RectTransform>(); own && canvas)
            PlaceOver(*fx, *own, *canvas);
    }
}

} // namespace aisle
