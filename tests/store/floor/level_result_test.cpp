// The result panel: its grade and pay-out from the money left, the store's
// record and progress bar with the upgrade when the bar fills, and the bonus
// wheel at the end of the count.
#include "core/game.h"
#include "engine/audio_output.h"
#include "headless/store_paths.h"
#include "platform/color.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "receipt_fixture.h"
#include "support/started_service.h"
#include "ui/reward_video_master.h"

#include <algorithm>
#include <cmath>

namespace aisle::test {
namespace {

enum class Look { WIN, LOSE, SCENE };

class LevelResultTest : public ReceiptStoreTest {
  protected:
    static LevelResult& Result() { return *Scene::Find(store_paths::kResult)->GetComponent<LevelResult>(); }
    static Text& Label(std::string_view path) { return *Scene::Find(path)->GetComponent<Text>(); }
    static float Bar() { return Scene::Find(store_paths::kProgress)->GetComponent<Slider>()->value(); }
    // Opens the result with that much left of the budget.
    static void OpenWith(float moneyLeft) {
        List().SetTaskMoney(moneyLeft);
        Show(store_paths::kWinMenu);
    }
    // Steps until the count is done; the steps it took, or -1 past 300.
    static int CountUp() {
        for (int steps = 1; steps <= 300; ++steps) {
            Step();
            if (Result().isDone) return steps;
        }
        return -1;
    }
};

TEST_F(LevelResultTest, GradesPaysAndOffersTheWheelByTheMoneyLeft) {
    struct Case {
        float moneyLeft;
        int32_t pays;
        const char* money;
        const char* grade;
        Look look;
        bool wheel;
    };
    const std::vector<Case> cases{
        {-5.5f, 0, "-5.50$", "Bad", Look::LOSE, false},
        {0.0f, 0, "0.00$", "Good", Look::SCENE, false}, // exactly 0: the scene's text and colours
        {0.99f, 0, "0.99$", "Excellent", Look::WIN, false},
        {12.99f, 12, "12.99$", "Excellent", Look::WIN, true},
        {200.0f, 200, "200.00$", "Excellent", Look::WIN, true},
        {263.4f, 200, "263.40$", "Excellent", Look::WIN, true},
    };
    StartedOfflineService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        ResetState();
        Load();
        GamePlay::globalMoney = 10;
        const Color sceneColor = Label(store_paths::kResultMoney).color;
        OpenWith(c.moneyLeft);
        const Color color = c.look == Look::WIN    ? Result().winColor
                            : c.look == Look::LOSE ? Result().loseColor
                                                   : sceneColor;
        ASSERT_NE(Result().winColor, Result().loseColor);
        ASSERT_NE(sceneColor, Result().winColor);

        EXPECT_EQ(GamePlay::levelResult.get(), &Result());
        EXPECT_EQ(Result().levelMoney, c.pays);
        EXPECT_EQ(GamePlay::globalMoney, 10 + c.pays); // paid before the count
        EXPECT_EQ(Label(store_paths::kResultMoney).text, c.money);
        EXPECT_EQ(Label(store_paths::kResultMoney).color, color);
        EXPECT_EQ(Label(store_paths::kResultGrade).text, c.grade);
        EXPECT_EQ(Label(store_paths::kResultGrade).color, color);
        EXPECT_FALSE(Shown(store_paths::kUnlockText));
        EXPECT_FALSE(Shown(store_paths::kResultNext));

        const int steps = CountUp();
        EXPECT_GE(steps, 99);
        EXPECT_LE(steps, 102);
        EXPECT_TRUE(Shown(store_paths::kResultNext));
        EXPECT_EQ(Shown(store_paths::kWheel), c.wheel);
        EXPECT_EQ(Game::isPauseInput, c.wheel);
        // Every run counts towards the store, whatever it paid.
        ASSERT_NE(MapProgress::playShopSave, nullptr);
        EXPECT_EQ(MapProgress::playShopSave->exp, 35);
        EXPECT_EQ(Label(store_paths::kProgressValue).text, "35%");
        EXPECT_NEAR(Bar(), 0.35f, 0.01f);
    }
}

TEST_F(LevelResultTest, TheFirstResultMakesTheStoresRecordAndTheNextAddsToIt) {
    OpenWith(5.0f);
    ASSERT_NE(MapProgress::playShopSave, nullptr);
    const ShopSave* record = MapProgress::playShopSave.get();
    EXPECT_EQ(record->levelName, "Level6");
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->playCount, 1);
    EXPECT_EQ(record->exp, 35);
    ASSERT_GT(CountUp(), 0);

    // The next run of the same process, in a freshly loaded store.
    Load();
    OpenWith(5.0f);
    EXPECT_EQ(MapProgress::playShopSave.get(), record);
    EXPECT_EQ(Label(store_paths::kProgressValue).text, "35%"); // where the first run left the bar
    EXPECT_NEAR(Bar(), 0.35f, 0.01f); // the first step of the count runs with the start
    EXPECT_EQ(record->playCount, 2);
    EXPECT_EQ(record->exp, 70);
    ASSERT_GT(CountUp(), 0);
    EXPECT_EQ(Label(store_paths::kProgressValue).text, "70%");
    EXPECT_EQ(GamePlay::globalMoney, 10);
}

TEST_F(LevelResultTest, AFullBarRestartsNearZeroShowsTheUnlockAndUpgradesTheStoreOnce) {
    MapProgress::playShopSave = std::make_shared<ShopSave>(ShopSave{"Level6", 4, 80, 1});
    GamePlay::maxLevelUpgrade[0] = 3;
    OpenWith(5.0f);
    EXPECT_EQ(Label(store_paths::kProgressValue).text, "80%");
    EXPECT_NEAR(Bar(), 0.8f, 0.01f);

    float previous = GamePlay::currentMoney;
    int restarts = 0;
    while (!Result().isDone && restarts < 5) {
        Step();
        if (GamePlay::currentMoney < previous) {
            ++restarts;
            EXPECT_LT(GamePlay::currentMoney, 1.0f);
            EXPECT_EQ(Label(store_paths::kProgressValue).text, "0%");
            EXPECT_TRUE(Shown(store_paths::kUnlockText));
        } else if (restarts == 0) {
            EXPECT_FALSE(Shown(store_paths::kUnlockText));
        }
        previous = GamePlay::currentMoney;
    }
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(GamePlay::LevelUpgrades[0], 1);
    // 80 + 35 - 100, less the sliver the count drops at its end.
    EXPECT_NEAR(GamePlay::currentMoney, 15.0f, 0.75f);
    EXPECT_EQ(MapProgress::playShopSave->exp, 115); // the map levels its records, not the result
    EXPECT_EQ(MapProgress::playShopSave->playCount, 5);
}

TEST_F(LevelResultTest, ARecordWhoseBarFilledLastRunStartsTheNextShopLevelEmpty) {
    MapProgress::playShopSave = std::make_shared<ShopSave>(ShopSave{"Level6", 3, 105, 1});
    OpenWith(5.0f);
    EXPECT_EQ(MapProgress::playShopSave->level, 2);
    EXPECT_EQ(MapProgress::playShopSave->exp, 35);
    EXPECT_FALSE(Shown(store_paths::kUnlockText));
    ASSERT_GT(CountUp(), 0);
    EXPECT_FALSE(Shown(store_paths::kUnlockText)) << "no second unlock for the same bar";
    EXPECT_EQ(GamePlay::LevelUpgrades[0], 0);
}

TEST_F(LevelResultTest, TheWheelsRewardAddsToThePayOutAndItsLabel) {
    GamePlay::globalMoney = 3;
    OpenWith(12.99f);
    Result().IncreaseMoney(24);
    EXPECT_EQ(Result().levelMoney, 36);
    EXPECT_EQ(GamePlay::globalMoney, 3 + 36);
    EXPECT_EQ(Label(store_paths::kResultMoney).text, "36.00$");
}

// What the result sounds like, asked of the record every backend keeps: the
// jingle for a run that pays, and a clink for every coin of the pay-out that
// reaches the panel's wallet (and for the wheel's bonus).
TEST_F(LevelResultTest, APayingRunIsWonOutLoudAndEachCoinThatReachesTheWalletClinks) {
    struct Case {
        float moneyLeft;
        long jingles, coins;
    };
    const std::vector<Case> cases{{-5.5f, 0, 0}, {0.99f, 0, 0}, {4.0f, 1, 1}, {12.99f, 1, 3}, {263.4f, 1, 8}};
    const auto count = [](SoundId sound) {
        const auto r = SoundRecord();
        return std::count_if(r.begin(), r.end(), [&](const SoundRequest& q) { return q.sound == sound; });
    };
    StartedOfflineService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moneyLeft);
        ResetState();
        Load();
        GamePlay::globalMoney = 10;
        ClearSoundRecord();
        OpenWith(c.moneyLeft);
        ASSERT_GT(CountUp(), 0);
        for (int step = 0; step < 60; ++step)
            Step(); // the last coins land after the bar
        EXPECT_EQ(count(SoundId::WinJingle), c.jingles);
        EXPECT_EQ(count(SoundId::Coins), c.coins);
        EXPECT_EQ(Label(store_paths::kResultWallet).text, std::to_string(GamePlay::globalMoney) + "$");
    }
    // The wheel's reward clinks as it is paid, and flies in as coins of its
    // own (24 at 5 a coin: five), the label reaching the wallet as the last lands.
    ClearSoundRecord();
    const int32_t before = GamePlay::globalMoney;
    Result().IncreaseMoney(24);
    EXPECT_EQ(count(SoundId::Coins), 1);
    Step();
    EXPECT_EQ(Label(store_paths::kResultWallet).text, std::to_string(before) + "$");
    for (int step = 0; step < 60; ++step)
        Step();
    EXPECT_EQ(count(SoundId::Coins), 1 + 5);
    EXPECT_EQ(Label(store_paths::kResultWallet).text, std::to_string(GamePlay::globalMoney) + "$");
}

TEST_F(LevelResultTest, WithoutARewardFlowTheEarnedWheelIsSkipped) {
    Scene::Destroy(Scene::Find(store_paths::kRewards));
    Step();
    StartedOfflineService service;
    OpenWith(50.0f);
    ASSERT_GT(CountUp(), 0);
    EXPECT_TRUE(Shown(store_paths::kResultNext));
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_EQ(GamePlay::globalMoney, 50);
}

} // namespace
} // namespace aisle::test
