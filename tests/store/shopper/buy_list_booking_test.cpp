/*
 * Takes pieces off the shelf and puts them back, and checks what that does to the list's rows, the
 * remaining budget and its label. A loaded store fills the offer, a list is made from it, and then
 * CompleteTask books a piece on a showing task row that still wants it, or else on the "Other"
 * row, while IncompleteTask reverses a booking. Both change the budget that GetTastMoney reads.
 * The later tests use eight tasks, of which five show first and three wait hidden. A store makes
 * its list only once, so tests that need other settings reset the runtime and load again.
 */
#include "list_fixture.h"
#include "platform/font.h"
#include "service/offline_service.h"
#include "support/started_service.h"
#include "ui/reward_video_master.h"
#include "ui/reward_video_ui.h"

namespace aisle::test {
namespace {

// A message list has no margin, so the starting budget is exactly the price of all pieces asked
// for. Milk costs 1.50 and Water 3.00 a piece; Milk and Bread ask for 3 to 5 pieces, so tests read
// the count from the row instead of assuming it.
class BuyListBookingTest : public ListTest {
  protected:
    // A store whose list asks for Milk, Bread and Water (big: 2 pieces).
    void SetUp() override {
        ListTest::SetUp();
        // The racks fill the offer while the store loads, and the list is matched against that
        // offer, so loading has to come first.
        LoadStore();
        List().GenerateListFromArray(Products({"Milk", "Bread", "Water"}));
        // A fatal failure in SetUp keeps the test body from running, so no test reaches for a row
        // that was not made.
        ASSERT_EQ(RowCount(), 3u);
        budget_ = List().GetTastMoney();
    }
    // The budget before any booking; the tests subtract what they spent from it.
    float budget_ = 0.0f;
};

// The open text has a space before the line break and the done text has none, which is why the
// first six characters are compared on their own. Once done, the second line shows the total paid:
// four pieces of Milk would read 6.00$.
TEST_F(BuyListBookingTest, PiecesTickTheirRowUntilDone) {
    ListItem& milk = Row(0);
    const int32_t asked = milk.GetMaxCount();
    List().CompleteTask(Product("Milk"));
    EXPECT_EQ(milk.GetText(), ListItem::OpenTaskText("Milk", 1, asked));
    EXPECT_EQ(milk.GetText().substr(0, 6), "Milk \n");
    EXPECT_FALSE(milk.IsDone());
    EXPECT_TRUE(milk.IsHighLight());
    // Starts at 1 because one piece is already booked; the last pass books the piece that closes
    // the row.
    for (int32_t i = 1; i < asked; ++i)
        List().CompleteTask(Product("Milk"));
    EXPECT_TRUE(milk.IsDone());
    EXPECT_EQ(milk.GetText(), "Milk\n" + BuyList::FormatMoney(1.5f * static_cast<float>(asked)));
    EXPECT_EQ(milk.textPro->color, milk.greenColor);
    EXPECT_EQ(milk.checkImage->sprite, "tick");
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_ - 1.5f * static_cast<float>(asked));
    EXPECT_FALSE(List().IsItemNeed("Milk"));
    EXPECT_TRUE(List().IsItemNeed("Bread"));
    EXPECT_FALSE(List().IsAllDone());
}

// Water is used because a big product asks for exactly two pieces, so the step from open to done
// is one booking.
TEST_F(BuyListBookingTest, ADoneRowStrikesItsNameThroughUntilAnUndoReopensIt) {
    ListItem& water = Row(2);
    ASSERT_NE(water.strike.get(), nullptr);
    GameObject& strike = water.strike->gameObject();
    EXPECT_FALSE(strike.activeSelf());
    List().CompleteTask(Product("Water"));
    EXPECT_FALSE(strike.activeSelf()) << "one piece of two is not the task done";
    List().CompleteTask(Product("Water"));
    ASSERT_TRUE(water.IsDone());
    EXPECT_TRUE(strike.activeSelf());
    // As long as the name, through the middle of its line: the upper of the label's two.
    const Font& font = Font::Default();
    // The strike is measured on the full product name at the label's font size, not on the short
    // name used to look the product up. The two-line label is centred, so the middle of its upper
    // line lies half a line height above the centre.
    EXPECT_FLOAT_EQ(water.strike->sizeDelta.x, font.MeasureWidth("Water 6-pack", 36.0f));
    EXPECT_FLOAT_EQ(water.strike->anchoredPosition.y, font.LineHeight(36.0f) * 0.5f);
    List().IncompleteTask(Product("Water"));
    EXPECT_FALSE(strike.activeSelf());
}

TEST_F(BuyListBookingTest, PieceIsBookedAtThePriceTakenOffTheShelf) {
    // A discounted piece costs what its shelf asked, not the list price.
    Item* piece = Scene::Create("Piece")->AddComponent<Item>();
    piece->itemName = "Milk";
    piece->price = 1.125f;
    List().CompleteTask(piece);
    EXPECT_FLOAT_EQ(Row(0).GetPrice(), 1.125f);
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_ - 1.125f);
}

// The "Other" row is opened first, so the check after two finished rows shows that it neither
// completes the list early nor holds it back at the end.
TEST_F(BuyListBookingTest, ListIsCompleteWhenEveryRowIsDoneOtherIncluded) {
    List().CompleteTask(Product("Caviar")); // the "Other" row counts as done
    CompleteRow(0);
    CompleteRow(1);
    EXPECT_FALSE(List().IsAllDone());
    CompleteRow(2);
    EXPECT_TRUE(List().IsAllDone());
}

// The "Other" row: what it says after a sequence of bookings (+) and undos (-).
struct OtherCase {
    const char* name;
    // Each step is booked or undone in order, by the product's lookup name.
    std::vector<std::pair<char, std::string>> steps;
    std::string text; // empty: no "Other" row
    // Counts the pieces on the "Other" row, not the ones on task rows.
    int32_t otherCount;
    // Includes pieces booked on task rows: three Waters spend 9.00, of which only the third, 3.00,
    // is on "Other".
    float spent; // off the budget in total
};

// Texts are compared exactly, down to the two spaces after a booking and the single one after an
// undo. Rice is on offer but not on this list, so it goes to "Other" just like Caviar, which no
// rack offers.
TEST_F(BuyListBookingTest, OtherRowTexts) {
    const std::vector<OtherCase> cases = {
        {"one product off the list", {{'+', "Caviar"}}, "Other  25.00$", 1, 25.0f},
        {"two products off the list", {{'+', "Caviar"}, {'+', "Truffles"}}, "Other  55.00$", 2, 55.0f},
        {"one of two undone",
         {{'+', "Caviar"}, {'+', "Truffles"}, {'-', "Truffles"}},
         "Other 25.00$",
         1,
         25.0f},
        {"the only one undone", {{'+', "Caviar"}, {'-', "Caviar"}}, "", 0, 0.0f},
        {"an offered product not on the list", {{'+', "Rice"}}, "Other  1.25$", 1, 1.25f},
        {"a piece beyond a big task's two",
         {{'+', "Water"}, {'+', "Water"}, {'+', "Water"}},
         "Other  3.00$",
         1,
         9.0f},
    };
    for (const OtherCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list from SetUp would refuse to be made again, so each case starts from a cleared
        // runtime and a newly loaded store.
        Runtime::Get().Reset();
        ResetState();
        LoadStore();
        List().GenerateListFromArray(Products({"Milk", "Bread", "Water"}));
        // Read anew because budget_ belongs to the list that the reset removed.
        const float budget = List().GetTastMoney();
        for (const auto& [op, product] : c.steps) {
            if (op == '+')
                List().CompleteTask(Product(product));
            else
                List().IncompleteTask(Product(product));
        }
        ListItem* other = List().OtherRow();
        // Undoing the last extra piece removes the row altogether instead of leaving it at zero,
        // so the row count falls back to the three tasks.
        if (c.text.empty()) {
            EXPECT_EQ(other, nullptr);
            EXPECT_EQ(RowCount(), 3u);
        } else {
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other, &Row(3)); // right after the task rows
            EXPECT_EQ(other->GetText(), c.text);
            EXPECT_EQ(other->textPro->color, other->redColor);
            EXPECT_TRUE(other->IsDone());
        }
        EXPECT_EQ(List().GetOtherCount(), c.otherCount);
        // A tolerance is used because several float additions and subtractions lie between the two
        // sums.
        EXPECT_NEAR(List().GetTastMoney(), budget - c.spent, 1e-4f);
    }
}

// Two pieces take 6.00 off the budget and the undo returns 3.00. Everything the done state changed
// has to go back: text, colour, tick box and highlight.
TEST_F(BuyListBookingTest, UndoOfATaskPieceReopensTheRow) {
    ListItem& water = Row(2);
    List().CompleteTask(Product("Water"));
    List().CompleteTask(Product("Water"));
    ASSERT_TRUE(water.IsDone());
    Step(30); // let the pulse end
    List().IncompleteTask(Product("Water"));
    EXPECT_FALSE(water.IsDone());
    EXPECT_EQ(water.GetText(), ListItem::OpenTaskText("Water 6-pack", 1, 2));
    EXPECT_EQ(water.textPro->color, Color::Black());
    EXPECT_EQ(water.checkImage->sprite, "tick_box");
    EXPECT_FLOAT_EQ(water.GetPrice(), 3.0f);
    EXPECT_TRUE(water.IsHighLight());
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_ - 3.0f);
}

TEST_F(BuyListBookingTest, UndoOfAnExtraPieceTakesItOffOtherNotTheTask) {
    // The fourth piece of a three-piece task went to "Other"; undoing it must
    // leave the task done and empty the "Other" row.
    CompleteRow(2);
    // The row asks for two pieces and has them, so this third one opens the "Other" row.
    List().CompleteTask(Product("Water"));
    ASSERT_NE(List().OtherRow(), nullptr);
    List().IncompleteTask(Product("Water"));
    EXPECT_TRUE(Row(2).IsDone());
    EXPECT_EQ(Row(2).GetTakenCount(), 2);
    EXPECT_EQ(List().OtherRow(), nullptr);
    EXPECT_EQ(List().GetOtherCount(), 0);
    // Three pieces cost 9.00 and one came back, which leaves 6.00 spent.
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_ - 6.0f);
}

// An undo without a matching booking must not refund anything, or the budget would grow beyond its
// start. Caviar has no row at all, Milk has a row with no pieces taken, and the null product is
// logged and ignored.
TEST_F(BuyListBookingTest, UndoWithNothingBookedChangesNothing) {
    List().IncompleteTask(Product("Caviar"));
    List().IncompleteTask(Product("Milk"));
    List().IncompleteTask(nullptr);
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_);
    EXPECT_EQ(Row(0).GetTakenCount(), 0);
    EXPECT_TRUE(Debug::Contains("Nothing booked to take back for Caviar"));
    EXPECT_TRUE(Debug::Contains("Nothing booked to take back for Milk"));
    EXPECT_TRUE(Debug::Contains("IncompleteTask without a product!"));
}

// A null product must not open an "Other" row, so the count stays at the three tasks.
TEST_F(BuyListBookingTest, BookingWithoutAProductIsLogged) {
    List().CompleteTask(nullptr);
    EXPECT_EQ(RowCount(), 3u);
    EXPECT_TRUE(Debug::Contains("CompleteTask without a product!"));
}

TEST_F(BuyListBookingTest, NegativeBudgetLabelIsRedWithTwoDecimals) {
    List().SetTaskMoney(1.5f);
    // Setting the budget directly is followed by an explicit label update here; the booking
    // further down refreshes the label itself.
    List().UpdateMoneyText();
    EXPECT_EQ(MoneyLabel(), "1.50$");
    EXPECT_EQ(List().moneyText->color, List().greenColor);
    Item* piece = Scene::Create("Piece")->AddComponent<Item>();
    piece->itemName = "Milk";
    piece->price = 3.0f;
    // 1.50 less 3.00 gives -1.50.
    List().CompleteTask(piece);
    EXPECT_EQ(MoneyLabel(), "-1.50$");
    EXPECT_EQ(List().moneyText->color, List().redColor);
}

TEST_F(BuyListBookingTest, NegativeBudgetOpensTheVideoOfferForMoney) {
    test::StartedOfflineService service;

    GameObject* offerPanel = Scene::Create("Offer");
    // The panel starts inactive, so finding it active at the end shows that the booking opened it.
    offerPanel->SetActive(false);
    auto* offer = offerPanel->AddComponent<RewardVideoUI>();
    auto* master = Scene::Create("Rewards")->AddComponent<RewardVideoMaster>();
    master->rewardVideo = offer;
    Step();

    List().SetTaskMoney(1.0f);
    List().CompleteTask(Product("Milk")); // 1.50 off a budget of 1.00
    EXPECT_EQ(MoneyLabel(), "-0.50$");
    EXPECT_TRUE(offerPanel->activeSelf());
    EXPECT_TRUE(offer->IsShowed());
}

TEST_F(BuyListBookingTest, BudgetSpentExactlyReadsZeroInGreen) {
    // 0.7 three times off a budget of 3 x 0.7 leaves a hair below 0 in floats;
    // that must not read "-0.00$" in red nor prompt the video offer.
    Runtime::Get().Reset();
    ResetState();
    LoadStore();
    // The price is set before the list is made, because the budget is worked out from it at that
    // point: 3 x 0.7.
    Product("Soap")->price = 0.7f;
    List().manualTaskList = {{Product("Soap"), 3}};
    List().GenerateListManual();
    for (int i = 0; i < 3; ++i)
        List().CompleteTask(Product("Soap"));
    // Proves the rounding really falls below zero here; without it the two checks below could pass
    // on an exact zero.
    EXPECT_LT(List().GetTastMoney(), 0.0f); // the float rounding this guards against
    EXPECT_EQ(MoneyLabel(), "0.00$");
    EXPECT_EQ(List().moneyText->color, List().greenColor);
}

// A reward raises the starting money along with what is left, so the difference between them, the
// amount spent, stays the same.
TEST_F(BuyListBookingTest, MoneyReward) {
    List().IncreaseMoney(10.0f);
    EXPECT_FLOAT_EQ(List().GetTastMoney(), budget_ + 10.0f);
    EXPECT_FLOAT_EQ(List().GetStartMoney(), budget_ + 10.0f);
    EXPECT_EQ(MoneyLabel(), BuyList::FormatMoney(budget_ + 10.0f));
}

// Amounts round to two decimals, and a negative one that rounds to zero loses its minus sign:
// -0.004 reads 0.00$ while -0.006 reads -0.01$. Thousands are not separated.
TEST_F(BuyListBookingTest, FormatMoneyTable) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0.00$"},    {1.5f, "1.50$"},     {-1.5f, "-1.50$"},     {12.345f, "12.35$"},
        {-0.004f, "0.00$"}, {-0.006f, "-0.01$"}, {1234.5f, "1234.50$"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(BuyList::FormatMoney(amount), text) << amount;
}

// ---- the two-part list ----

class TwoPartListTest : public ListTest {
  protected:
    // Eight products are the store's whole offer: five fill the first part and three are left for
    // the second.
    void SetUp() override {
        ListTest::SetUp();
        LoadStore();
        List().GenerateListFromArray(
            Products({"Milk", "Bread", "Water", "Soap", "Cheese", "Wine", "Eggs", "Rice"}));
        ASSERT_EQ(RowCount(), 8u);
    }
};

TEST_F(TwoPartListTest, RowsBeyondFiveWaitHidden) {
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Row(i).IsEnable(), i < 5) << i;
        EXPECT_EQ(Row(i).gameObject().activeSelf(), i < 5) << i;
    }
    // A piece of row 7's product while the first part shows goes to "Other".
    List().CompleteTask(Product("Eggs"));
    // Eggs are on the list, but their row is still hidden, so the piece must not count towards it
    // in advance.
    EXPECT_EQ(Row(6).GetTakenCount(), 0);
    ASSERT_NE(List().OtherRow(), nullptr);
    EXPECT_TRUE(List().OtherRow()->IsEnable());
}

TEST_F(TwoPartListTest, SecondPartOpensWhenTheFirstFiveAreDoneAndCompletes) {
    List().CompleteTask(Product("Eggs")); // "Other" row, shown below the first part
    for (size_t i = 0; i < 4; ++i)
        CompleteRow(i);
    EXPECT_FALSE(List().IsSecondListPart());
    // The fifth finished row switches the parts within the same booking; no frame has to pass. The
    // "Other" row belongs to neither part and stays visible.
    CompleteRow(4);
    EXPECT_TRUE(List().IsSecondListPart());
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Row(i).IsEnable(), i >= 5) << i;
    EXPECT_TRUE(List().OtherRow()->IsEnable());
    EXPECT_FALSE(List().IsAllDone());

    CompleteRow(5);
    CompleteRow(6);
    EXPECT_FALSE(List().IsAllDone());
    CompleteRow(7);
    // The first part is hidden but done: the list is complete.
    EXPECT_TRUE(List().IsAllDone());
}

TEST_F(TwoPartListTest, SecondPartShowsAnInterstitialOnlyForTheAdsCohort) {
    for (const bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ads cohort" : "no ads");
        // Started anew in each pass and gone at its end, so an interstitial from one pass cannot
        // show up in another.
        test::StartedOfflineService service;
        ASSERT_TRUE(service->IsInitialized());
        Runtime::Get().Reset();
        ResetState();
        // Set after the resets so that they cannot undo it, and before the store loads.
        BuyList::isAdsOnSecondListPart = ads;
        LoadStore();
        List().GenerateListFromArray(
            Products({"Milk", "Bread", "Water", "Soap", "Cheese", "Wine", "Eggs", "Rice"}));
        for (size_t i = 0; i < 4; ++i)
            CompleteRow(i);
        // Four finished rows must not trigger it yet; only the booking that opens the second part
        // may.
        EXPECT_EQ(service->overlay(), ServiceOverlay::None);
        CompleteRow(4);
        EXPECT_EQ(service->overlay(), ads ? ServiceOverlay::Interstitial : ServiceOverlay::None);
    }
}

// The Eggs piece was booked while its row was hidden. That row is visible by the time of the undo
// but holds no pieces, so the undo has to look to "Other" instead of driving the row below zero.
TEST_F(TwoPartListTest, UndoOfAHiddenPartProductTakesItOffOther) {
    List().CompleteTask(Product("Eggs"));
    for (size_t i = 0; i < 5; ++i)
        CompleteRow(i);
    ASSERT_TRUE(List().IsSecondListPart());
    // Row 7 shows now, untouched; the Eggs piece sits on "Other".
    List().IncompleteTask(Product("Eggs"));
    EXPECT_EQ(Row(6).GetTakenCount(), 0);
    EXPECT_EQ(Row(6).GetText(), ListItem::OpenTaskText("Eggs", 0, Row(6).GetMaxCount()));
    EXPECT_EQ(List().OtherRow(), nullptr);
}

// Finished first-part rows are hidden after the switch, so a returned piece must show its row
// again. Otherwise the task would be open with nothing on screen asking for it, and buying the
// piece again has to close that row, not open "Other".
TEST_F(TwoPartListTest, UndoOfAFirstPartPieceAfterTheSwitchBringsItsRowBack) {
    for (size_t i = 0; i < 5; ++i)
        CompleteRow(i);
    ASSERT_TRUE(List().IsSecondListPart());
    List().IncompleteTask(Product("Cheese")); // row 5's last piece
    EXPECT_FALSE(Row(4).IsDone());
    EXPECT_TRUE(Row(4).IsEnable());
    List().CompleteTask(Product("Cheese"));
    EXPECT_TRUE(Row(4).IsDone());
    EXPECT_EQ(List().OtherRow(), nullptr);
}

TEST_F(TwoPartListTest, ShortRandomListKeepsOtherRightAfterItsRows) {
    // Ten tasks wanted from an offer of eight: eight rows, and "Other" is the
    // row after the last of them, not at the tenth place.
    Runtime::Get().Reset();
    ResetState();
    // Level 12 would ask for 13 tasks; the cap makes it 10 and the offer only has 8.
    GamePlay::level = 12;
    BuyList::maxPossibleTaskCount = 10;
    LoadStore();
    List().GenerateList();
    ASSERT_EQ(RowCount(), 8u);
    List().CompleteTask(Product("Caviar"));
    ASSERT_EQ(RowCount(), 9u);
    EXPECT_EQ(List().OtherRow(), &Row(8));
    // Counts the task rows alone, so it stays at 8 while the list holds 9 rows.
    EXPECT_EQ(List().TaskRowCount(), 8);
    List().IncompleteTask(Product("Caviar"));
    EXPECT_EQ(RowCount(), 8u);
    EXPECT_EQ(List().OtherRow(), nullptr);
}

} // namespace
} // namespace aisle::test
