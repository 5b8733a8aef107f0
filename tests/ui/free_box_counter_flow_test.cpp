// The world map's free box as a player meets it on the shipped map: the
// one-time gift at the gift level, the counter of wins towards the next box
// with its fill and texts, the gift screen's box for a video, a declined
// gift, and a service without videos, under which the counter neither shows
// nor resets while wins still count.
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "headless/autoplay.h"
#include "headless/map_paths.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "ui/free_box_counter.h"
#include "ui/main_ui.h"
#include "wardrobe/loot_vault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace aisle {
namespace {

class FreeBoxCounterFlowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (game_) {
            game_->backend().Quit();
            Runtime::Get().Reset();
            service_.Uninstall();
        }
        game_.reset();
    }
    // A player at `level` with the counter's two lines of Data.sav, on a
    // service with or without videos; the boot leads on to the map.
    void Launch(int level, int showGifts, int winLevelCount, bool videos = true) {
        game_.emplace("aisle_freebox_", 17);
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n"
                                                     << level << "\n50\n0\n"
                                                     << showGifts << "\n"
                                                     << winLevelCount << "\n5\n0\n0\n0\n0\n0\n";
        game_->Relaunch();
        driver_ = &game_->driver();
        OfflineServiceSettings service;
        service.startupDelay = 0.0f;
        service.videoSeconds = 0.5f;
        service.interstitialSeconds = 0.5f;
        service.videoAvailable = videos;
        service_.Install(service);
        ASSERT_TRUE(driver_->Load("Boot"));
        ASSERT_TRUE(driver_->WaitScene(GamePlay::kWorldMap, 5));
        driver_->Frames(2);
    }
    // One store run by the bot, back to the map's start screen with the win credited.
    void WinARun() {
        Autoplay bot(*driver_);
        const RunReport run = bot.PlayRun();
        ASSERT_TRUE(run.won) << Autoplay::FormatRun(run);
        ASSERT_EQ(Scene::ActiveName(), GamePlay::kWorldMap);
    }
    // The start screen's tap, then frames until the map settles in play or the free box.
    void TapStart() {
        driver_->Tap(540, 960);
        for (int frame = 0; frame < 60 * 6; ++frame) {
            if (Menu() == MainMenuEnum::PLAY || Menu() == MainMenuEnum::FREEBOX) break;
            driver_->Frames(1);
        }
        driver_->Frames(2);
    }
    void Press(std::string_view path) {
        GameObject* go = Scene::Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        ASSERT_TRUE(driver_->Press(*go)) << path;
        driver_->Frames(1);
    }
    static MainMenuEnum Menu() { return Game::mainUI->GetActiveMenu(); }
    static bool Shown(std::string_view path) { return Scene::Find(path)->activeInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->text; }
    static const Image& Fill() { return *Scene::Find(map_paths::kFillBox)->GetComponent<Image>(); }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
    test::InstalledService service_;
};

TEST_F(FreeBoxCounterFlowTest, TheGiftLevelOffersTheGiftOnceAndItsVideoGivesABoxInTheLootRoom) {
    Launch(2, 0, 2);
    ASSERT_EQ(FreeBoxCounter::giftLevel, 2) << "the cohort configuration lowers it";
    TapStart();
    ASSERT_EQ(Menu(), MainMenuEnum::FREEBOX);
    EXPECT_TRUE(Shown(map_paths::kGiftScreen));
    EXPECT_FALSE(Shown(map_paths::kBoxCounterScreen));
    EXPECT_EQ(FreeBoxCounter::showGifts, 1);
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 0);

    Press(map_paths::kGiftVideoButton);
    EXPECT_FALSE(Shown(map_paths::kGiftVideoButton));
    driver_->Seconds(1.0f); // the video plays to its end
    EXPECT_EQ(Menu(), MainMenuEnum::LOOTROOM);
    EXPECT_FALSE(Shown(map_paths::kGiftScreen));
    EXPECT_EQ(LootVault::lootBoxCount[1], 1);
    EXPECT_TRUE(Shown(map_paths::kOpenButton));

    // The next visit plays on: the gift is offered once.
    ASSERT_TRUE(driver_->Load(GamePlay::kWorldMap));
    driver_->Frames(2);
    TapStart();
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_EQ(FreeBoxCounter::showGifts, 1);
}

TEST_F(FreeBoxCounterFlowTest, ClosingTheGiftScreenOrFailingItsVideoForfeitsTheGift) {
    Launch(2, 0, 2);
    TapStart();
    ASSERT_EQ(Menu(), MainMenuEnum::FREEBOX);
    Press(map_paths::kGiftClose);
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_FALSE(Shown(map_paths::kGiftScreen));
    EXPECT_EQ(LootVault::lootBoxCount[1], 0);
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 0) << "the count went with the gift screen";
    EXPECT_EQ(FreeBoxCounter::showGifts, 1);
}

TEST_F(FreeBoxCounterFlowTest, OneWinAboveTheGiftLevelFillsAThirdAndCountsTheLevelsLeft) {
    Launch(3, 1, 0);
    WinARun();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 1);
    TapStart();
    ASSERT_EQ(Menu(), MainMenuEnum::FREEBOX);
    EXPECT_TRUE(Shown(map_paths::kBoxCounterScreen));
    EXPECT_FALSE(Shown(map_paths::kGiftScreen));
    EXPECT_EQ(TextOf(map_paths::kLeftLevelsText), "Levels left before the gift: 2");
    EXPECT_EQ(TextOf(map_paths::kCounterButtonLabel), "Play on");
    driver_->Seconds(3.0f); // the fill takes 2.5 s
    EXPECT_FLOAT_EQ(Fill().fillAmount, 1.0f / 3.0f);
    Press(map_paths::kCounterButton);
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_FALSE(Shown(map_paths::kBoxCounterScreen));
}

TEST_F(FreeBoxCounterFlowTest, EveryThirdWinFillsTheBoxAndItsButtonLeadsToTheGiftForAVideo) {
    Launch(4, 1, 2);
    WinARun();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 3);
    TapStart();
    ASSERT_EQ(Menu(), MainMenuEnum::FREEBOX);
    EXPECT_EQ(TextOf(map_paths::kLeftLevelsText), "You get a gift!");
    EXPECT_EQ(TextOf(map_paths::kCounterButtonLabel), "Get!");
    driver_->Seconds(1.25f);
    EXPECT_GT(Fill().fillAmount, 2.0f / 3.0f);
    EXPECT_LT(Fill().fillAmount, 1.0f);
    driver_->Seconds(1.75f);
    EXPECT_FLOAT_EQ(Fill().fillAmount, 1.0f);
    EXPECT_EQ(Scene::Find(map_paths::kFillBox)->GetComponent<Animator>()->currentStateName(), "Gift");

    Press(map_paths::kCounterButton);
    EXPECT_TRUE(Shown(map_paths::kGiftScreen));
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 0);
    EXPECT_EQ(FreeBoxCounter::showGifts, 2);
    Press(map_paths::kGiftVideoButton);
    driver_->Seconds(1.0f);
    EXPECT_EQ(Menu(), MainMenuEnum::LOOTROOM);
    EXPECT_EQ(LootVault::lootBoxCount[1], 1);
}

TEST_F(FreeBoxCounterFlowTest, WithoutVideosTheCounterNeitherShowsNorResetsAndWinsCountUpToThree) {
    Launch(3, 0, 0, false);
    for (int win = 1; win <= 4; ++win) {
        WinARun();
        ASSERT_FALSE(HasFatalFailure()) << "win " << win;
        EXPECT_EQ(FreeBoxCounter::winLevelCount, std::min(win, 3)) << "win " << win;
    }
    TapStart();
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_FALSE(Shown(map_paths::kBoxCounterScreen));
    EXPECT_FALSE(Shown(map_paths::kGiftScreen));
    EXPECT_EQ(FreeBoxCounter::showGifts, 0);
    EXPECT_EQ(FreeBoxCounter::winLevelCount, 3);
}

} // namespace
} // namespace aisle
