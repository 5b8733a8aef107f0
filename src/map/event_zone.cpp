/*
 * Deactivates its own object on any trigger contact.
 */
#include "map/event_zone.h"

#include "platform/object.h"

namespace aisle {

void EventZone::OnTriggerEnter(Collider& /*other*/) {
    // Nothing in this class reactivates it.
    gameObject().SetActive(false);
}

} // namespace aisle
