#pragma once
// The cart's basket squashes and springs back when a product lands in it: a
// short damped wobble of its scale around the scale it has in the scene. Only
// the look moves: the basket's mesh is a child of the cart, the products and
// the cart's box are not under it.
//
// Scene data, on the basket's mesh: { "type": "CartBounce" }; the cart names
// it: { "type": "ItemVault", "bounce": "<basket>" }
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class CartBounce : public Component {
  public:
    static constexpr std::string_view kTypeName = "CartBounce";
    template <class F> static void Reflect(F& f) {
        f.data("amount", &CartBounce::amount)
            .data("duration", &CartBounce::duration)
            .state("timer", &CartBounce::timer)
            .state("baseScale", &CartBounce::baseScale);
    }

    // How far the basket squashes at first (a fraction of its height), and
    // how long the wobble lasts.
    float amount = 0.08f;
    float duration = 0.35f;

    void Start() override;
    void FixedUpdate() override;
    // A product landed: the wobble starts again from its strongest.
    void Kick();
    bool bouncing() const { return timer < duration; }

    // The squash at `t` seconds into a wobble of `length` seconds: down first,
    // springing past its rest twice and settling to exactly 0 at the end.
    static float Squash(float t, float length, float amount);

    float timer = 1e9f; // since the last landing
    glm::vec3 baseScale{1.0f};

  private:
    bool started_ = false;
};

} // namespace aisle
