#pragma once
// Where the floor hands over to the shopper (store/shopper), which sits above
// it (docs/architecture.md): the racks offer their products to the shopping
// list, the cart books and unbooks what it catches, and the landing of the
// last product sends the shopper on. The shopper installs these from its
// registration; a hook nobody installed does nothing. Each hook acts on the
// registry entry named with it and is only called while that entry is
// present, so callers test the entry, then call the hook.
#include <functional>

namespace aisle {

class Item;
struct LevelItem;

struct ShoppingListHooks {
    // BuyList::AddItem on GamePlay::buyList: a rack offers its product.
    std::function<void(const LevelItem& entry)> addItem;
    // BuyList::CompleteTask on GamePlay::buyList: the cart caught a product.
    std::function<void(const Item* item)> completeTask;
    // BuyList::IncompleteTask on GamePlay::buyList: a product was undone.
    std::function<void(const Item* item)> incompleteTask;
    // BuyList::IsAllDone on GamePlay::buyList.
    std::function<bool()> isAllDone;
    // Whether the budget left on GamePlay::buyList reads below 0.00$ (the
    // cart costs more than the budget: the card is declined).
    std::function<bool()> isOverBudget;
    // GamePlay::player walks to the checkout (WAYSTATE::TOCHECKOUTPOINT).
    std::function<void()> goToCheckout;

    static ShoppingListHooks& Get();
};

} // namespace aisle
