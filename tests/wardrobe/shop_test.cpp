// The box shop: buying with the wallet, the buy buttons following the money,
// the once-per-run money video, the free bundle's 24 hours of the device
// clock with its countdown, and Shop.sav with a damaged time line.
#include "wardrobe_fixture.h"

#include "core/game.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "support/started_service.h"
#include "ui/bridge/master_control.h"
#include "wardrobe/loot_vault.h"
#include "wardrobe/shop.h"

#include <algorithm>
#include <chrono>

namespace aisle {
namespace {

using namespace std::chrono_literals;

// Each test builds its shop through MakeShop, moves money, video or clock, runs Steps so that the
// shop takes the change in, then reads buttons, labels and the static state of GamePlay, LootVault
// and Shop. That static state outlives a destroyed shop, which lets a test play either a second
// map load or, after ResetStaticHolders, a new run.
class ShopTest : public WardrobeTest {
  protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        // A fixed clock makes the countdown texts exact. Advance and the damaged-file test
        // dereference it, so a failed parse has to stop the test here.
        DeviceData().fixedNow = Clock::FromLocalText("2026-12-24 10:00:00");
        ASSERT_TRUE(DeviceData().fixedNow);
    }
    // The shop's object stays inactive while its buttons, prices and labels are wired, so the
    // component does not wake half configured. The one step at the end lets it start before a test
    // reads it. A second call replaces vault_ and shop_.
    Shop& MakeShop() {
        GameObject* vaultObject = Object("LootVault");
        vault_ = vaultObject->AddComponent<LootVault>();
        GameObject* go = Object("Shop");
        go->SetActive(false);
        shop_ = go->AddComponent<Shop>();
        for (int i = 0; i < 3; ++i)
            shop_->buyButton.emplace_back(Object("Buy" + std::to_string(i))->AddComponent<Button>());
        shop_->boxPrice = {100, 250, 500};
        shop_->rewardButton = Object("Video")->AddComponent<Button>();
        shop_->freePackButton = Object("Bundle")->AddComponent<Button>();
        shop_->moneyText = Object("Money")->AddComponent<Text>();
        shop_->timerText = Object("Timer")->AddComponent<Text>();
        go->SetActive(true);
        Steps(1);
        return *shop_;
    }
    // Moves only the fixed clock; the label follows at the next step, so callers run Steps(1)
    // before reading it.
    static void Advance(std::chrono::seconds by) { *DeviceData().fixedNow += by; }
    // One flag per buy button in box order, so a single comparison covers all three prices.
    std::vector<bool> Buyable() const {
        std::vector<bool> out;
        for (const Ref<Button>& b : shop_->buyButton)
            out.push_back(b->interactable);
        return out;
    }

    LootVault* vault_ = nullptr;
    Shop* shop_ = nullptr;
};

TEST_F(ShopTest, CountdownsReadAsTwoDigitHoursMinutesAndSeconds) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours do not wrap at a day, so 30 hours stay 30. A negative time carries its sign in each
    // part that is not zero: -65 seconds is 0 hours, -1 minute and -5 seconds.
    for (const Case c :
         {Case{23 * 3600 + 59 * 60 + 30, "23:59:30"}, Case{5, "00:00:05"}, Case{3600, "01:00:00"},
          Case{0, "00:00:00"}, Case{-65, "00:-01:-05"}, Case{30 * 3600, "30:00:00"}}) {
        char text[32];
        Shop::FormatCountdown(c.seconds, text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
}

TEST_F(ShopTest, MoneyExactlyThePriceBuysTheBoxAndEmptiesTheWallet) {
    GamePlay::globalMoney = 250;
    Shop& shop = MakeShop();
    // With 250 in the wallet the prices 100 and 250 are within reach, the second exactly, and 500
    // is not.
    EXPECT_EQ(Buyable(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(shop.moneyText->text, "250$");
    shop.BuyBox(1);
    EXPECT_EQ(GamePlay::globalMoney, 0);
    EXPECT_TRUE(Game::isNeedSave);
    EXPECT_EQ(LootVault::lootBoxCount[1], 1);
    EXPECT_TRUE(vault_->isFromShop);
    EXPECT_EQ(calls_.back(), "LOOTROOM");
    // The money event re-decided the buttons.
    EXPECT_EQ(Buyable(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(shop.moneyText->text, "0$");

    shop.BuyBox(0); // too little money: nothing
    shop.BuyBox(7); // no such box: nothing
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 1, 0, 0}));
    // 120 covers only the first price, 100. No step runs before the check, so the buttons must
    // follow the money change itself.
    GamePlay::IncreaseGlobalMoney(120); // money from anywhere else
    EXPECT_EQ(Buyable(), (std::vector<bool>{true, false, false}));
}

TEST_F(ShopTest, TheMoneyVideoPaysOncePerRun) {
    test::StartedOfflineService service;
    Shop& shop = MakeShop();
    shop.RewardShopVideo();
    EXPECT_FALSE(shop.rewardButton->interactable);
    service->CloseOverlay(); // closed early: no reward, the offer is back
    // The result of the video is looked at only after a step, both here and after the finished one
    // below.
    Steps(1);
    EXPECT_TRUE(shop.rewardButton->interactable);
    EXPECT_EQ(GamePlay::globalMoney, 0);
    shop.RewardShopVideo();
    service->FinishOverlay();
    Steps(1);
    EXPECT_EQ(GamePlay::globalMoney, 100);
    EXPECT_TRUE(Shop::isRewardReceived);
    EXPECT_FALSE(shop.rewardButton->interactable);
    // The next map load of this run offers it no more.
    Scene::Destroy(&shop.gameObject());
    Steps(1);
    // The static holders are not reset in between, so isRewardReceived is still set when the new
    // shop starts.
    EXPECT_FALSE(MakeShop().rewardButton->interactable);
}

TEST_F(ShopTest, TheBundleLocksForADayOfTheDeviceClockAndKeepsItsTimeInShopSav) {
    test::StartedOfflineService service;
    Shop& shop = MakeShop();
    // No Shop.sav: offered at once.
    EXPECT_TRUE(shop.isUnlockedFreeBundle);
    EXPECT_EQ(shop.timerText->text, "Once per day");
    EXPECT_TRUE(shop.freePackButton->interactable);

    shop.RewardShopBundle();
    service->FinishOverlay();
    Steps(1);
    EXPECT_EQ(GamePlay::globalMoney, 200);
    EXPECT_EQ(LootVault::lootBoxCount[0], 1);
    EXPECT_FALSE(vault_->isFromShop);
    EXPECT_FALSE(shop.freePackButton->interactable);
    // The clock has not moved since the reward, so the full day is still left.
    EXPECT_EQ(shop.timerText->text, "24:00:00");
    Advance(30s);
    Steps(1);
    EXPECT_EQ(shop.timerText->text, "23:59:30");

    // The lock is written without waiting for the exit's forced save.
    Shop::SaveData(false);
    // The second line holds the moment the bundle is due, not the time left: 10:00:00 plus 24
    // hours, although the clock already reads 10:00:30.
    EXPECT_EQ(ReadText("Shop.sav"), "0\n2026-12-25 10:00:00\n");
    Scene::Destroy(&shop.gameObject());
    Steps(1);
    // Clears the lock held in memory, so the 23:59:30 below can only come from the file.
    ResetStaticHolders(); // a new run of the game
    Shop& again = MakeShop();
    EXPECT_FALSE(again.isUnlockedFreeBundle);
    EXPECT_EQ(again.timerText->text, "23:59:30");

    // Together with the earlier 30 seconds this makes 23:59:59, one second short of the due time.
    Advance(23h + 59min + 29s);
    Steps(1);
    EXPECT_EQ(again.timerText->text, "00:00:01");
    EXPECT_FALSE(again.freePackButton->interactable);
    // Nothing left on the countdown already counts as due; the clock need not pass the saved time.
    Advance(1s);
    Steps(1);
    EXPECT_TRUE(again.isUnlockedFreeBundle);
    EXPECT_EQ(again.timerText->text, "Once per day");
}

TEST_F(ShopTest, ABundleDueWithoutAVideoWaitsForOne) {
    test::StartedOfflineService service;
    service->settings().videoAvailable = false;
    // Due two seconds before the fixed clock, hence the -02 in the label while no video can be
    // shown.
    WriteText("Shop.sav", "0\n2026-12-24 09:59:58\n");
    Shop& shop = MakeShop();
    EXPECT_FALSE(shop.isUnlockedFreeBundle);
    EXPECT_FALSE(shop.freePackButton->interactable);
    EXPECT_EQ(shop.timerText->text, "00:00:-02");
    // More steps alone must not unlock the bundle as long as the video is missing.
    Steps(10);
    EXPECT_FALSE(shop.isUnlockedFreeBundle);
    service->settings().videoAvailable = true;
    Steps(1); // the countdown, run out, asks again every step
    EXPECT_TRUE(shop.isUnlockedFreeBundle);
    EXPECT_TRUE(shop.freePackButton->interactable);

    // Declined: offered again, as a video is there to show.
    shop.RewardShopBundle();
    service->CloseOverlay();
    Steps(1);
    EXPECT_TRUE(shop.isUnlockedFreeBundle);
    // A declined video gives neither the money nor the box.
    EXPECT_EQ(GamePlay::globalMoney, 0);
    EXPECT_EQ(LootVault::lootBoxCount[0], 0);
}

TEST_F(ShopTest, AShopSavTimeThatIsNoTimeOffersTheBundleAndIsLogged) {
    // The last is past the reach of the device clock, which would overflow.
    for (const char* text :
         {"0\n0\n", "0\nyesterday\n", "3\n2026-02-30 10:00:00\n", "", "0\n4052-12-24 12:05:00\n"}) {
        // Without this, the line logged for an earlier text would satisfy the search in a later
        // round.
        Debug::ClearHistory();
        WriteText("Shop.sav", text);
        ResetStaticHolders();
        DeviceData().fixedNow = Clock::FromLocalText("2026-12-24 10:00:00");
        Shop& shop = MakeShop();
        // The fallback due time is the present moment in whole seconds since the epoch, which
        // leaves no wait.
        EXPECT_EQ(Shop::rewardTime,
                  std::chrono::duration_cast<std::chrono::seconds>(DeviceData().fixedNow->time_since_epoch())
                      .count())
            << text;
        const auto& log = Debug::History();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("Shop.sav line 2") != std::string::npos;
        })) << text;
        // Each round makes its own shop and vault, so both go, and a step runs before the next
        // pair is built.
        Scene::Destroy(&shop.gameObject());
        Scene::Destroy(&vault_->gameObject());
        Steps(1);
    }
}

} // namespace
} // namespace aisle
