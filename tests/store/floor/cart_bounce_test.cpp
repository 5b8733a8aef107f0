// The basket's squash and spring when a product lands.
#include "platform/scene.h"
#include "platform/time.h"
#include "store/floor/cart_bounce.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aisle {
namespace {

TEST(CartBounceTest, TheSquashGoesDownFirstStaysWithinItsAmountAndEndsAtRest) {
    constexpr float kLength = 0.35f, kAmount = 0.1f;
    // Squash takes time, length and amount. Both ends of the curve are compared exactly, so rest
    // has to be a true zero and not merely a small value.
    EXPECT_EQ(CartBounce::Squash(0.0f, kLength, kAmount), 0.0f);
    EXPECT_LT(CartBounce::Squash(0.03f, kLength, kAmount), 0.0f) << "squashed down at first";
    float biggest = 0.0f;
    // Samples every millisecond. The largest swing has to land above 0.05 and at or below 0.1, so
    // a curve that is nearly flat fails just as one that overshoots does.
    for (float t = 0.0f; t < kLength; t += 0.001f)
        biggest = std::max(biggest, std::abs(CartBounce::Squash(t, kLength, kAmount)));
    EXPECT_LE(biggest, kAmount);
    EXPECT_GT(biggest, kAmount * 0.5f);
    EXPECT_NEAR(CartBounce::Squash(kLength - 1e-4f, kLength, kAmount), 0.0f, 1e-4f);
    EXPECT_EQ(CartBounce::Squash(kLength, kLength, kAmount), 0.0f);
    EXPECT_EQ(CartBounce::Squash(0.1f, 0.0f, kAmount), 0.0f) << "no length, no wobble";
}

TEST(CartBounceTest, AKickDuringAWobbleStartsItAgain) {
    test::FixtureWorld world;
    GameObject* basket = Scene::Create("Basket");
    auto* bounce = basket->AddComponent<CartBounce>();
    Runtime::Get().Frame(Time::fixedDeltaTime);
    bounce->Kick();
    for (int i = 0; i < 10; ++i)
        Runtime::Get().Frame(Time::fixedDeltaTime);
    // Ten frames of 0.02 s make 0.2 s, counted from the kick.
    EXPECT_NEAR(bounce->timer, 0.2f, 1e-4f);
    bounce->Kick();
    EXPECT_EQ(bounce->timer, 0.0f);
    // Thirty frames are 0.6 s from the second kick, by when the basket has to be back at exactly
    // its full scale.
    for (int i = 0; i < 30; ++i)
        Runtime::Get().Frame(Time::fixedDeltaTime);
    EXPECT_FALSE(bounce->bouncing());
    EXPECT_EQ(basket->transform().localScale(), glm::vec3(1.0f));
}

} // namespace
} // namespace aisle
