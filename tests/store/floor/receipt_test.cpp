// The receipt: its lines and totals, the coupons it offers, the one coupon a
// run takes, and the line template.
#include "headless/store_paths.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "receipt_fixture.h"
#include "store/shopper/discount_coupon.h"
#include "store/shopper/list_item.h"
#include "store/shopper/receipt_text.h"

#include <array>
#include <cmath>
#include <set>

namespace aisle::test {
namespace {

using Line = std::array<std::string, 4>;

// Lines are compared as exact text, so this must have the same number of dashes as the receipt
// prints.
constexpr const char* kSeparator = "----------------------------";
constexpr int kCoupons = static_cast<int>(store_paths::kCoupons.size());

// The helpers look their objects up by path on each call and keep nothing. That matters because
// Load replaces the whole store, after which a stored reference would point to an object that is
// gone.
class ReceiptTest : public ReceiptStoreTest {
  protected:
    // Works before the menu is shown too, since a path also finds inactive objects. One test
    // relies on this to add a coupon before the receipt opens.
    static ShopReceipt& Receipt() {
        return *Scene::Find(store_paths::kReceiptLines)->GetComponent<ShopReceipt>();
    }
    // The receipt's coupons, left to right from 0.
    static DiscountCoupon& Coupon(int i) {
        // The at() call throws for an index outside the listed coupons, and a negative one becomes
        // a huge number in the cast and is caught as well.
        return *Scene::Find(store_paths::kCoupons.at(static_cast<size_t>(i)))->GetComponent<DiscountCoupon>();
    }
    // Fires the click event directly, with no pointer and no test of visibility. A coupon in a
    // hidden panel can therefore still be pressed, which is how the second press of a run is
    // tried.
    static void Press(DiscountCoupon& coupon) {
        coupon.gameObject().GetComponent<Button>()->onClick.Invoke();
    }
    // Reads the four columns by casting 0 to 3 to TEXTPLACE, so the order of that enum fixes the
    // layout: name first, then a column these tests expect blank, the count and the price.
    static std::vector<Line> Lines() {
        std::vector<Line> out;
        for (const Ref<ReceiptText>& line : Receipt().list) {
            Line texts;
            for (size_t i = 0; i < texts.size(); ++i)
                texts[i] = std::string(line->GetText(static_cast<TEXTPLACE>(i)));
            out.push_back(texts);
        }
        return out;
    }
    // These two return the text on screen, to be compared with the coupon's own fields, as the two
    // could drift apart.
    static std::string CouponName(int i) { return Coupon(i).itemNameText->text; }
    static std::string CouponValue(int i) { return Coupon(i).discountText->text; }
    // The coupon offering that product; the run's three coupons differ when
    // the list has three rows or more.
    static DiscountCoupon* CouponFor(const std::string& name) {
        // Compares pointers, so the coupon must hold the catalogue product itself and not a copy
        // with the same name. Returns nullptr when no coupon offers it.
        for (int i = 0; i < kCoupons; ++i)
            if (Coupon(i).discountItem.get() == Catalog(name)) return &Coupon(i);
        return nullptr;
    }
};

// Milk 2 x 1.50, Bread 2 x 2.00, Caviar 25.00 and Cheese 4.25 make 36.25, which leaves 3.75 of the
// 40.00. The discount is 20 % of the 3.00 spent on Milk, 0.60, so the total falls to 35.65 and the
// change rises to 4.35.
TEST_F(ReceiptTest, PrintsEveryRowThenTheChosenDiscountAndTheClosingTotals) {
    MakeList({{"Milk", 3}, {"Bread", 2}, {"Cheese", 1}}, 40.0f);
    Buy("Milk", 2);
    Buy("Bread", 2);
    Buy("Caviar"); // off the list
    Buy("Cheese");
    // Showing the menu prints the receipt, so the purchases must be booked before this call.
    Show(store_paths::kDiscountMenu);

    EXPECT_EQ(GamePlay::shopReceipt.get(), &Receipt());
    // The way onward stays hidden until a coupon is taken, and the totals are printed only then.
    EXPECT_FALSE(Shown(store_paths::kReceiptNext));
    // The count asked, not the count bought; "Other" last, as its row was made last.
    const std::vector<Line> printed{{"Milk", "", "3", "3.00$"},
                                    {"Bread", "", "2", "4.00$"},
                                    {"Cheese", "", "1", "4.25$"},
                                    {"Other", "", "1", "25.00$"},
                                    {kSeparator, "", "", ""}};
    EXPECT_EQ(Lines(), printed);
    // The "Other" row has left the shopping list itself.
    ASSERT_EQ(List().GetTaskList().size(), 3u);
    for (const Ref<ListItem>& row : List().GetTaskList())
        EXPECT_FALSE(row->IsOther());

    DiscountCoupon* milk = CouponFor("Milk");
    ASSERT_NE(milk, nullptr);
    // The coupon's percentage was drawn at random. Setting it to 20 before the press makes the
    // printed amounts predictable.
    milk->SetDiscount(Catalog("Milk"), 20);
    Press(*milk);

    // 20 % of 3.00 paid back: the change 3.75 grows to 4.35.
    std::vector<Line> closed = printed;
    closed.insert(closed.end(), {{"Discount", "", "", "0.60$"},
                                 {"Total", "", "", "35.65$"},
                                 {kSeparator, "", "", ""},
                                 {"Cash", "", "", "40.00$"},
                                 {"Change", "", "", "4.35$"}});
    EXPECT_EQ(Lines(), closed);
    EXPECT_FLOAT_EQ(Receipt().discount, 0.6f);
    EXPECT_NEAR(List().GetTastMoney(), 4.35f, 1e-4f);
    // The refund goes into the remaining money alone. If the starting sum grew too, the Cash line
    // would no longer show what the shopper came with.
    EXPECT_NEAR(List().GetStartMoney(), 40.0f, 1e-4f);
    EXPECT_FALSE(Shown(store_paths::kCouponPanel));
    EXPECT_TRUE(Shown(store_paths::kReceiptNext));
}

TEST_F(ReceiptTest, TheTotalLineIsPrintedLargerAndTheSeparatorsKeepTheirSize) {
    MakeList({{"Milk", 1}, {"Bread", 1}, {"Cheese", 1}}, 10.0f);
    Show(store_paths::kDiscountMenu);
    // Nothing was bought, yet the Discount line is printed, because the product is on the list. It
    // would be absent only for a product that is not, which makes eight lines instead of nine.
    Press(Coupon(0));
    const auto& lines = Receipt().list;
    ASSERT_EQ(lines.size(), 9u); // 3 rows, separator, discount, total, separator, cash, change
    const ReceiptText& row = *lines[0];
    const ReceiptText& separator = *lines[3];
    const ReceiptText& total = *lines[5];
    const ReceiptText& closing = *lines[6];
    ASSERT_EQ(total.GetText(TEXTPLACE::ITEMNAME), "Total");
    for (size_t i = 0; i < kTextPlaceCount; ++i) {
        const auto place = static_cast<TEXTPLACE>(i);
        // An ordinary row gives the template's size for the column. The total is that size x 1.25
        // rounded to the nearest integer, so a size of 30 would become 38.
        const int base = row.Label(place)->fontSize;
        EXPECT_EQ(total.Label(place)->fontSize, static_cast<int>(std::lround(base * 1.25f)))
            << "column " << i;
        EXPECT_EQ(separator.Label(place)->fontSize, base) << "column " << i;
    }
    // The name column sizes itself, but the dashes must span it at their own size.
    EXPECT_TRUE(row.Label(TEXTPLACE::ITEMNAME)->resizeTextForBestFit);
    // Both separators are tested, because the second is printed after the enlarged total line and
    // must not inherit anything from it.
    for (const ReceiptText* line : {&separator, &closing}) {
        EXPECT_EQ(line->GetText(TEXTPLACE::ITEMNAME), kSeparator);
        EXPECT_FALSE(line->Label(TEXTPLACE::ITEMNAME)->resizeTextForBestFit);
    }
}

// The row still prints the 3 asked for, but one piece was bought for 1.50, so half off gives 0.75.
// Reckoned on three pieces it would be 2.25, more than was spent on Milk.
TEST_F(ReceiptTest, ARowBoughtInPartIsDiscountedOnWhatItCost) {
    MakeList({{"Milk", 3}, {"Bread", 1}, {"Cheese", 1}}, 20.0f);
    Buy("Milk"); // one of three: 1.50
    Buy("Bread");
    Buy("Cheese");
    Show(store_paths::kDiscountMenu);
    DiscountCoupon* milk = CouponFor("Milk");
    ASSERT_NE(milk, nullptr);
    milk->SetDiscount(Catalog("Milk"), 50);
    Press(*milk);
    ASSERT_EQ(Lines().size(), 9u);
    EXPECT_EQ(Lines()[0], (Line{"Milk", "", "3", "1.50$"}));
    EXPECT_EQ(Lines()[4], (Line{"Discount", "", "", "0.75$"}));
    // 20 - 7.75 spent + 0.75 back.
    EXPECT_EQ(Lines().back(), (Line{"Change", "", "", "13.00$"}));
}

// Four lists x 10 seeds x 3 coupons give 120 coupons. Each must name a listed product and print
// its own value. With three rows or more the three products differ, and with fewer they cannot.
TEST_F(ReceiptTest, CouponsNameListProductsRepeatingOnlyWhenTheListHasTwoRowsOrFewer) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> rows;
        bool distinct;
    };
    const std::vector<Case> cases{
        {{{"Milk", 2}}, false},
        {{{"Milk", 2}, {"Bread", 1}}, false},
        {{{"Milk", 2}, {"Bread", 1}, {"Cheese", 1}}, true},
        {{{"Milk", 2}, {"Bread", 1}, {"Cheese", 1}, {"Apples", 4}}, true},
    };
    // Collected across all lists and seeds, since a single run draws just three values and could
    // not be expected to reach both 15 and 50.
    std::set<int32_t> values;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Load();
            MakeList(c.rows, 50.0f);
            // The seed is set after the list is made and right before the menu opens, so earlier
            // draws do not shift the ones made for the coupons.
            Random::InitState(seed);
            Show(store_paths::kDiscountMenu);
            std::set<std::string> listed;
            for (const auto& row : c.rows)
                listed.insert(row.first);
            // Holds each product once, so its size tells whether the coupons repeated one: 3 when
            // they all differ, less when they do not.
            std::set<const Item*> named;
            for (int i = 0; i < kCoupons; ++i) {
                const DiscountCoupon& coupon = Coupon(i);
                ASSERT_NE(coupon.discountItem.get(), nullptr);
                EXPECT_TRUE(listed.count(coupon.discountItem->itemName)) << coupon.discountItem->itemName;
                EXPECT_EQ(CouponName(i), coupon.discountItem->itemName);
                EXPECT_EQ(CouponValue(i), "-" + std::to_string(coupon.discountValue) + "%");
                named.insert(coupon.discountItem.get());
                values.insert(coupon.discountValue);
            }
            // Three coupons over one or two products must repeat one.
            EXPECT_EQ(named.size() == 3, c.distinct) << c.rows.size() << " rows, seed " << seed;
        }
    }
    // Every value is 5 x 3 .. 5 x 10, both ends drawn.
    EXPECT_EQ(*values.begin(), 15);
    EXPECT_EQ(*values.rbegin(), 50);
    for (int32_t value : values)
        EXPECT_EQ(value % 5, 0) << value;
}

// Three products serve the first three coupons and the fourth gets none. A repeat is not used to
// fill the gap here, unlike on a list of one or two rows.
TEST_F(ReceiptTest, MoreCouponsThanProductsLeavesTheRestAsTheSceneHasThem) {
    MakeList({{"Milk", 1}, {"Bread", 1}, {"Cheese", 1}}, 10.0f);
    // A fourth coupon, copied from the first before the receipt opens.
    GameObject* extra =
        Scene::Instantiate(Coupon(0).gameObject(), &Scene::Find(store_paths::kCouponPanel)->transform());
    ASSERT_NE(extra, nullptr);
    auto* fourth = extra->GetComponent<DiscountCoupon>();
    // The receipt deals only with coupons in its own list, so the copy has to be added there, and
    // before Show, when the products are handed out.
    Receipt().discountCoupons.emplace_back(fourth);
    Show(store_paths::kDiscountMenu);
    EXPECT_TRUE(Debug::Contains("More coupons than products on the list: the rest keep their scene text."));
    EXPECT_EQ(fourth->discountItem.get(), nullptr);
    EXPECT_EQ(fourth->discountText->text, "-0%");
}

TEST_F(ReceiptTest, OnlyTheFirstCouponOfARunCounts) {
    MakeList({{"Milk", 1}, {"Bread", 1}, {"Cheese", 1}}, 10.0f);
    Buy("Milk");
    Buy("Bread");
    Buy("Cheese");
    Show(store_paths::kDiscountMenu);
    // The first press pays back the discount and closes the panel. The second reaches its handler
    // all the same, and would print the totals again and add a second refund if the receipt did
    // not ignore it.
    Press(Coupon(0));
    const std::vector<Line> after = Lines();
    const float change = List().GetTastMoney();
    Press(Coupon(1));
    EXPECT_EQ(Lines(), after);
    EXPECT_FLOAT_EQ(List().GetTastMoney(), change);
}

TEST_F(ReceiptTest, ACouponPlaysItsStarsOnTheCanvasWhereItStands) {
    MakeList({{"Milk", 1}, {"Bread", 1}, {"Cheese", 1}}, 10.0f);
    Show(store_paths::kDiscountMenu);
    DiscountCoupon& coupon = Coupon(2);
    Press(coupon);
    GameObject* stars = Scene::Find("Canvas/TestStars");
    ASSERT_NE(stars, nullptr);
    // The burst hangs under the canvas and not under the coupon, so its position has to be carried
    // over. A burst left at its template position would differ here.
    const glm::vec3 at = coupon.transform().position();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(stars->transform().position()[i], at[i], 1e-3f) << "axis " << i;
    // On screen, where the interface draws it, the burst is centred on the coupon.
    const glm::vec2 centre = stars->GetComponent<RectTransform>()->ScreenRect().center();
    const glm::vec2 couponCentre = coupon.gameObject().GetComponent<RectTransform>()->ScreenRect().center();
    EXPECT_NEAR(centre.x, couponCentre.x, 0.5f);
    EXPECT_NEAR(centre.y, couponCentre.y, 0.5f);
}

TEST_F(ReceiptTest, ACouponWithoutAProductIsLoggedAndKeepsWhatItHad) {
    DiscountCoupon& coupon = Coupon(0);
    coupon.SetDiscount(Catalog("Bread"), 25);
    // The null product arrives with a new value, 40. The coupon must refuse both together, or it
    // would show Bread at a percentage that was never offered for it.
    coupon.SetDiscount(nullptr, 40);
    EXPECT_EQ(Count("Null discount item!"), 1);
    EXPECT_EQ(coupon.discountItem.get(), Catalog("Bread"));
    EXPECT_EQ(coupon.discountValue, 25);
    EXPECT_EQ(coupon.itemNameText->text, "Bread");
    EXPECT_EQ(coupon.discountText->text, "-25%");
}

TEST_F(ReceiptTest, ADiscountForAProductOffTheListPrintsNoDiscountLine) {
    MakeList({{"Milk", 1}, {"Bread", 1}, {"Cheese", 1}}, 10.0f);
    Buy("Milk");
    Show(store_paths::kDiscountMenu);
    // Called directly, because a coupon never names a product outside the list. The receipt still
    // closes: 3 rows, separator, total, separator, cash and change make 8 lines, with the total
    // moved up to index 4.
    Receipt().ActiveDiscount(Catalog("Caviar"), 50);
    EXPECT_FLOAT_EQ(Receipt().discount, 0.0f);
    ASSERT_EQ(Lines().size(), 8u);
    EXPECT_EQ(Lines()[4], (Line{"Total", "", "", "1.50$"}));
    EXPECT_EQ(Lines().back(), (Line{"Change", "", "", "8.50$"}));
}

TEST_F(ReceiptTest, ALineStartsBlankAndScalesOneColumnOrAll) {
    GameObject* go = Scene::Instantiate(Template{"ReceiptLine"}, &Scene::Find("Canvas")->transform());
    ASSERT_NE(go, nullptr);
    ReceiptText& line = *go->GetComponent<ReceiptText>();
    // A template keeps whatever text it was saved with, so a new line must clear its columns.
    // Those it does not use, such as the count in a total, would otherwise show that text.
    for (size_t i = 0; i < kTextPlaceCount; ++i) {
        ASSERT_NE(line.Label(static_cast<TEXTPLACE>(i)), nullptr) << "column " << i;
        EXPECT_EQ(line.GetText(static_cast<TEXTPLACE>(i)), "") << "column " << i;
    }
    Text& name = *line.Label(TEXTPLACE::ITEMNAME);
    Text& price = *line.Label(TEXTPLACE::PRICE);
    const int nameSize = name.fontSize, nameMax = name.resizeTextMaxSize, priceSize = price.fontSize;
    // The largest size for best fit has to grow with the font size. Otherwise a label that sizes
    // itself would stay capped at the old limit and look unchanged.
    line.SetTextSize(TEXTPLACE::ITEMNAME, 2.0f);
    EXPECT_EQ(name.fontSize, nameSize * 2);
    EXPECT_EQ(name.resizeTextMaxSize, nameMax * 2);
    EXPECT_EQ(price.fontSize, priceSize);
    // Factors apply to the current size, not to the original one. The name goes x 2 and then x
    // 0.5, back to where it began, while the price column takes only the second and ends at half.
    line.SetTextSize(0.5f);
    EXPECT_EQ(name.fontSize, nameSize);
    EXPECT_EQ(price.fontSize, static_cast<int>(std::lround(priceSize * 0.5f)));
    line.SetTextAutoSize(TEXTPLACE::ITEMNAME, false);
    EXPECT_FALSE(name.resizeTextForBestFit);
}

TEST_F(ReceiptTest, WithoutAShoppingListTheReceiptPrintsNothing) {
    Scene::Destroy(&List());
    // Destruction takes effect when a frame runs, so the list has to be gone before the menu opens
    // and the receipt looks for it.
    Step();
    Show(store_paths::kDiscountMenu);
    EXPECT_TRUE(Debug::Contains("The receipt has no shopping list to print!"));
    EXPECT_TRUE(Receipt().list.empty());
}

} // namespace
} // namespace aisle::test
