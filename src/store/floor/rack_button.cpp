/*
 * Passes a click on to the bound rack as one forward roll.
 */
#include "store/floor/rack_button.h"

#include "platform/log.h"

namespace aisle {

void RackButton::ActiveButton() {
    if (Rack* target = rack.get())
        target->RollItems(true);
    else
        Debug::LogWarning("RackButton " + gameObject().Path() + " has no rack");
}

} // namespace aisle
