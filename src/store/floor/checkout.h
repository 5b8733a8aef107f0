#pragma once
// A checkout belt beside a cash box: the cart's products are laid on it one by
// one and ride its waypoints to the end, where each vanishes. Two quick taps
// while it carries products switch it to fast mode for the rest of the run;
// the removal that leaves it empty opens the store's receipt menu, unless the
// cart cost more than the budget: then the card is declined and the scene's
// `onPaymentDeclined` bindings run instead (the terminal and the fail menu).
#include "platform/reflect.h"
#include "platform/ui/button.h"

#include <string_view>
#include <vector>

namespace aisle {

class Item;

// A product on the belt and the index of the waypoint it is heading for.
struct ItemCheckout {
    template <class F> static void Reflect(F& f) {
        f.data("item", &ItemCheckout::item).data("stateID", &ItemCheckout::stateID);
    }
    Ref<Item> item;
    int stateID = 0;
};

class Checkout : public Component {
  public:
    static constexpr std::string_view kTypeName = "Checkout";
    template <class F> static void Reflect(F& f) {
        f.data("itemFinishFX", &Checkout::itemFinishFX)
            .data("points", &Checkout::points)
            .data("onPaymentDeclined", &Checkout::onPaymentDeclined)
            .state("itemCheckout", &Checkout::itemCheckout)
            .state("isFastCheckout", &Checkout::isFastCheckout)
            .state("tapCount", &Checkout::tapCount)
            .state("timer", &Checkout::timer);
    }

    // Lays a product on the belt, upright, heading for the first waypoint.
    void AddItemToCheckout(Item& m_item);

    // The shopper reads this to hand over one product per fixed step.
    bool IsFastCheckout() const { return isFastCheckout; }

    void Start() override;
    void FixedUpdate() override;

    // ---- scene data ----
    Template itemFinishFX;              // played where a product leaves the belt
    std::vector<Ref<Transform>> points; // the belt's path; products leave at the last
    // Run when the cart has been rung up over the budget, in place of the receipt.
    ButtonClickedEvent onPaymentDeclined;

    // ---- working state ----
    std::vector<ItemCheckout> itemCheckout; // in the order they were laid down
    bool isFastCheckout = false;
    int tapCount = 0;
    float timer = 1.0f;

  private:
    int lastTapFrame = -1;

    void MoveItems(float step);
    void CountTaps(float step);
    void FinishItem(Item& m_item);
    void Pay();
};

} // namespace aisle
