#pragma once
// One product object. Product templates are authored once per product and
// collected in the store's catalogue: an inactive scene object whose children
// are the products, e.g.
//
//   { "id": "catalog", "name": "Catalog", "active": false, "children": [
//       { "id": "milk", "template": "Milk" },
//       { "id": "cola", "template": "Bottle", "components": [
//           { "type": "Item", "itemName": "Cola", "itemGroup": "ALCOHOL", "price": 1.29, "isBig": true } ] }
//           ] }
//
// Racks, messages and list tasks name these entries by id ("milk"), so a
// Ref<Item> to a catalogue entry is a product template: its fields are the
// list data (name, list price, priority, icon) and the shelves clone it. The
// catalogue must stay inactive: a product that starts applies its placement
// corrections to itself, and clones would then inherit them twice.
#include "platform/reflect.h"
#include "store/floor/item_group.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace aisle {

class ShelfShort;

class Item : public Component {
  public:
    static constexpr std::string_view kTypeName = "Item";
    template <class F> static void Reflect(F& f) {
        f.data("itemGroup", &Item::itemGroup)
            .data("itemName", &Item::itemName)
            .data("isBig", &Item::isBig)
            .data("priority", &Item::priority)
            .data("rotate", &Item::rotate)
            .data("positionOffset", &Item::positionOffset)
            .data("scale", &Item::scale)
            .data("price", &Item::price)
            .data("itemIcon", &Item::itemIcon)
            .data("itemPack", &Item::itemPack)
            .data("isEasterEgg", &Item::isEasterEgg)
            .state("inCart", &Item::inCart)
            .state("isTouched", &Item::isTouched)
            .state("isOnDiscount", &Item::isOnDiscount)
            .state("basePosition", &Item::basePosition)
            .state("baseRotation", &Item::baseRotation)
            .state("isPacked", &Item::isPacked)
            .state("packObject", &Item::packObject)
            .state("shelf", &Item::shelf)
            .state("basePositionOffset", &Item::basePositionOffset);
    }

    // Sets the shelf price (never below 0; an easter egg is always free) and
    // shows it on a price tag the product carries among its children, if any.
    // `discount` is accepted for the callers' symmetry and changes nothing.
    void SetPrice(float n_price, float discount);

    ITEMGROUP group() const { return itemGroup; }

    // Applies the placement corrections and takes the resting pose.
    void Start() override;

    // ---- scene data ----
    std::string itemName;
    bool isBig = false;
    // Left out of the shopping list's offer while above the player's level.
    int priority = 1;
    // Placement corrections, applied once when the product starts.
    glm::vec3 rotate{0.0f}; // Euler degrees about the product's own axes
    glm::vec3 positionOffset{0.0f};
    float scale = 1.0f;
    // On a template the list price; on a placed product the shelf price.
    float price = 1.99f;
    std::string itemIcon; // the list row's icon, by sprite name
    Template itemPack;    // packed form shown in the cart
    bool isEasterEgg = false;

    // ---- working state, written by the floor's other parts ----
    bool inCart = false;
    bool isTouched = false;
    bool isOnDiscount = false;
    // The resting pose on the shelf, taken after the corrections.
    glm::vec3 basePosition{0.0f};
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isPacked = false;
    Ref<GameObject> packObject;
    Ref<ShelfShort> shelf;
    glm::vec3 basePositionOffset{0.0f};

  private:
    ITEMGROUP itemGroup = ITEMGROUP::BREAKFAST;
};

} // namespace aisle
