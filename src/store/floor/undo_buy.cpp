#include "store/floor/undo_buy.h"

namespace aisle {

// The pop-up arrives with the cart work; until then there is nothing to show or hide.
void UndoBuy::HideUndo() {}
void UndoBuy::ShowUndo() {}

} // namespace aisle
