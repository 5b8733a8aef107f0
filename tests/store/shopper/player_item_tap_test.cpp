#include "../floor/taking_fixture.h"

namespace aisle::test {
namespace {

using ItemTapTest = TakingTest;

struct TapCase {
    const char* what;
    const char* product;
    bool touched;
    bool inCart;
    bool tutorial;
    bool taken;
};

TEST_F(ItemTapTest, TakesOnlyAFreeProductWithinReach) {
    const TapCase cases[] = {
        {"within 2.5 units", "Near", false, false, false, true},
        {"beyond 2.5 units", "Far", false, false, false, false},
        {"already touched", "Near", true, false, false, false},
        {"already in the cart", "Near", false, true, false, false},
        {"tutorial, not on the list", "Near", false, false, true, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Item& item = Product(c.product);
        item.isTouched = c.touched;
        item.inCart = c.inCart;
        GamePlay::isTutorial = c.tutorial;
        PointAt(item.transform().position());

        GamePlay::player->CheckItemTap();

        EXPECT_EQ(InVaultFlight(item), c.taken);
        EXPECT_EQ(UndoBuy::lastItem.get() == &item, c.taken);
        EXPECT_EQ(item.isTouched, c.taken || c.touched);
        EXPECT_EQ(TheHand().state == HANDSTATE::TAKE, c.taken);
    }
}

TEST_F(ItemTapTest, TapOnNothingLeavesEverythingAlone) {
    PointAt(glm::vec3(0.0f, 5.0f, 2.0f));
    GamePlay::player->CheckItemTap();
    EXPECT_TRUE(GamePlay::itemVault->catchItem.empty());
    EXPECT_TRUE(TheHand().isDone);
}

TEST_F(ItemTapTest, EasterEggStaysOutOfTheCartButMovesTheHand) {
    Item& egg = Product("Near");
    egg.isEasterEgg = true;
    PointAt(egg.transform().position());

    GamePlay::player->CheckItemTap();

    EXPECT_FALSE(InVaultFlight(egg));
    EXPECT_FALSE(egg.isTouched);
    EXPECT_EQ(UndoBuy::lastItem.get(), nullptr);
    EXPECT_EQ(TheHand().state, HANDSTATE::TAKE);
}

TEST_F(ItemTapTest, TakenProductFliesIntoTheCart) {
    Item& item = Product("Near");
    PointAt(item.transform().position());
    GamePlay::player->CheckItemTap();
    for (int i = 0; i < 500 && InVaultFlight(item); ++i)
        Step();
    EXPECT_TRUE(GamePlay::itemVault->IsItemInCart(item));
    EXPECT_EQ(GamePlay::itemVault->GetItemCount(), 1);
}

} // namespace
} // namespace aisle::test
