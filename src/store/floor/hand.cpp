#include "store/floor/hand.h"

namespace aisle {

[[maybe_unused]] static const auto& kHandType = RegisterType<Hand>();

// The push motion is built with the product-taking work; until then a roll
// swipe leaves the hand at rest.
void Hand::StartAnimationRoll(const glm::vec3& /*point*/) {}

} // namespace aisle
