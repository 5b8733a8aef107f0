// The coins' way from the money left to the wallet.
#include "store/shopper/payout_juice.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

TEST(PayoutJuiceTest, ACoinLeavesAndArrivesExactlyAndBulgesUpHalfway) {
    const glm::vec2 from{0.0f, 440.0f}, to{-330.0f, 865.0f};
    EXPECT_EQ(PayoutJuice::CoinAt(from, to, 0.0f), from);
    const glm::vec2 end = PayoutJuice::CoinAt(from, to, 1.0f);
    EXPECT_NEAR(end.x, to.x, 1e-3f);
    EXPECT_NEAR(end.y, to.y, 1e-3f);
    const glm::vec2 half = PayoutJuice::CoinAt(from, to, 0.5f);
    EXPECT_NEAR(half.x, (from.x + to.x) / 2, 1e-3f);
    EXPECT_NEAR(half.y, (from.y + to.y) / 2 + PayoutJuice::kArcHeight, 1e-3f);
    // Eased: slow to leave, slow to arrive.
    const float early = glm::distance(PayoutJuice::CoinAt(from, to, 0.1f), from);
    const float middle =
        glm::distance(PayoutJuice::CoinAt(from, to, 0.55f), PayoutJuice::CoinAt(from, to, 0.45f));
    EXPECT_LT(early, middle);
    EXPECT_EQ(PayoutJuice::CoinAt(from, to, 1.5f), PayoutJuice::CoinAt(from, to, 1.0f)) << "clamped";
}

} // namespace
} // namespace aisle
