// ShopReal.sav on damaged input: whatever the file holds, the ledger reads
// at most its bound of usable ids and never fails; what it read comes back
// from the file it writes.
#include "core/save_file.h"
#include "platform/log.h"
#include "ui/shop_real_ledger.h"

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
    };
    for (const Case& c : cases) {
        std::optional<PendingGrant> pending;
        EXPECT_EQ(Read(c.content, &pending), std::vector<std::string>{"a"}) << c.content;
        EXPECT_EQ(pending, c.pending) << c.content;
    }
}

} // namespace
} // namespace aisle
