#pragma once
// How many pieces of a product the shelves still hold: the most a shopping
// list may ask for, so that every list can be completed.
#include <cstdint>
#include <string_view>

namespace aisle {

// Placed, untaken pieces of the product named `itemName` on the shelves of
// the open categories (a locked category's racks place nothing).
int32_t ShelfStock(std::string_view itemName);

} // namespace aisle
