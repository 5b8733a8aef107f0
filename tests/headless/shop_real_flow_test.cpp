// The real-money shop as a player meets it on the shipped map, with the
// offline store behind it: each pack pays its content once, whatever the
// store does next (a second delivery, a delivery after a relaunch while the
// purchase was left unfinished, a restore of everything it sold); a failed
// purchase and an identifier that names no pack pay nothing and close the
// cover; a restore shows its messages and ignores a second press.
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "core/save_file_calls.h"
#include "engine/platform_state.h"
#include "headless/map_paths.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/map_player.h"
#include "ui/main_ui.h"
#include "ui/restore_purchase_ui.h"
#include "ui/shop_real.h"
#include "ui/shop_real_control.h"
#include "ui/shop_real_ledger.h"
#include "wardrobe/loot_vault.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace aisle {
namespace {

constexpr int32_t kStartMoney = 1000;

class ShopRealFlowTest : public test::MapPlayerTest {
  protected:
    void SetUp() override {
        NewGame("aisle_shopreal_", 23);
        // Level 5 with money, past the map's one-time gift (line 5): the map's
        // box shop, and the packs beyond it, are open.
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n5\n"
                                                     << kStartMoney << "\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        Start();
    }
    void OpenPacks() {
        if (Game::mainUI->GetActiveMenu() != MainMenuEnum::PLAY) Game::mainUI->ActivePlayMenu();
        Press("Canvas/PlayMenu/ShopSlot/ShopButton");
        Press(map_paths::kShopRealButton);
        ASSERT_EQ(Game::mainUI->GetActiveMenu(), MainMenuEnum::SHOPREAL);
    }
    // Presses a pack's button and answers the store's overlay.
    void Buy(size_t pack, std::string_view answer = "buy") {
        Press(map_paths::kPackButtons[pack]);
        ASSERT_EQ(service_->overlay(), ServiceOverlay::Purchase);
        EXPECT_EQ(service_->overlayProduct(), ShopReal::applicationId + std::string(kPacks[pack].suffix));
        EXPECT_TRUE(Shown(map_paths::kPurchasePanel));
        ASSERT_TRUE(driver_->Run("service " + std::string(answer)) == "ok");
        driver_->Frames(2);
    }
    static int32_t Boxes() {
        int32_t total = 0;
        for (int32_t count : LootVault::lootBoxCount)
            total += count;
        return total;
    }
    int Unfinished() {
        int n = 0;
        for (const StoreTransaction& t : service_->transactions())
            n += t.finished ? 0 : 1;
        return n;
    }
};

TEST_F(ShopRealFlowTest, EachPackPaysItsContentOnceAndASecondDeliveryNothing) {
    int32_t money = kStartMoney;
    for (size_t pack = 0; pack < kPackCount; ++pack) {
        SCOPED_TRACE(kPacks[pack].suffix);
        OpenPacks();
        const std::array<int32_t, kRarityCount> boxesBefore = LootVault::lootBoxCount;
        Debug::ClearHistory();
        Buy(pack);
        const PackContent& content = kPacks[pack];
        money += content.money;
        EXPECT_EQ(GamePlay::globalMoney, money);
        EXPECT_EQ(LootVault::lootBoxCount[0], boxesBefore[0] + content.massBoxes);
        EXPECT_EQ(LootVault::lootBoxCount[1], boxesBefore[1] + content.brandBoxes);
        EXPECT_EQ(LootVault::lootBoxCount[2], boxesBefore[2] + content.limitedBoxes);
        EXPECT_FALSE(Shown(map_paths::kPurchasePanel));
        EXPECT_TRUE(Debug::Contains("Purchase Complete in RealShop!"));
        const bool boxPack = content.massBoxes + content.brandBoxes + content.limitedBoxes > 0;
        EXPECT_EQ(Game::mainUI->GetActiveMenu(), boxPack ? MainMenuEnum::LOOTROOM : MainMenuEnum::SHOPREAL);
        EXPECT_EQ(Unfinished(), 0) << "granted, recorded and finished";

        // The store delivers the same purchase again: nothing more.
        const int32_t boxes = Boxes();
        ASSERT_EQ(driver_->Run("service duplicate"), "ok");
        driver_->Frames(2);
        EXPECT_EQ(GamePlay::globalMoney, money);
        EXPECT_EQ(Boxes(), boxes);
    }
    EXPECT_EQ(ShopRealLedger::grantedIds.size(), kPackCount);
    // The wallet is on the disk with the grants.
    std::ifstream data(game_->dataDir() / "Data.sav");
    std::string version, level, wallet;
    std::getline(data, version);
    std::getline(data, level);
    std::getline(data, wallet);
    EXPECT_EQ(wallet, std::to_string(money));
}

TEST_F(ShopRealFlowTest, AFailedPurchaseAndAnUnknownProductPayNothingAndCloseTheCover) {
    OpenPacks();
    Debug::ClearHistory();
    Buy(0, "cancel");
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney);
    EXPECT_FALSE(Shown(map_paths::kPurchasePanel));
    EXPECT_TRUE(Debug::Contains("Purchase Fail in RealShop!"));

    // Without the network the store refuses at once.
    ASSERT_EQ(driver_->Run("service network off"), "ok");
    Press(map_paths::kPackButtons[1]);
    driver_->Frames(2);
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney);
    EXPECT_FALSE(Shown(map_paths::kPurchasePanel));
    ASSERT_EQ(driver_->Run("service network on"), "ok");

    // A product the shop does not sell.
    Debug::ClearHistory();
    Game::mainUI->SetPurchasePanelVisible(true);
    service_->Purchase(ShopReal::applicationId + ".goldpack", {});
    ASSERT_EQ(driver_->Run("service buy"), "ok");
    driver_->Frames(2);
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_FALSE(Shown(map_paths::kPurchasePanel));
    EXPECT_TRUE(Debug::Contains("Purchase Complete in RealShop!"));
    EXPECT_EQ(Unfinished(), 0) << "finished, so it is not delivered at every start";
}

TEST_F(ShopRealFlowTest, ARestoreShowsItsMessagesPaysNothingAgainAndIgnoresASecondPress) {
    OpenPacks();
    Buy(4);
    ASSERT_EQ(GamePlay::globalMoney, kStartMoney + 3500);
    RestorePurchaseUI& restore = *Scene::Find(map_paths::kRestoreInfo)->GetComponent<RestorePurchaseUI>();

    ASSERT_TRUE(driver_->Press(*Scene::Find(map_paths::kRestoreButton)));
    EXPECT_TRUE(Shown(map_paths::kRestoreStart));
    // The answer has not come yet: a second press does nothing.
    EXPECT_TRUE(restore.isInProgress);
    restore.RestorePurchases();
    EXPECT_TRUE(Shown(map_paths::kRestoreStart));
    driver_->Frames(2);
    EXPECT_FALSE(restore.isInProgress);
    EXPECT_TRUE(Shown(map_paths::kRestoreComplete));
    EXPECT_FALSE(Shown(map_paths::kRestoreStart));
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 3500) << "the restore brought back a paid pack";
    // While the message shows another restore does nothing either.
    restore.RestorePurchases();
    EXPECT_TRUE(Shown(map_paths::kRestoreComplete));
    driver_->Run("seconds 2.1");
    EXPECT_FALSE(Shown(map_paths::kRestoreBackground));

    // A restore the store refuses shows the failure and offers the button again.
    ASSERT_EQ(driver_->Run("service network off"), "ok");
    restore.isRestored = false;
    driver_->Frames(1);
    Press(map_paths::kRestoreButton);
    driver_->Frames(2);
    EXPECT_TRUE(Shown(map_paths::kRestoreFail));
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 3500);
    ASSERT_EQ(driver_->Run("service network on"), "ok");
    driver_->Frames(1);
    EXPECT_TRUE(Scene::Find(map_paths::kRestoreButton)->GetComponent<Button>()->interactable);
}

TEST_F(ShopRealFlowTest, APurchaseLeftUnfinishedIsDeliveredAfterARelaunchAndPaysNothingMore) {
    OpenPacks();
    // The acknowledgement never reaches the store, as when the game dies right after paying.
    ASSERT_EQ(driver_->Run("service finish off"), "ok");
    Buy(2);
    ASSERT_EQ(GamePlay::globalMoney, kStartMoney + 1700);
    EXPECT_EQ(Unfinished(), 1);
    Relaunch();
    driver_->Frames(3);
    EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 1700);
    EXPECT_EQ(Unfinished(), 0) << "the delivery at the start was finished";
    // And the store's own start-up delivery again, on command.
    ASSERT_EQ(driver_->Run("service pending"), "0");
}

// A kill between a pay-out's two writes leaves the ledger's pending grant on
// the disk, and Data.sav with the wallet either before or after the pay-out;
// the store delivers the unfinished purchase again at the next start, and the
// pack is paid exactly once either way.
TEST_F(ShopRealFlowTest, AKillBetweenThePayOutsTwoWritesStillPaysOnce) {
    struct Case {
        const char* name;
        bool payOutSaved; // Data.sav holds the wallet after the pay-out
    };
    for (const Case c :
         {Case{"after the wallet was saved", true}, Case{"before the wallet was saved", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenPacks();
        ASSERT_EQ(driver_->Run("service finish off"), "ok");
        Buy(2);
        ASSERT_EQ(GamePlay::globalMoney, kStartMoney + 1700);
        const std::string id = ShopRealLedger::grantedIds.back();
        Quit();
        // The disk as the kill left it: the grant still pending, the wallet as the case says.
        const int32_t wallet = c.payOutSaved ? kStartMoney + 1700 : kStartMoney;
        std::ofstream(game_->dataDir() / "ShopReal.sav") << "2\n0\n"
                                                         << id << "\n"
                                                         << kStartMoney + 1700 << "\n";
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n5\n" << wallet << "\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        game_->Relaunch();
        Start();
        driver_->Frames(3);
        EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 1700);
        EXPECT_EQ(Unfinished(), 0) << "the delivery at the start was finished";
        EXPECT_TRUE(ShopRealLedger::IsGranted(id));
        EXPECT_TRUE(ShopRealLedger::pendingId.empty());
    }
}

// The disk at each rename of a save file: what a kill just before it leaves.
std::filesystem::path snapshotFrom, snapshotTo;
int snapshots = 0;
int SnapshotThenRename(const char* from, const char* to) {
    std::filesystem::copy(snapshotFrom, snapshotTo / std::to_string(snapshots++),
                          std::filesystem::copy_options::recursive);
    return ::rename(from, to);
}

// A pack of boxes is saved in three files one after the other: the ledger's
// pending grant, Data.sav with the wallet, LootBoxes.sav with the boxes, then
// the ledger's record. A kill before any of those writes leaves the disk as it
// was then; the store delivers the unfinished purchase at the next start, and
// the pack's money and boxes are paid exactly once, whichever write was last.
TEST_F(ShopRealFlowTest, ABoxPackKilledAtAnyStepOfItsPayOutPaysItsBoxesExactlyOnce) {
    OpenPacks();
    ASSERT_EQ(driver_->Run("service finish off"), "ok");
    const std::filesystem::path kills = game_->dataDir().string() + "_kills";
    std::filesystem::remove_all(kills);
    std::filesystem::create_directories(kills);
    snapshotFrom = game_->dataDir();
    snapshotTo = kills;
    snapshots = 0;
    SaveCalls().rename = SnapshotThenRename;
    Buy(5);
    SaveCalls() = SystemSaveFileCalls();
    ASSERT_EQ(GamePlay::globalMoney, kStartMoney + 700);
    ASSERT_EQ(LootVault::lootBoxCount, (LootBoxCounts{3, 0, 0, 0}));
    // The last: after the ledger's record, before the store heard of it.
    std::filesystem::copy(game_->dataDir(), kills / std::to_string(snapshots++),
                          std::filesystem::copy_options::recursive);
    ASSERT_GE(snapshots, 4) << "the pending grant, the wallet, the boxes and the record";
    Quit();

    // A start on the folder as it stands, up to the map.
    const auto startToTheMap = [&] {
        game_->Relaunch();
        driver_ = &game_->driver();
        service_.Install(serviceSettings_);
        ASSERT_TRUE(driver_->Load("Boot"));
        ASSERT_TRUE(driver_->WaitScene(GamePlay::kWorldMap, 5));
        driver_->Frames(5);
    };
    for (int kill = 0; kill < snapshots; ++kill) {
        SCOPED_TRACE("a kill before write " + std::to_string(kill + 1));
        std::filesystem::remove_all(game_->dataDir());
        std::filesystem::copy(kills / std::to_string(kill), game_->dataDir(),
                              std::filesystem::copy_options::recursive);
        startToTheMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Unfinished(), 0) << "delivered again at the start, and finished";
        EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 700);
        EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{3, 0, 0, 0}));
        EXPECT_TRUE(ShopRealLedger::pendingId.empty());
        // And what this start leaves on the disk for the next one.
        Quit();
        startToTheMap();
        if (HasFatalFailure()) return;
        EXPECT_EQ(GamePlay::globalMoney, kStartMoney + 700);
        EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{3, 0, 0, 0}));
        Quit();
    }
    std::filesystem::remove_all(kills);
}

// The cohort that sees the box packs first gets the page's alternative order;
// everyone else the scene's.
TEST_F(ShopRealFlowTest, TheTilesFollowTheAlternativeOrderOnlyForItsCohort) {
    const auto firstTile = [] {
        return Scene::Find(map_paths::kPackTiles)->transform().children().front()->gameObject().name;
    };
    EXPECT_EQ(firstTile(), "Moneypack1Tile");
    OpenPacks();
    EXPECT_EQ(firstTile(), "Moneypack1Tile");
    EXPECT_TRUE(IsPresent(GamePlay::shopRealControl));
    EXPECT_FALSE(Shown("Canvas/ShopRealMenu/Cover"));

    serviceSettings_.cohort = "FreePackFirst"; // the A/B cohort the next start's service assigns
    Relaunch();
    EXPECT_TRUE(ShopRealControl::isFreeFirstSibling);
    OpenPacks();
    EXPECT_EQ(firstTile(), "LootpackTile");
    EXPECT_EQ(Scene::Find(map_paths::kPackTiles)->transform().children()[2]->gameObject().name,
              "Moneypack1Tile");
}

} // namespace
} // namespace aisle
