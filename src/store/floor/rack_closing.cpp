#include "store/floor/rack_closing.h"

#include "core/easter_eggs_file.h"
#include "core/game_play.h"
#include "platform/log.h"

namespace aisle {

void RackClosing::Start() {
    if (!IsOnOpenPath()) return;
    if (items.empty()) {
        Debug::LogWarning("RackClosing " + gameObject().Path() + " has no products");
        return;
    }
    GenerateItems();
}

void RackClosing::GenerateItems() {
    UpdateMaxZ();
    if (!HasShelves()) return;
    // Only the first product that is for sale is offered; the others are there to be found.
    for (const Ref<Item>& entry : items) {
        if (entry && !entry->isEasterEgg) {
            OfferToList(entry.get());
            break;
        }
    }
    DrawDiscountShelf();
    std::vector<Ref<Item>> line;
    BuildLine(line);
    // The line is the rack's content: it is placed whether or not the
    // inherited `item` is set, so the offered product is always on a shelf.
    for (size_t i = 0; i < shelves.size(); ++i) {
        if (static_cast<int>(i) == discontID) discontShelf = shelves[i];
        if (ShelfShort* shelf = shelves[i].get()) shelf->FillShelfArray(priceTag, FactorOf(i), line, true);
    }
}

void RackClosing::BuildLine(std::vector<Ref<Item>>& line) const {
    line.clear();
    for (const Ref<Item>& entry : items) {
        if (!entry) {
            Debug::LogWarning("RackClosing " + gameObject().Path() + " names a missing product");
            continue;
        }
        // Eggs appear from level 2 on, each until it is found.
        if (entry->isEasterEgg && (GamePlay::level < 2 || EasterEggsSave::IsFound(entry->itemName))) continue;
        line.push_back(entry);
    }
}

} // namespace aisle
