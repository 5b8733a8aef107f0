#include "store/floor/item_catcher.h"

#include "store/floor/item.h"
#include "store/floor/item_vault.h"

namespace aisle {

void ItemCatcher::OnTriggerEnter(Collider& other) {
    Item* item = other.gameObject().GetComponent<Item>();
    if (!item || !vault) return;
    // A product already in the cart or on its way there was booked once: a
    // landed product whose collider comes back on inside the volume must not
    // be counted again.
    if (item->inCart || vault->IsItemMoving(*item)) return;
    vault->AddItem(*item);
}

} // namespace aisle
