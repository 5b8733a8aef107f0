#pragma once
// One product the store offers: the catalogue product and the rack that
// holds it. The racks hand these to the shopping list as they fill, and every
// list row keeps the one it was made from.
#include "platform/reflect.h"
#include "store/floor/item.h"
#include "store/floor/rack.h"

namespace aisle {

struct LevelItem {
    template <class F> static void Reflect(F& f) {
        f.data("item", &LevelItem::item).data("rack", &LevelItem::rack);
    }

    Ref<Item> item; // a catalogue product (a template, not a placed clone)
    Ref<Rack> rack; // none for the tasks of a manual list
};

} // namespace aisle
