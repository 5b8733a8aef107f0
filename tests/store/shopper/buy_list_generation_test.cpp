/*
 * Checks how a shopping list is made from the loaded store's offer, and the budget that comes with
 * it. A message's products, a random draw, the tutorial racks and a manual table each lead to rows
 * with a piece count. A message or manual list gets exactly the price of its pieces, the tutorial
 * 10 % more and the random list 20 % more. Level, seed and task cap are set before the store
 * loads, and the list is made after it, because loading fills the offer. Cases that need a second
 * list reset everything first.
 */
#include "core/custom_game_mode.h"
#include "list_fixture.h"

#include <set>

namespace aisle::test {
namespace {

class BuyListGenerationTest : public ListTest {
  protected:
    // The money the rows ask for at the shelf price, before any margin.
    static float RowsCost() {
        // Recomputes the cost from the rows themselves, so the budget can be checked although the
        // piece counts are drawn. In a single-piece list of Milk, Bread and Water it is 1.50 +
        // 2.00 + 3.00 = 6.50.
        float sum = 0.0f;
        for (const Ref<ListItem>& row : List().GetTaskList())
            sum += row->GetLevelItem().item->price * GamePlay::priceMultiply *
                   static_cast<float>(row->GetMaxCount());
        return sum;
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const Ref<ListItem>& row : List().GetTaskList())
            names.push_back(row->GetName());
        return names;
    }
};

// The order matters as well as the content, since the names are compared as a sequence. Caviar and
// Truffles are missing because no rack holds them, and other tests rely on that for products
// outside the offer.
TEST_F(BuyListGenerationTest, RacksOfferTheirProductsAsTheyFill) {
    LoadStore();
    std::vector<std::string> offered;
    for (const LevelItem& entry : List().GetOffer()) {
        offered.push_back(entry.item->itemName);
        EXPECT_TRUE(entry.rack) << entry.item->itemName;
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Milk", "Bread", "Water 6-pack", "Soap", "Cheese",
                                                 "Red Wine", "Eggs", "Rice"}));
}

// The paths of a message's list, each with its piece counts and margin.
struct MessageCase {
    const char* name;
    std::vector<std::string> products;
    // Makes every row ask for one piece, even a big product that otherwise asks for two.
    bool singlePieces;
    std::vector<std::string> rows;
    // Both ends are equal where the count is fixed, as with {2, 2} for a big product.
    std::vector<std::pair<int, int>> pieces; // per row, the inclusive range
    std::vector<std::string> logged;
};

// A message is followed literally: a product named twice gets two rows, unlike in a random list,
// and one that is not on offer is dropped and logged while the rest still make the list.
TEST_F(BuyListGenerationTest, MessageListPathsAndMargins) {
    const std::vector<MessageCase> cases = {
        {"three offered, the third big",
         {"Milk", "Bread", "Water"},
         false,
         {"Milk", "Bread", "Water 6-pack"},
         {{3, 5}, {3, 5}, {2, 2}},
         {}},
        {"single-piece store",
         {"Milk", "Bread", "Water"},
         true,
         {"Milk", "Bread", "Water 6-pack"},
         {{1, 1}, {1, 1}, {1, 1}},
         {}},
        {"a product named twice", {"Eggs", "Eggs"}, false, {"Eggs", "Eggs"}, {{3, 5}, {3, 5}}, {}},
        {"one product not on offer",
         {"Caviar", "Rice"},
         false,
         {"Rice"},
         {{3, 5}},
         {"Not on offer in this store: Caviar"}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Get().Reset();
        ResetState();
        LoadStore();
        if (c.singlePieces) {
            // The mode has to exist before the list is made, because the piece counts are settled
            // then.
            Scene::Create("Mode")->AddComponent<CustomGameMode>()->isSingleItemGeneration = true;
        }
        List().GenerateListFromArray(Products(c.products));
        ASSERT_EQ(RowNames(), c.rows);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_GE(Row(i).GetMaxCount(), c.pieces[i].first) << c.rows[i];
            EXPECT_LE(Row(i).GetMaxCount(), c.pieces[i].second) << c.rows[i];
            EXPECT_EQ(Row(i).GetText(), ListItem::OpenTaskText(c.rows[i], 0, Row(i).GetMaxCount()));
            EXPECT_TRUE(Row(i).IsEnable());
        }
        // No margin: the budget is exactly the listed prices.
        EXPECT_FLOAT_EQ(List().GetTastMoney(), RowsCost());
        // Nothing is spent yet, so the starting money and the remaining money are equal.
        EXPECT_FLOAT_EQ(List().GetStartMoney(), List().GetTastMoney());
        EXPECT_EQ(MoneyLabel(), BuyList::FormatMoney(RowsCost()));
        for (const std::string& line : c.logged)
            EXPECT_TRUE(Debug::Contains(line)) << line;
    }
}

TEST_F(BuyListGenerationTest, RowsTakeTheProductIcon) {
    LoadStore();
    List().GenerateListFromArray(Products({"Milk", "Water"}));
    EXPECT_EQ(Row(0).itemIco->sprite, "ico_milk");
    EXPECT_EQ(Row(1).itemIco->sprite, ""); // no icon given: the template's stays
}

// The random list, over many seeds: level + 1 tasks (capped), each product
// once and within the level's priority, 2 to 5 pieces (2 of a big one) and a
// 20 % margin.
struct RandomCase {
    const char* name;
    int32_t level;
    // The upper limit on tasks; it wins over level + 1 when it is smaller.
    int32_t maxPossible;
    size_t rows;
    int maxPriority;
};

// The row counts follow from three limits. Level 3 gives 3 + 1 = 4 rows, level 9 would give 10 but
// is capped at 5, and level 12 would give 13, is capped at 10 and ends at the 8 products on offer.
TEST_F(BuyListGenerationTest, RandomListOverManySeeds) {
    const std::vector<RandomCase> cases = {
        {"first level", 1, 8, 2, 1},
        {"level 3 leaves out priority 4", 3, 8, 4, 3},
        {"capped by the cohort", 9, 5, 5, 9},
        {"the offer runs out", 12, 10, 8, 12},
    };
    for (const RandomCase& c : cases) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            Runtime::Get().Reset();
            ResetState();
            GamePlay::level = c.level;
            BuyList::maxPossibleTaskCount = c.maxPossible;
            // The seed goes in before the store loads, so every random draw from then on depends
            // on it.
            DeviceData().seed = seed;
            LoadStore();
            // A message naming only products the store does not offer.
            List().GenerateListFromArray(Products({"Caviar", "Truffles"}));
            ASSERT_EQ(RowCount(), c.rows);
            // The maximum is the number of rows really made, so when the offer runs out it is 8,
            // not the 10 that were wanted.
            EXPECT_EQ(List().GetMaxTaskCount(), static_cast<int32_t>(c.rows));
            std::set<std::string> seen;
            for (size_t i = 0; i < RowCount(); ++i) {
                const Item& product = *Row(i).GetLevelItem().item;
                // The insert reports false when the name is already in the set, which is how a
                // repeated product is caught.
                EXPECT_TRUE(seen.insert(product.itemName).second) << product.itemName << " twice";
                EXPECT_LE(product.priority, c.maxPriority) << product.itemName;
                if (product.isBig) {
                    EXPECT_EQ(Row(i).GetMaxCount(), 2);
                } else {
                    EXPECT_GE(Row(i).GetMaxCount(), 2);
                    EXPECT_LE(Row(i).GetMaxCount(), 5);
                }
            }
            EXPECT_NEAR(List().GetTastMoney(), RowsCost() * 1.2f, 1e-4f);
            EXPECT_FLOAT_EQ(List().GetStartMoney(), List().GetTastMoney());
        }
    }
    EXPECT_TRUE(Debug::Contains("The message asks for nothing this store offers: a random list instead."));
}

TEST_F(BuyListGenerationTest, RandomListIsTheSameForTheSameClockSeed) {
    // Rebuilds the whole store for each call, so the two runs share nothing but the level and the
    // seed. Only the names are compared, not the piece counts.
    auto namesFor = [](uint32_t seed) {
        Runtime::Get().Reset();
        ResetState();
        GamePlay::level = 4;
        DeviceData().seed = seed;
        LoadStore();
        List().GenerateList();
        return RowNames();
    };
    EXPECT_EQ(namesFor(11), namesFor(11));
}

// The tutorial rows keep the rack they came from. Their budget is 3.50 x 1.1 = 3.85.
TEST_F(BuyListGenerationTest, TutorialListAsksOnePieceOfEachTutorialRackWithTenPercent) {
    LoadStore();
    List().GenerateListTutorial();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Milk", "Bread"}));
    EXPECT_EQ(Row(0).GetMaxCount(), 1);
    EXPECT_EQ(Row(1).GetMaxCount(), 1);
    EXPECT_EQ(Row(0).GetLevelItem().rack->gameObject().name, "RackMilk");
    EXPECT_NEAR(List().GetTastMoney(), (1.5f + 2.0f) * 1.1f, 1e-5f);
    EXPECT_EQ(MoneyLabel(), "3.85$");
}

// There is no fallback to a random list here: the level is logged and the list stays empty.
TEST_F(BuyListGenerationTest, TutorialListWithoutAnEntryForTheLevelMakesNothing) {
    GamePlay::level = 2;
    LoadStore();
    List().GenerateListTutorial();
    EXPECT_EQ(RowCount(), 0u);
    EXPECT_TRUE(Debug::Contains("No tutorial list for level 2!"));
}

TEST_F(BuyListGenerationTest, ManualListHasFixedCountsAndNoMargin) {
    LoadStore();
    // The flag makes InitGenerateBuyList take the manual table, so both are set before the call.
    List().isManualBuyList = true;
    List().manualTaskList = {{Product("Rice"), 4}, {Product("Soap"), 1}};
    List().InitGenerateBuyList();
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Rice", "Soap"}));
    EXPECT_EQ(Row(0).GetMaxCount(), 4);
    // Manual rows name a product but no rack, so code that uses a row's rack has to expect none.
    EXPECT_FALSE(Row(0).GetLevelItem().rack);
    EXPECT_FLOAT_EQ(List().GetTastMoney(), 4 * 1.25f + 0.75f);
    // Four Rice and one Soap give a budget of 5.75, yet the starting money stays at zero on this
    // path, unlike for a message list.
    EXPECT_FLOAT_EQ(List().GetStartMoney(), 0.0f);
}

TEST_F(BuyListGenerationTest, BudgetFollowsTheStorePriceFactor) {
    // The shelves charge the list price times the store's factor; so does the budget.
    LoadStore();
    // Set after loading, because a list copies its own factor into GamePlay when it is created and
    // would overwrite an earlier value. Two Waters at 3.00 then cost 12.00.
    GamePlay::priceMultiply = 2.0f;
    List().GenerateListFromArray(Products({"Water"}));
    EXPECT_FLOAT_EQ(List().GetTastMoney(), 2 * 3.0f * 2.0f);
}

// Both ways of making a list are tried again, and neither may add rows or budget to the first one.
TEST_F(BuyListGenerationTest, ListIsMadeOnce) {
    LoadStore();
    List().GenerateListFromArray(Products({"Milk"}));
    const float budget = List().GetTastMoney();
    List().GenerateListFromArray(Products({"Bread"}));
    List().InitGenerateBuyList();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Milk"}));
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget);
    EXPECT_TRUE(Debug::Contains("The shopping list is already made!"));
}

TEST_F(BuyListGenerationTest, ListCopiesItsPriceFactorWhenCreated) {
    GameObject* go = Scene::Create("List");
    // Kept inactive until the factor is set, since the list registers itself and copies the factor
    // on activation.
    go->SetActive(false);
    go->AddComponent<BuyList>()->priceMultiply = 3;
    go->SetActive(true);
    EXPECT_EQ(GamePlay::buyList.get(), go->GetComponent<BuyList>());
    EXPECT_FLOAT_EQ(GamePlay::priceMultiply, 3.0f);
}

} // namespace
} // namespace aisle::test
