#pragma once
// Moves the products of a shelf line when it is rolled. Only the entry the
// shelves call is declared here; the roll motions and the cursor stepping come
// with the product-taking work, as does the roller's registration in GamePlay.
#include "platform/reflect.h"
#include "store/floor/item.h"

#include <string_view>
#include <vector>

namespace aisle {

class ShelfShort;

class ItemRoller : public Component {
  public:
    static constexpr std::string_view kTypeName = "ItemRoller";
    template <class F> static void Reflect(F&) {}

    // Rolls `shelf`'s line `rollItems` by one product, forward when `isNext`.
    void StartRollingSingle(std::vector<Ref<Item>>& rollItems, ShelfShort& shelf, bool isNext);
};

} // namespace aisle
