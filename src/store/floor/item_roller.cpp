#include "store/floor/item_roller.h"

namespace aisle {

// The single roll is built with the product-taking work; until then a rolled
// line stays where it is.
void ItemRoller::StartRollingSingle(std::vector<Ref<Item>>& /*rollItems*/, ShelfShort& /*shelf*/,
                                    bool /*isNext*/) {}

} // namespace aisle
