#pragma once
// The first-person hand that reaches for a product or pushes a rack's line.
// Only the entry the shopper calls on a roll swipe is declared here; the hand's
// poses, phases and animation states come with the product-taking work.
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Hand : public Component {
  public:
    static constexpr std::string_view kTypeName = "Hand";
    template <class F> static void Reflect(F&) {}

    // Push towards a world point (the roll of a line), with the ray's hit point.
    void StartAnimationRoll(const glm::vec3& point);
};

} // namespace aisle
