#pragma once
// Runs one of the store menu controller's operations by the name it lists in
// its method table (the table the scene's buttons use). The floor's
// components reach the menu this way so they need no more of it than its
// name: with no menu in the scene the call does nothing; a menu that does not
// offer the operation is logged.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

// `argument` is handed over as a button would hand it (an enumeration by name).
void CallStoreMenu(std::string_view method, const Json& argument = Json());

} // namespace aisle
