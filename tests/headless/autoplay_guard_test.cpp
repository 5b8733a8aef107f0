// Every loop of the bot lets game time pass or counts towards a guard, so a
// pop-up that never goes away ends a run as stuck instead of hanging it.
#include "headless/autoplay.h"

#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/time.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace aisle {

class AutoplayGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_guard_", 5);
        OfflineServiceSettings service;
        service.startupDelay = 0.0f;
        service.interstitialSeconds = 1e6f; // stays up for the whole test
        service_.Install(service);
    }
    void TearDown() override {
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
        game_.reset();
    }

    // The checkout phase alone, with the clock of a fresh run.
    static bool PayAtCheckout(Autoplay& bot) {
        bot.runStartFrame_ = Time::frameCount();
        bot.Progress();
        return bot.PayAtCheckout();
    }
    static const RunReport& Report(const Autoplay& bot) { return bot.report_; }
    static double GameSeconds(const Autoplay& bot) { return bot.GameSeconds(); }

    std::optional<test::ShippedGame> game_;
    test::InstalledService service_;
};

namespace {

TEST_F(AutoplayGuardTest, AnOverlayThatStaysUpAtTheCheckoutEndsThePhaseAsStuck) {
    Driver& driver = game_->driver();
    ASSERT_TRUE(driver.Load("Level6"));
    driver.Frames(2);
    service_->ShowInterstitial([] {});
    driver.Frames(2);
    ASSERT_EQ(service_->overlay(), ServiceOverlay::Interstitial);

    Autoplay bot(driver, {.storeScene = "", .stuckSeconds = 3.0f});
    EXPECT_FALSE(PayAtCheckout(bot));
    EXPECT_NE(Report(bot).error.find("stuck: nothing moved for 3 s of game time"), std::string::npos)
        << Report(bot).error;
    EXPECT_GE(GameSeconds(bot), 3.0);
    EXPECT_LT(GameSeconds(bot), 4.0);
}

} // namespace
} // namespace aisle
