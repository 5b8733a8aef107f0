#include "store/floor/shelf_stock.h"

#include "platform/scene.h"
#include "store/floor/item.h"
#include "store/floor/shelf_short.h"

#include <vector>

namespace aisle {

int32_t ShelfStock(std::string_view itemName) {
    // Run once per list row when a list is made, never per frame.
    std::vector<Item*> items;
    Scene::FindObjectsOfType(items);
    int32_t stock = 0;
    for (const Item* item : items)
        if (item->shelf && item->itemName == itemName && !item->isTouched && !item->inCart &&
            item->gameObject().activeInHierarchy())
            ++stock;
    return stock;
}

} // namespace aisle
