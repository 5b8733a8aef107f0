#pragma once
// EasterEggs: the hidden special products of the store racks. Declared here
// with the list of found eggs, which lives in EasterEggs.sav; the easter egg
// work completes the class in place.
#include "platform/component.h"

#include <string>
#include <vector>

namespace aisle {

class Item;

class EasterEggs : public Component {
public:
    // The product names of the eggs found, in the order found; duplicates are kept.
    static inline std::vector<std::string> unlockedEggs;

    // Whether an egg of this product's name has been found (exact name); rack
    // filling leaves found eggs out.
    static bool IsFoundedEgg(const Item& m_item);
};

} // namespace aisle
