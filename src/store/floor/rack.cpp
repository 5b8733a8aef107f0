/*
 * Stocks a rack once at Start: GenerateItems records its depth, offers the product to the shopping
 * list, draws the discount shelf and fills the shelves. Later lookups, removals and rolls all go
 * through discontShelf, which that fill sets, so on a rack that was never filled they do nothing
 * or return null.
 */
#include "store/floor/rack.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/random.h"
#include "store/floor/category_path.h"
#include "store/floor/level_item.h"
#include "store/floor/shopping_list_hooks.h"

namespace aisle {

void Rack::Start() {
    if (!IsOnOpenPath()) return;
    if (!item) {
        Debug::LogWarning("Rack " + gameObject().Path() + " has no product");
        return;
    }
    GenerateItems();
}

void Rack::GenerateItems() {
    UpdateMaxZ();
    if (!HasShelves()) return;
    OfferToList(item.get());
    // Must come before the loop, where FactorOf and the discontShelf assignment compare each index
    // with discontID.
    DrawDiscountShelf();
    if (!item) return;
    for (size_t i = 0; i < shelves.size(); ++i) {
        if (static_cast<int>(i) == discontID) discontShelf = shelves[i];
        if (ShelfShort* shelf = shelves[i].get())
            shelf->FillShelf(priceTag, FactorOf(i), item.get(), rowCount, lineCount);
    }
}

bool Rack::IsOnOpenPath() const {
    // A store without a path has no locked part.
    const CategoryPath* path = GamePlay::categoryPath.get();
    // With the last open waypoint at x = 10, a rack at 10.9 is stocked and one at 11 is not.
    return !path || transform().position().x < path->GetMaxPosition().x + 1.0f;
}

void Rack::UpdateMaxZ() const {
    const float z = transform().position().z;
    // The value only grows here; RackHolder::Awake sets it back to 0 for each store.
    if (z > GamePlay::maxZ) GamePlay::maxZ = z;
}

bool Rack::HasShelves() const {
    for (const Ref<ShelfShort>& shelf : shelves)
        if (shelf) return true;
    // Offering a product that no shelf shows would ask the player for the impossible.
    Debug::LogWarning("Rack " + gameObject().Path() + " has no shelves");
    return false;
}

void Rack::OfferToList(Item* product) {
    if (!IsPresent(GamePlay::buyList) || !product) return;
    LevelItem entry;
    entry.item = product;
    entry.rack = this;
    CallHook(ShoppingListHooks::Get().addItem, entry);
}

void Rack::DrawDiscountShelf() {
    // Callers check HasShelves first, so there is at least one index to draw from.
    discontID = Random::Range(0, static_cast<int>(shelves.size()));
}

Item* Rack::GetDiscountItemOnShelf() const {
    const ShelfShort* shelf = discontShelf.get();
    return shelf ? shelf->GetDiscontItem() : nullptr;
}

void Rack::DestroyItem(const Item* d_item) {
    if (ShelfShort* shelf = discontShelf.get()) shelf->DestroyItem(d_item);
}

void Rack::RollItems(bool isNext) {
    if (ShelfShort* shelf = discontShelf.get()) shelf->StartItemRoll(isNext);
}

} // namespace aisle
