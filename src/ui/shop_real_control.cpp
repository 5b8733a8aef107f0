/*
 * Registers the page in GamePlay::shopRealControl, then hides the cover and optionally reorders
 * the tiles.
 */
#include "ui/shop_real_control.h"

#include "core/game_play.h"
#include "platform/object.h"

namespace aisle {

void ShopRealControl::Awake() {
    GamePlay::shopRealControl = Ref<ShopRealControl>(this);
    if (GameObject* cover = frontGround.get()) cover->SetActive(false);
    if (!isFreeFirstSibling) return;
    // Ascending, so placing a later tile does not shift those already placed.
    for (size_t i = 0; i < layoutSibling.size(); ++i)
        if (Transform* tile = layoutSibling[i].get()) tile->SetSiblingIndex(static_cast<int>(i));
}

void ShopRealControl::HideShopUI() {
    if (GameObject* button = shopRealButton.get()) button->SetActive(false);
}

} // namespace aisle
