/*
 * Recognises the avatar by a PlayerAvatar component on the collider's object.
 */
#include "map/avatar_contact.h"

#include "map/player_avatar.h"
#include "platform/physics.h"

namespace aisle {

bool CarriesAvatar(const Collider& other) {
    return other.gameObject().GetComponent<PlayerAvatar>() != nullptr;
}

} // namespace aisle
