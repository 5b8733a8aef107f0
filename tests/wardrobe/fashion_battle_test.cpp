// The numbers of a fashion battle: the rival's ladder and its climb of 100
// per battle won, the tie that goes to the player, the battle panel's waits,
// and the countdown's text forms.
#include "platform/random.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/fashion_battle.h"

#include <gtest/gtest.h>

#include <set>

namespace aisle {
namespace {

constexpr std::array<int32_t, FashionBattle::kLadderRungs> kLadder{20, 100, 210, 320};

TEST(FashionBattleTest, TheFirstFourRivalsClimbTheLadderAndTiesGoToThePlayer) {
    struct Case {
        int32_t count, player, rival;
    } cases[] = {{0, 40, 20}, {1, 40, 100}, {2, 40, 210},  {3, 400, 320},
                 {0, 20, 15}, {1, 100, 95}, {2, 210, 205}, {3, 320, 315}};
    for (const Case& c : cases)
        EXPECT_EQ(FashionBattle::RivalScore(c.count, c.player, kLadder), c.rival)
            << "battle " << c.count << " against " << c.player;
}

TEST(FashionBattleTest, LaterRivalsScoreAHundredPerBattleWonWithinTheirSpread) {
    std::set<int32_t> seen;
    Random::InitState(7);
    for (int i = 0; i < 400; ++i)
        seen.insert(FashionBattle::RivalScore(4, 0, kLadder));
    EXPECT_EQ(seen, (std::set<int32_t>{390, 395, 400, 405, 410, 415, 420}));
    // The most a file lets the count be stays a whole number of the game's range.
    const int32_t top = FashionBattle::RivalScore(BattlePanel::kMaxBattleCount, 0, kLadder);
    EXPECT_GE(top, 100 * BattlePanel::kMaxBattleCount - 10);
}

TEST(FashionBattleTest, ATieBeyondTheLadderStillGoesToThePlayer) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Random::InitState(seed);
        EXPECT_NE(FashionBattle::RivalScore(5, 500, kLadder), 500);
    }
}

TEST(BattlePanelTest, TheWaitGrowsWithTheBattlesWonAndStopsAtAnHour) {
    BattlePanel panel;
    const int32_t expected[] = {1, 5, 10, 15, 30, 60, 60, 60};
    for (int32_t count = 0; count < 8; ++count)
        EXPECT_EQ(panel.DelayMinutes(count), expected[count]) << count;
    EXPECT_EQ(panel.DelayMinutes(BattlePanel::kMaxBattleCount), 60);
}

TEST(BattlePanelTest, ATimeSpanReadsInTheGeneralForm) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {245, "00:04:05"},     {3600, "01:00:00"},
                 {-61, "-00:01:01"}, {90061, "1.01:01:01"}, {-90061, "-1.01:01:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(BattlePanel::TimeSpanText(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace aisle
