#include "wardrobe/easter_eggs.h"

#include "store/floor/item.h"

#include <algorithm>

namespace aisle {

bool EasterEggs::IsFoundedEgg(const Item& m_item) {
    return std::find(unlockedEggs.begin(), unlockedEggs.end(), m_item.itemName) != unlockedEggs.end();
}

} // namespace aisle
