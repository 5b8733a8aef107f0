// The wardrobe as a player meets it on the shipped map: the box shop sells a
// box for its price, the loot room opens it through the roller and the strip
// stops on the piece the library drew, a duplicate sells for its value, a
// piece put on from the grid changes the avatar and its score, the free
// bundle counts down a day of the device's clock, and what the player owns,
// wears and has seen, and the bundle's lock, outlive a relaunch.
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "engine/platform_state.h"
#include "headless/autoplay.h"
#include "headless/map_paths.h"
#include "map/player_avatar.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/map_player.h"
#include "ui/main_ui.h"
#include "ui/shop_real_ledger.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/clothes_picker.h"
#include "wardrobe/loot_box.h"
#include "wardrobe/loot_vault.h"
#include "wardrobe/score_panel.h"
#include "wardrobe/slot_roller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace aisle {
namespace {

class WardrobeFlowTest : public test::MapPlayerTest {
  protected:
    void SetUp() override {
        NewGame("aisle_wardrobe_", 21);
        // A player at level 5 with money, past the first store and the map's
        // one-time gift: the map's wardrobe and shop buttons are open.
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n5\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        serviceSettings_.videoSeconds = 0.5f;
        Start();
    }
    // The device clock held where it stands, so countdowns read exactly.
    void BeforeBoot() override { ASSERT_TRUE(driver_->Run("clock advance 0").starts_with("20")); }
    static ClothesLibrary& Library() { return *GamePlay::clothesLibrary; }
    static SlotRoller& Roller() { return *Scene::Find(map_paths::kSlotRoller)->GetComponent<SlotRoller>(); }
    static bool PrizeShown() { return Scene::Find(map_paths::kPrizeView)->activeInHierarchy(); }

    // Opens the box on the stand and follows the roll: the piece under the
    // frame at its last rolling step.
    int32_t OpenAndWatch() {
        EXPECT_TRUE(Scene::Find(map_paths::kOpenButton)->activeInHierarchy());
        Press(map_paths::kOpenButton);
        int32_t underFrame = -1;
        for (int frame = 0; frame < 60 * 12 && !PrizeShown(); ++frame) {
            if (Roller().isRolling) underFrame = Roller().HighlightedClothes();
            driver_->Frames(1);
        }
        EXPECT_TRUE(PrizeShown());
        return underFrame;
    }
};

TEST_F(WardrobeFlowTest, ABoxBoughtIsOpenedThroughTheRollerAndItsPrizeTaken) {
    for (Clothes& piece : Library().clothes)
        piece.isUnlocked = false; // whatever the strip stops on is new
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    ASSERT_EQ(Menu(), MainMenuEnum::SHOP);
    EXPECT_EQ(Scene::Find(map_paths::kShopMoney)->GetComponent<Text>()->text, "1000$");
    Press(map_paths::kBuyButtons[1]);
    EXPECT_EQ(GamePlay::globalMoney, 750);
    EXPECT_EQ(LootVault::lootBoxCount[1], 1);
    ASSERT_EQ(Menu(), MainMenuEnum::LOOTROOM);

    const int32_t underFrame = OpenAndWatch();
    EXPECT_EQ(LootVault::lootBoxCount[1], 0);
    const int32_t prize = GamePlay::lootVault->PrizeClothes();
    ASSERT_GE(prize, 0);
    EXPECT_EQ(prize, underFrame);
    const Clothes& piece = Library().clothes[static_cast<size_t>(prize)];
    EXPECT_FALSE(piece.isUnlocked);
    EXPECT_TRUE(ClothesLibrary::isNeedSave);
    Press(map_paths::kPrizeButton);
    EXPECT_TRUE(piece.isUnlocked);
    EXPECT_EQ(GamePlay::globalMoney, 750);
    // A box from the shop returns to the shops, through the real-money shop's page.
    EXPECT_EQ(Menu(), MainMenuEnum::SHOPREAL);
}

TEST_F(WardrobeFlowTest, ABoxLeftUnopenedOutlivesARelaunchAndOpensFromTheShop) {
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    const auto boxesLabel = [] { return Scene::Find(map_paths::kShopBoxesText)->GetComponent<Text>()->text; };
    const auto boxesButton = [] { return Scene::Find(map_paths::kShopBoxesButton)->GetComponent<Button>(); };
    EXPECT_EQ(boxesLabel(), "My boxes x0");
    EXPECT_FALSE(boxesButton()->interactable) << "no box waits";
    Press(map_paths::kBuyButtons[2]);
    ASSERT_EQ(Menu(), MainMenuEnum::LOOTROOM);
    EXPECT_EQ(GamePlay::globalMoney, 500);
    // The player leaves the box on its stand and quits.
    Relaunch();
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(GamePlay::globalMoney, 500);

    const auto openFromTheShop = [&] {
        Press("Canvas/PlayMenu/ShopSlot/ShopButton");
        EXPECT_EQ(boxesLabel(), "My boxes x1");
        ASSERT_TRUE(boxesButton()->interactable);
        Press(map_paths::kShopBoxesButton);
        ASSERT_EQ(Menu(), MainMenuEnum::LOOTROOM);
        ASSERT_NE(GamePlay::lootVault->CurrentBox(), nullptr);
        EXPECT_EQ(GamePlay::lootVault->CurrentBox()->rarity, ITEMRARITY::LIMITED);
    };
    openFromTheShop();
    // A quit while the strip still slides: neither the box nor its prize is lost.
    Press(map_paths::kOpenButton);
    driver_->Frames(90);
    ASSERT_TRUE(Roller().isRolling);
    EXPECT_EQ(LootVault::lootBoxCount[2], 0);
    Relaunch();
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 1, 0}));

    openFromTheShop();
    const int32_t underFrame = OpenAndWatch();
    EXPECT_EQ(GamePlay::lootVault->PrizeClothes(), underFrame);
    Press(map_paths::kPrizeButton);
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY) << "no box left";
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 0, 0}));

    // Opened, it is gone for good.
    Relaunch();
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 0, 0}));
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    EXPECT_EQ(boxesLabel(), "My boxes x0");
}

TEST_F(WardrobeFlowTest, ADuplicateSellsForItsRaritysValue) {
    for (Clothes& piece : Library().clothes)
        piece.isUnlocked = true;
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    Press(map_paths::kBuyButtons[0]);
    EXPECT_EQ(GamePlay::globalMoney, 900);
    OpenAndWatch();
    const Clothes& prize = Library().clothes[static_cast<size_t>(GamePlay::lootVault->PrizeClothes())];
    EXPECT_EQ(prize.rarity, ITEMRARITY::MASS);
    EXPECT_EQ(Scene::Find("Canvas/LootRoomMenu/PrizeView/Card/TakeButton/Label")->GetComponent<Text>()->text,
              "Sell it");
    Press(map_paths::kPrizeButton);
    EXPECT_EQ(GamePlay::globalMoney, 950);
    EXPECT_TRUE(Game::isNeedSave);
}

TEST_F(WardrobeFlowTest, APiecePutOnFromTheGridChangesTheAvatarAndItsScore) {
    ClothesLibrary& library = Library();
    // The best hat of the catalogue, owned.
    int32_t best = -1;
    for (size_t i = 4; i < library.clothes.size(); ++i) {
        const Clothes& c = library.clothes[i];
        if (c.Category() == CLOTHESTYPE::HEAD && (best < 0 || c.Score() > library.clothes[best].Score()))
            best = static_cast<int32_t>(i);
    }
    ASSERT_GE(best, 0);
    library.clothes[static_cast<size_t>(best)].isUnlocked = true;
    const int32_t before = library.FashionScore();

    Press("Canvas/PlayMenu/WardrobeSlot/WardrobeButton");
    ASSERT_EQ(Menu(), MainMenuEnum::CLOTHES);
    const Transform& model = GamePlay::playerAvatar->avatar->transform();
    EXPECT_EQ(model.position(), Scene::Find(map_paths::kWardrobeStand)->transform().position());
    Press(map_paths::kWardrobeTabs[0]);
    auto cell = std::find_if(library.clothesPickersInGrid.begin(), library.clothesPickersInGrid.end(),
                             [&](const Ref<ClothesPicker>& c) { return c && c->clothes == best; });
    ASSERT_NE(cell, library.clothesPickersInGrid.end());
    ASSERT_TRUE(driver_->Press((*cell)->gameObject()));
    driver_->Frames(1);

    const Clothes& hat = library.clothes[static_cast<size_t>(best)];
    EXPECT_TRUE(hat.itemObject.front()->activeInHierarchy());
    EXPECT_FALSE(library.clothes[0].itemObject.front()->activeInHierarchy());
    EXPECT_FALSE(hat.isNew);
    EXPECT_EQ(ClothesLibrary::activeClothes[0], hat.saveID);
    const int32_t after = before - library.clothes[0].Score() + hat.Score();
    EXPECT_EQ(library.FashionScore(), after);
    ASSERT_TRUE(IsPresent(GamePlay::scorePanel));
    EXPECT_EQ(GamePlay::scorePanel->GetFashionScore(), after);

    // Back to play: the model stands on the avatar again.
    Press(map_paths::kWardrobeBack);
    EXPECT_EQ(Menu(), MainMenuEnum::PLAY);
    EXPECT_NE(model.position(), Scene::Find(map_paths::kWardrobeStand)->transform().position());
}

TEST_F(WardrobeFlowTest, WhatIsOwnedSeenAndWornOutlivesARelaunch) {
    ClothesLibrary& library = Library();
    const size_t piece = 10;
    library.clothes[piece].isUnlocked = true;
    library.clothes[piece].isNew = false;
    library.SetActiveClothes(static_cast<int32_t>(piece), true);
    const std::array<int32_t, 4> outfit = ClothesLibrary::activeClothes;
    Relaunch();
    ClothesLibrary& again = Library();
    EXPECT_TRUE(again.clothes[piece].isUnlocked);
    EXPECT_FALSE(again.clothes[piece].isNew);
    EXPECT_TRUE(again.clothes[piece + 1].isNew);
    EXPECT_EQ(ClothesLibrary::activeClothes, outfit);
    EXPECT_TRUE(again.clothes[piece].itemObject.front()->activeInHierarchy());
}

TEST_F(WardrobeFlowTest, TheFreeBundleCountsDownADayOfTheDeviceClockAcrossARelaunch) {
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    const Text& timer = *Scene::Find(map_paths::kShopTimer)->GetComponent<Text>();
    EXPECT_EQ(timer.text, "Once per day");
    Press(map_paths::kShopBundleButton);
    ASSERT_TRUE(RunUntilMenu(MainMenuEnum::LOOTROOM, 5));
    EXPECT_EQ(GamePlay::globalMoney, 1200);
    EXPECT_EQ(LootVault::lootBoxCount[0], 1);
    OpenAndWatch();
    Press(map_paths::kPrizeButton);
    ASSERT_EQ(Menu(), MainMenuEnum::PLAY);
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    EXPECT_EQ(timer.text, "24:00:00");
    const std::string answer = driver_->Run("clock advance 30\nframes 2");
    EXPECT_EQ(answer, Clock::ToLocalText(Clock::Now()) + "\nok");
    EXPECT_EQ(timer.text, "23:59:30");

    Relaunch();
    Press("Canvas/PlayMenu/ShopSlot/ShopButton");
    const Text& again = *Scene::Find(map_paths::kShopTimer)->GetComponent<Text>();
    EXPECT_EQ(again.text, "23:59:30");
    driver_->Run("clock advance 86369\nframes 2");
    EXPECT_EQ(again.text, "00:00:01");
    driver_->Run("clock advance 1\nframes 2");
    EXPECT_EQ(again.text, "Once per day");
}

TEST_F(WardrobeFlowTest, AfterEachWonRunTheBotOpensABoxAndKeepsOnlyWhatRaisesTheScore) {
    AutoplaySettings settings;
    settings.visitWardrobe = true;
    Autoplay bot(*driver_, settings);
    int score = Library().FashionScore(), owned = 4, money = GamePlay::globalMoney;
    for (int run = 1; run <= 3; ++run) {
        const RunReport report = bot.PlayRun();
        ASSERT_TRUE(report.won) << Autoplay::FormatRun(report);
        EXPECT_GE(report.fashionScore, score) << Autoplay::FormatRun(report);
        EXPECT_GE(report.clothesOwned, owned) << Autoplay::FormatRun(report);
        EXPECT_GT(report.rank, 0) << Autoplay::FormatRun(report);
        EXPECT_EQ(report.fashionScore, Library().FashionScore());
        score = report.fashionScore;
        owned = report.clothesOwned;
        EXPECT_NE(Autoplay::FormatRun(report).find("fashion " + std::to_string(score)), std::string::npos);
        // One pack from the real-money shop, in the first run only, and a restore that paid nothing again.
        EXPECT_EQ(report.packBought.empty(), run > 1) << Autoplay::FormatRun(report);
        EXPECT_EQ(report.purchasesRestored, run == 1) << Autoplay::FormatRun(report);
    }
    EXPECT_EQ(ShopRealLedger::grantedIds.size(), 1u);
    // The thousand and the pack's 300 bought boxes on the way, and nothing waits unopened.
    EXPECT_LT(GamePlay::globalMoney, money + 300 + 3 * 200);
    EXPECT_EQ(LootVault::lootBoxCount, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_GE(owned, 5);
}

} // namespace
} // namespace aisle
