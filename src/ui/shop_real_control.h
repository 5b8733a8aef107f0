#pragma once
// ShopRealControl: the real-money shop's page. It hides its cover when
// created and, for the cohort that sees the free pack first, puts the pack
// tiles into the order of `layoutSibling`; otherwise they keep the scene's
// order.
//
// Scene data, e.g.
//   { "type": "ShopRealControl", "shopRealButton": "shopRealButton", "frontGround": "shopRealCover",
//     "layoutSibling": ["packLoot", "packMoney1", ...] }
#include "platform/reflect.h"

#include <string_view>
#include <vector>

namespace aisle {

class ShopRealControl : public Component {
  public:
    static constexpr std::string_view kTypeName = "ShopRealControl";
    template <class F> static void Reflect(F& f) {
        f.data("shopRealButton", &ShopRealControl::shopRealButton)
            .data("frontGround", &ShopRealControl::frontGround)
            .data("layoutSibling", &ShopRealControl::layoutSibling)
            .method("HideShopUI", &ShopRealControl::HideShopUI);
    }

    // The free pack is placed first among the shop's packs (set by the cohort).
    static inline bool isFreeFirstSibling = false;

    void Awake() override;
    // Hides the button that opens the shop.
    void HideShopUI();

    Ref<GameObject> shopRealButton;
    Ref<GameObject> frontGround;
    std::vector<Ref<Transform>> layoutSibling;
};

} // namespace aisle
