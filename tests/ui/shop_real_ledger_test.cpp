// ShopReal.sav on damaged input: whatever the file holds, the ledger reads
// at most its bound of usable ids and never fails; what it read comes back
// from the file it writes. A grant a kill left pending is settled at the next
// start from the wallet and the boxes on the disk: paid exactly once.
#include "core/data_file.h"
#include "core/game_play.h"
#include "core/save_file.h"
#include "map/map_fixture.h"
#include "platform/log.h"
#include "ui/shop_real_ledger.h"
#include "wardrobe/loot_box_file.h"
#include "wardrobe/loot_vault.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

std::vector<std::string> Read(const std::string& content, std::optional<PendingGrant>* pending = nullptr) {
    SaveReader reader{std::string(kShopRealFileName), content};
    std::vector<std::string> ids{"left over"};
    std::optional<PendingGrant> read = PendingGrant{"left over", 1};
    ReadGrantedPurchases(reader, ids, read);
    if (pending) *pending = read;
    return ids;
}

TEST(ShopRealLedgerTest, DamagedFilesReadOnlyUsableIds) {
    const std::string tooLong(kMaxTransactionIdBytes + 1, 'x');
    struct Case {
        std::string content;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"", {}},
        {"1\n2\na\nb\n", {"a", "b"}},
        {"1\n5\na\n", {"a"}},                    // ends early
        {"1\n1\na\nb\n", {"a"}},                 // more lines than the count
        {"1\n-4\na\n", {}},                      // a negative count
        {"1\nmany\na\n", {}},                    // no count
        {"1\n3\na\n\n" + tooLong + "\n", {"a"}}, // an empty and an over-long id
        {"1\r\n2\r\nc\r\nd\r\n", {"c", "d"}},    // CRLF
    };
    for (const Case& c : cases) {
        Debug::ClearHistory();
        EXPECT_EQ(Read(c.content), c.ids) << c.content;
    }
    // A count past the bound reads the bound's worth.
    std::string big = "1\n999999\n";
    for (size_t i = 0; i < kMaxGrantedPurchases + 10; ++i)
        big += "t" + std::to_string(i) + "\n";
    const std::vector<std::string> ids = Read(big);
    ASSERT_EQ(ids.size(), kMaxGrantedPurchases);
    EXPECT_EQ(ids.back(), "t" + std::to_string(kMaxGrantedPurchases - 1));
}

TEST(ShopRealLedgerTest, TheWriterKeepsTheNewestIdsWithinTheBound) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < kMaxGrantedPurchases + 3; ++i)
        ids.push_back("t" + std::to_string(i));
    SaveWriter writer;
    WriteGrantedPurchases(writer, ids, PendingGrant{"t9", 1300});
    std::optional<PendingGrant> pending;
    const std::vector<std::string> back = Read(writer.content(), &pending);
    ASSERT_EQ(back.size(), kMaxGrantedPurchases);
    EXPECT_EQ(back.front(), "t3");
    EXPECT_EQ(back.back(), ids.back());
    EXPECT_EQ(pending, (PendingGrant{"t9", 1300}));
}

TEST(ShopRealLedgerTest, APendingGrantIsReadOnlyWithItsIdAndWallet) {
    struct Case {
        std::string content;
        std::optional<PendingGrant> pending;
    };
    const Case cases[] = {
        {"1\n1\na\n", std::nullopt}, // a first version's file ends with its ids
        {"2\n1\na\nt9\n1300\n", PendingGrant{"t9", 1300}},
        {"2\n1\na\n\n0\n", std::nullopt},      // none pending
        {"2\n1\na\nt9\n", std::nullopt},       // its wallet cut off
        {"2\n1\na\nt9\nlots\n", std::nullopt}, // no wallet
        {"2\n1\na\n" + std::string(kMaxTransactionIdBytes + 1, 'x') + "\n5\n", std::nullopt},
        {"3\n1\na\nt9\n1300\n4\n4\n0\n0\n0\n3\n0\n0\n0\n",
         PendingGrant{"t9", 1300, {4, 0, 0, 0}, {3, 0, 0, 0}}},
        {"3\n1\na\nt9\n1300\n", PendingGrant{"t9", 1300}}, // its boxes cut off: money only
        {"3\n1\na\nt9\n1300\n6\n1\n2\n3\n4\n5\n6\n-1\n9\n0\n0\n0\n0\n",
         PendingGrant{"t9", 1300, {1, 2, 3, 4}, {0, 9, 0, 0}}}, // rarities past the fourth dropped
    };
    for (const Case& c : cases) {
        std::optional<PendingGrant> pending;
        EXPECT_EQ(Read(c.content, &pending), std::vector<std::string>{"a"}) << c.content;
        EXPECT_EQ(pending, c.pending) << c.content;
    }
}

// A kill during a pay-out of 700 money and 3 MASS boxes leaves each of
// Data.sav and LootBoxes.sav before or after it; the ledger's pending grant
// says what the pay-out makes.
class PendingGrantTest : public MapTest {};

TEST_F(PendingGrantTest, AGrantLeftPendingIsPaidOnceWhicheverFilesTheKillLeftBehind) {
    struct Case {
        const char* name;
        int32_t walletOnDisk;
        LootBoxCounts boxesOnDisk;
        bool paid;
    };
    const LootBoxCounts before{1, 0, 2, 0}, after{4, 0, 2, 0};
    const Case cases[] = {
        {"both saved", 1700, after, true},
        {"the wallet saved, the boxes not", 1700, before, true},
        {"the boxes saved, the wallet not", 1000, after, true},
        {"neither saved", 1000, before, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStaticHolders();
        ForgetKeptSaveFiles();
        WriteText("Data.sav", "2\n5\n" + std::to_string(c.walletOnDisk) + "\n0\n1\n0\n5\n0\n0\n0\n0\n0\n");
        SaveWriter boxes;
        WriteLootBoxCounts(boxes, c.boxesOnDisk);
        WriteText("LootBoxes.sav", boxes.content());
        SaveWriter ledger;
        WriteGrantedPurchases(ledger, {"t1"}, PendingGrant{"t2", 1700, after, {3, 0, 0, 0}});
        WriteText("ShopReal.sav", ledger.content());

        LoadDataFile();
        LootBoxSave::Load();
        ShopRealLedger::Load();
        EXPECT_EQ(ShopRealLedger::IsGranted("t2"), c.paid);
        EXPECT_EQ(GamePlay::globalMoney, c.paid ? 1700 : 1000);
        EXPECT_EQ(LootVault::lootBoxCount, c.paid ? after : before);
        EXPECT_EQ(ReadText("ShopReal.sav"), "3\n" + std::string(c.paid ? "2\nt1\nt2\n" : "1\nt1\n") +
                                                "\n0\n4\n0\n0\n0\n0\n0\n0\n0\n0\n")
            << "settled, nothing pending";

        // What the next start finds on the disk: the same, with no grant left to settle.
        ResetStaticHolders();
        ForgetKeptSaveFiles();
        LoadDataFile();
        LootBoxSave::Load();
        EXPECT_EQ(GamePlay::globalMoney, c.paid ? 1700 : 1000);
        EXPECT_EQ(LootVault::lootBoxCount, c.paid ? after : before);
    }
}

// A money pack leaves the boxes as they were, so only the wallet can tell.
TEST_F(PendingGrantTest, AMoneyPackLeftPendingIsToldByTheWalletAlone) {
    for (const bool walletSaved : {true, false}) {
        SCOPED_TRACE(walletSaved ? "wallet saved" : "wallet not saved");
        ResetStaticHolders();
        ForgetKeptSaveFiles();
        const int32_t wallet = walletSaved ? 2000 : 1000;
        WriteText("Data.sav", "2\n5\n" + std::to_string(wallet) + "\n0\n1\n0\n5\n0\n0\n0\n0\n0\n");
        WriteText("LootBoxes.sav", "1\n4\n2\n0\n0\n0\n");
        WriteText("ShopReal.sav", "3\n0\nt3\n2000\n4\n2\n0\n0\n0\n0\n0\n0\n0\n");
        LoadDataFile();
        LootBoxSave::Load();
        ShopRealLedger::Load();
        EXPECT_EQ(ShopRealLedger::IsGranted("t3"), walletSaved);
        EXPECT_EQ(GamePlay::globalMoney, wallet);
        EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{2, 0, 0, 0}));
    }
}

// Until the file that missed the pay-out is saved, the grant stays pending
// on the disk for the next start; this process counts it paid.
TEST_F(PendingGrantTest, AGrantWhoseBoxesCannotBeSavedStaysPendingForTheNextStart) {
    WriteText("Data.sav", "2\n5\n1700\n0\n1\n0\n5\n0\n0\n0\n0\n0\n");
    WriteText("LootBoxes.sav", "1\n4\n1\n0\n0\n0\n");
    const std::string ledger = "3\n0\nt2\n1700\n4\n4\n0\n0\n0\n3\n0\n0\n0\n";
    WriteText("ShopReal.sav", ledger);
    std::filesystem::create_directory(TemporaryPathFor(File("LootBoxes.sav")));
    std::filesystem::create_directory(TemporaryPathFor(File("LootBoxes.sav.2")));
    LoadDataFile();
    LootBoxSave::Load();
    ShopRealLedger::Load();
    EXPECT_TRUE(ShopRealLedger::IsGranted("t2"));
    EXPECT_EQ(LootVault::lootBoxCount, (LootBoxCounts{4, 0, 0, 0}));
    EXPECT_TRUE(LootBoxSave::isNeedSave) << "the next save tries again";
    EXPECT_EQ(ReadText("ShopReal.sav"), ledger);
    EXPECT_TRUE(Debug::Contains("RealShop: t2 could not be completed on the disk; it stays pending"));
}

} // namespace
} // namespace aisle
