#pragma once
// A rack of shelves holding one product. When the scene starts a rack that
// lies along the open part of the aisle fills every shelf with a grid of its
// product, offers the product to the shopping list and picks one shelf as the
// discount shelf (0.75 of the price, rollable).
//
// A rack is usually a template that holds its shelves, set up once:
//   { "name": "RackLow", "components": [ { "type": "Rack", "shelves": ["s0", "s1"],
//       "priceTag": "PriceTag", "rowCount": 4, "lineCount": 2 } ],
//     "children": [ { "id": "s0", "position": [0, 0.4, 0], "components": [
//       { "type": "BoxCollider", "size": [0.5, 0.05, 2] }, { "type": "ShelfShort" } ] }, ... ] }
// and the store places it and names the catalogue product it holds:
//   { "template": "RackLow", "position": [3, 0, 4], "components": [ { "type": "Rack", "item": "milk" } ] }
#include "platform/reflect.h"
#include "store/floor/item.h"
#include "store/floor/shelf_short.h"

#include <string_view>
#include <vector>

namespace aisle {

class Rack : public Component {
  public:
    static constexpr std::string_view kTypeName = "Rack";
    template <class F> static void Reflect(F& f) {
        f.data("shelves", &Rack::shelves)
            .data("item", &Rack::item)
            .data("priceTag", &Rack::priceTag)
            .data("rowCount", &Rack::rowCount)
            .data("lineCount", &Rack::lineCount)
            .state("discontID", &Rack::discontID)
            .state("discontShelf", &Rack::discontShelf);
    }

    static constexpr float kDiscount = 0.75f;

    // Fills the shelves if the rack stands before the end of the open aisle.
    void Start() override;
    // Offers the product to the list, draws the discount shelf and fills the shelves.
    virtual void GenerateItems();

    // The cheapest product still on the discount shelf, or null.
    Item* GetDiscountItemOnShelf() const;
    ShelfShort* GetDiscountShelf() const { return discontShelf.get(); }
    // Removes a product (not in the cart) from the discount shelf and destroys it.
    void DestroyItem(const Item* d_item);
    // Rolls the discount shelf's line one step; only that shelf ever rolls.
    void RollItems(bool isNext);

    // ---- scene data ----
    std::vector<Ref<ShelfShort>> shelves;
    Ref<Item> item;    // a catalogue product
    Template priceTag; // cloned in front of every row
    int rowCount = 1;
    int lineCount = 1;

    // ---- working state ----
    int discontID = 0;

  protected:
    // Whether the rack lies along the open aisle: x before the last open waypoint's x + 1.
    bool IsOnOpenPath() const;
    // Keeps GamePlay::maxZ at the deepest rack.
    void UpdateMaxZ() const;
    // Whether any shelf is present; logs the rack when none is.
    bool HasShelves() const;
    // Hands a product to the shopping list's offer, with this rack as its place.
    void OfferToList(Item* product);
    // Draws `discontID`, the index of the discount shelf.
    void DrawDiscountShelf();
    // The price factor of a shelf: 0.75 on the discount shelf, 1 elsewhere.
    float FactorOf(size_t shelfIndex) const {
        return static_cast<int>(shelfIndex) == discontID ? kDiscount : 1.0f;
    }

    Ref<ShelfShort> discontShelf;
};

} // namespace aisle
