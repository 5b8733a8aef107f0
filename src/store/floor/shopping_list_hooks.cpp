#include "store/floor/shopping_list_hooks.h"

namespace aisle {

// A function-local static, so the shopper may install the hooks whatever the
// order of initialisation.
ShoppingListHooks& ShoppingListHooks::Get() {
    static ShoppingListHooks hooks;
    return hooks;
}

} // namespace aisle
