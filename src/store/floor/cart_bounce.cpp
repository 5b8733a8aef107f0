#include "store/floor/cart_bounce.h"

#include "platform/object.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aisle {

float CartBounce::Squash(float t, float length, float amount) {
    if (length <= 0.0f || t >= length || t < 0.0f) return 0.0f;
    const float p = t / length;
    // Two and a half swings under a fading envelope; sin(2.5 * 2pi * p) is 0
    // at p = 0 and the envelope (1 - p)^2 brings it to rest at p = 1.
    return -amount * std::sin(5.0f * std::numbers::pi_v<float> * p) * (1.0f - p) * (1.0f - p);
}

void CartBounce::Start() {
    baseScale = transform().localScale();
    started_ = true;
}

void CartBounce::Kick() {
    if (!started_) Start();
    timer = 0.0f;
}

void CartBounce::FixedUpdate() {
    if (!bouncing()) return;
    timer += Time::fixedDeltaTime;
    const float s = Squash(timer, duration, amount);
    // Squashed down, it spreads out: the volume looks kept.
    transform().SetLocalScale(baseScale * glm::vec3(1.0f - 0.5f * s, 1.0f + s, 1.0f - 0.5f * s));
    if (!bouncing()) transform().SetLocalScale(baseScale);
}

} // namespace aisle
