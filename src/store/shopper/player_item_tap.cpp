// The tap on a product in front of a rack.
#include "store/shopper/player.h"

namespace aisle {

// Taking a product (the ray from the camera, the checks, the hand-off to the
// cart and the undo offer) is built with the product-taking work; until then
// a tap in a line takes nothing.
void Player::CheckItemTap() {}

} // namespace aisle
