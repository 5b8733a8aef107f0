// Fashion battles as a player meets them on the shipped map: the battle
// panel's countdown on the device clock, unlocked by the clock or a video;
// a battle won at the ladder's first rung pays out and the next rival scores
// higher; a lost battle knocks the avatar aside and pays nothing; the stage's
// buttons leave it; FashionBattle.sav outlives a relaunch and a damaged one
// is met soundly.
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "engine/platform_state.h"
#include "headless/autoplay.h"
#include "headless/map_paths.h"
#include "map/player_avatar.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/map_player.h"
#include "ui/main_ui.h"
#include "wardrobe/battle_enemy.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/fashion_battle.h"
#include "wardrobe/loot_vault.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace aisle {
namespace {

// The device clock is held on a whole second, so countdowns read exactly.
const Clock::TimePoint kNoon = *Clock::FromLocalText("2026-12-24 12:00:00");

std::string LocalText(int64_t secondsAfterNoon) {
    return Clock::ToLocalText(kNoon + std::chrono::seconds(secondsAfterNoon));
}

class BattleFlowTest : public test::MapPlayerTest {
  protected:
    // A player at level 5 with 1000 in the wallet, wearing the default
    // outfit (40 points), past the map's one-time gift (line 5), unless
    // `level` says otherwise; `battleFile` is FashionBattle.sav when given.
    void Launch(std::optional<std::string> battleFile = std::nullopt, int level = 5) {
        NewGame("aisle_battle_", 21);
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n"
                                                     << level << "\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        if (battleFile)
            std::ofstream(game_->dataDir() / "FashionBattle.sav", std::ios::binary) << *battleFile;
        serviceSettings_.videoSeconds = 0.5f;
        serviceSettings_.videoAvailable = videoAvailable_;
        Start();
    }
    void BeforeBoot() override { DeviceData().fixedNow = kNoon; }
    void AfterPlayPanel() override { driver_->Frames(2); }
    static std::string TextAt(std::string_view path) {
        const GameObject* go = Scene::Find(path);
        const Text* text = go ? go->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text at " + std::string(path) + ">";
    }
    static std::string Timer() { return TextAt(map_paths::kBattlePanelTimer); }
    static bool PanelButtonInteractable() {
        return Scene::Find(map_paths::kBattlePanelButton)->GetComponent<Button>()->interactable;
    }
    static FashionBattle& Battle() { return *GamePlay::fashionBattle; }
    // The rival on stage and the pieces it shows, as one line.
    static std::string Outfit() {
        const BattleEnemy* rival = Battle().activeEnemy.get();
        if (!rival) return "<no rival>";
        std::string line = rival->gameObject().name;
        for (const auto* part : {&rival->headItems, &rival->bodyItems, &rival->legsItems, &rival->footsItems})
            for (const Ref<GameObject>& piece : *part)
                if (piece && piece->activeSelf()) line += " / " + piece->name;
        return line;
    }
    void Clock(int seconds) { driver_->Run("clock advance " + std::to_string(seconds) + "\nframes 2"); }
    // From the play panel through the walk-in and the verdict to its card.
    void EnterAndFight() {
        Press(map_paths::kBattlePanelButton);
        ASSERT_EQ(Menu(), MainMenuEnum::FASHIONBATTLE);
        ASSERT_TRUE(RunUntil([] { return Shown(map_paths::kBattleFightButton); }, 5)) << "no walk-in";
        Press(map_paths::kBattleFightButton);
        ASSERT_TRUE(
            RunUntil([] { return Shown(map_paths::kBattleWin) || Shown(map_paths::kBattleLose); }, 10))
            << "no verdict";
    }
    void UnlockByVideo() {
        ASSERT_TRUE(Shown(map_paths::kBattlePanelVideo));
        Press(map_paths::kBattlePanelVideo);
        ASSERT_TRUE(RunUntil([] { return Timer() == "Ready!"; }, 5)) << Timer();
    }
    static std::string FileText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    bool videoAvailable_ = true; // the service of the next start has videos
};

TEST_F(BattleFlowTest, AWinAtTheFirstRungPaysOutAndTheNextRivalScoresHigher) {
    Launch();
    // The first map of a first run starts the one-minute wait at once.
    EXPECT_EQ(Timer(), "00:01:00");
    EXPECT_FALSE(PanelButtonInteractable());
    Clock(60);
    EXPECT_EQ(Timer(), "Ready!");
    EXPECT_TRUE(PanelButtonInteractable());
    EXPECT_TRUE(Shown(map_paths::kBattlePanelBadge));

    EnterAndFight();
    // Entering started the next wait, with the battles won so far.
    EXPECT_FALSE(BattlePanel::isUnlocked);
    EXPECT_EQ(TextAt(map_paths::kBattleScoreText1), "40");
    EXPECT_EQ(TextAt(map_paths::kBattleScoreText2), "20");
    ASSERT_TRUE(Shown(map_paths::kBattleWin));
    EXPECT_TRUE(Shown(map_paths::kBattleScore1));
    EXPECT_FALSE(Shown(map_paths::kBattleScore2)); // the loser's panel goes
    EXPECT_EQ(TextAt(map_paths::kBattleReward), "+500$");
    EXPECT_EQ(GamePlay::globalMoney, 1500);
    EXPECT_EQ(FashionBattle::battleCount, 1);

    // A video starts the next battle at once, against the second rung.
    ASSERT_TRUE(Shown(map_paths::kBattleNewVideo));
    Press(map_paths::kBattleNewVideo);
    ASSERT_TRUE(RunUntil([] { return Shown(map_paths::kBattleFightButton); }, 5)) << "no second walk-in";
    Press(map_paths::kBattleFightButton);
    ASSERT_TRUE(RunUntil([] { return Shown(map_paths::kBattleLose); }, 10));
    EXPECT_EQ(TextAt(map_paths::kBattleScoreText2), "100");
    EXPECT_EQ(GamePlay::globalMoney, 1500);

    Press(map_paths::kBattleLoseMap);
    ASSERT_EQ(Menu(), MainMenuEnum::PLAY);
    driver_->Frames(2);
    // Leaving waits again, now five minutes for the second battle.
    EXPECT_EQ(Timer(), "00:05:00");
}

TEST_F(BattleFlowTest, ThePacksButtonLeavesTheStageForTheRealMoneyShop) {
    Launch("1\n0\nTrue\nTrue\n" + LocalText(0) + "\n");
    EnterAndFight();
    ASSERT_TRUE(Shown(map_paths::kBattleWinRealShop));
    Press(map_paths::kBattleWinRealShop);
    EXPECT_EQ(Battle().GetState(), BATTLESTATE::LEFT);
    EXPECT_EQ(Battle().activeEnemy.get(), nullptr);
    EXPECT_EQ(Menu(), MainMenuEnum::SHOPREAL);
    EXPECT_TRUE(Shown(map_paths::kShopRealMenu));
    EXPECT_FALSE(BattlePanel::isUnlocked);
}

TEST_F(BattleFlowTest, TheCameraShakeComesBackExactlyWhereItStarted) {
    Launch("1\n0\nTrue\nTrue\n" + LocalText(0) + "\n");
    Press(map_paths::kBattlePanelButton);
    ASSERT_TRUE(RunUntil([] { return Battle().GetState() == BATTLESTATE::READY; }, 5));
    driver_->Frames(10); // the pull-back has ended too
    const glm::vec3 base = GamePlay::cam->transform().position();
    Battle().CameraShake();
    driver_->Frames(30);
    EXPECT_NE(GamePlay::cam->transform().position(), base);
    driver_->Run("seconds 12");
    EXPECT_EQ(GamePlay::cam->transform().position(), base);
}

TEST_F(BattleFlowTest, ALostBattleKnocksTheAvatarAsideAndPaysNothing) {
    Launch("1\n3\nTrue\nTrue\n" + LocalText(0) + "\n");
    EXPECT_EQ(Timer(), "Ready!");
    EnterAndFight();
    ASSERT_TRUE(Shown(map_paths::kBattleLose));
    EXPECT_EQ(TextAt(map_paths::kBattleScoreText2), "320");
    EXPECT_FALSE(Shown(map_paths::kBattleScore1));
    EXPECT_EQ(GamePlay::globalMoney, 1000);
    EXPECT_EQ(FashionBattle::battleCount, 3);
    const GameObject& model = *Scene::Find(map_paths::kAvatarModel);
    EXPECT_EQ(model.transform().position(), Scene::Find(map_paths::kBattleLosePoint)->transform().position());
    const std::string rival = Outfit();
    EXPECT_EQ(std::count(rival.begin(), rival.end(), '/'), 4) << rival; // one piece of each part

    Press(map_paths::kBattleLoseMap);
    ASSERT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_EQ(Battle().activeEnemy.get(), nullptr);
    // The model is back on the avatar.
    EXPECT_EQ(model.transform().localPosition(), glm::vec3(0.0f, 0.9f, 0.0f));
    driver_->Frames(2);
    EXPECT_EQ(Timer(), "00:15:00");

    // The same count brings the same rival back, in the same outfit.
    UnlockByVideo();
    EnterAndFight();
    EXPECT_EQ(Outfit(), rival);
}

TEST_F(BattleFlowTest, TheStagesButtonsLeaveItForTheWardrobeAndAFreeBox) {
    Launch("1\n3\nTrue\nTrue\n" + LocalText(0) + "\n");
    EnterAndFight();
    Press(map_paths::kBattleLoseDressUp);
    EXPECT_EQ(Menu(), MainMenuEnum::CLOTHES);
    EXPECT_EQ(Battle().GetState(), BATTLESTATE::LEFT);
    EXPECT_FALSE(BattlePanel::isUnlocked);

    Press(map_paths::kWardrobeBack);
    ASSERT_EQ(Menu(), MainMenuEnum::PLAY);
    UnlockByVideo();
    EnterAndFight();
    Press(map_paths::kBattleLoseFreeBox);
    // The stage is left first; the box waits in the loot room after the video.
    ASSERT_TRUE(RunUntilMenu(MainMenuEnum::LOOTROOM, 5));
    EXPECT_EQ(Battle().GetState(), BATTLESTATE::LEFT);
    EXPECT_TRUE(Shown(map_paths::kOpenButton));
}

TEST_F(BattleFlowTest, TheCountdownReadsItsPartsAndUnlocksWhenTheClockPassesIt) {
    Launch("1\n1\nTrue\nFalse\n" + LocalText(245) + "\n");
    EXPECT_EQ(Timer(), "00:04:05");
    EXPECT_TRUE(Shown(map_paths::kBattlePanelVideo));
    Clock(244);
    EXPECT_EQ(Timer(), "00:00:01");
    EXPECT_FALSE(PanelButtonInteractable());
    Clock(1);
    EXPECT_EQ(Timer(), "Ready!");
    EXPECT_TRUE(PanelButtonInteractable());
    EXPECT_FALSE(Shown(map_paths::kBattlePanelVideo));
}

TEST_F(BattleFlowTest, BelowLevelThreeThePanelIsHiddenThoughItsCountdownRuns) {
    Launch(std::nullopt, 2);
    for (std::string_view part : {map_paths::kBattlePanelButton, map_paths::kBattlePanelVideo,
                                  map_paths::kBattlePanelBadge, map_paths::kBattlePanelGlow})
        EXPECT_FALSE(Shown(part)) << part;
    EXPECT_TRUE(BattlePanel::isInit);
    EXPECT_EQ(BattlePanel::unlockTime, std::chrono::duration_cast<std::chrono::seconds>(
                                           (kNoon + std::chrono::minutes(1)).time_since_epoch())
                                           .count());
}

TEST_F(BattleFlowTest, BelowLevelThreeAReadyBattleShowsNothingEither) {
    Launch("1\n0\nTrue\nTrue\n" + LocalText(0) + "\n", 2);
    for (std::string_view part : {map_paths::kBattlePanelButton, map_paths::kBattlePanelVideo,
                                  map_paths::kBattlePanelBadge, map_paths::kBattlePanelGlow})
        EXPECT_FALSE(Shown(part)) << part;
    EXPECT_TRUE(BattlePanel::isUnlocked);
}

TEST_F(BattleFlowTest, WithoutAVideoTheUnlockButtonHidesUntilTheNextCountdown) {
    videoAvailable_ = false;
    Launch();
    Press(map_paths::kBattlePanelVideo);
    driver_->Run("seconds 2");
    EXPECT_FALSE(Shown(map_paths::kBattlePanelVideo));
    EXPECT_FALSE(BattlePanel::isUnlocked);
    EXPECT_EQ(Timer(), "00:01:00");
    Clock(60);
    EnterAndFight();
    ASSERT_TRUE(Shown(map_paths::kBattleWin));
    EXPECT_FALSE(Shown(map_paths::kBattleNewVideo)); // no video to offer another battle for
    Press(map_paths::kBattleWinMap);
    driver_->Frames(2);
    EXPECT_TRUE(Shown(map_paths::kBattlePanelVideo));
}

TEST_F(BattleFlowTest, TheBattlesWonAndTheWaitOutliveARelaunch) {
    Launch();
    Clock(60);
    EnterAndFight();
    Press(map_paths::kBattleWinMap);
    ASSERT_EQ(FashionBattle::battleCount, 1);
    Clock(100);
    Relaunch();
    EXPECT_EQ(FileText(game_->dataDir() / "FashionBattle.sav"),
              "1\n1\nTrue\nFalse\n" + LocalText(360) + "\n");
    EXPECT_EQ(FashionBattle::battleCount, 1);
    // Noon again on the held clock: the five minutes from 12:01 are all left.
    EXPECT_EQ(Timer(), "00:06:00");
}

struct DamagedCase {
    const char* name;
    std::string file;
    int32_t battleCount;
    const char* timer; // after the first steps on the map
};

class DamagedBattleFileTest : public BattleFlowTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedBattleFileTest, IsMetSoundly) {
    Launch(GetParam().file);
    EXPECT_EQ(FashionBattle::battleCount, GetParam().battleCount);
    EXPECT_EQ(Timer(), GetParam().timer);
}

INSTANTIATE_TEST_SUITE_P(
    FashionBattleSav, DamagedBattleFileTest,
    ::testing::Values(
        // Flags that read "0" are no flags: a fresh one-minute countdown.
        DamagedCase{"Empty", "", 0, "00:01:00"}, DamagedCase{"CutShort", "1\n2\n", 2, "00:10:00"},
        // A lost unlock time unlocks now rather than never.
        DamagedCase{"NoTime", "1\n2\nTrue\nFalse\nyesterday\n", 2, "Ready!"},
        DamagedCase{"HugeCount", "1\n2147483647\nTrue\nFalse\n" + LocalText(30) + "\n",
                    BattlePanel::kMaxBattleCount, "00:00:30"},
        DamagedCase{"NegativeCount", "1\n-7\nTrue\nFalse\n" + LocalText(30) + "\n", 0, "00:00:30"},
        // No wait is longer than an hour.
        DamagedCase{"FarFuture", "1\n4\nTrue\nFalse\n2099-01-01 00:00:00\n", 4, "01:00:00"},
        DamagedCase{"Binary", std::string("\xff\xfe\0\x01garbage\r\r\n", 14), 0, "00:01:00"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(BattleFlowTest, TheBotFightsABattleWhenThePanelIsReady) {
    Launch("1\n0\nTrue\nTrue\n" + LocalText(0) + "\n");
    AutoplaySettings settings;
    settings.fightBattles = true;
    Autoplay bot(*driver_, settings);
    const RunReport report = bot.PlayRun();
    ASSERT_TRUE(report.won) << Autoplay::FormatRun(report);
    EXPECT_EQ(report.battlesWon, 1) << Autoplay::FormatRun(report);
    EXPECT_EQ(FashionBattle::battleCount, 1);
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
}

} // namespace
} // namespace aisle
