// The checkout belt: products laid on it ride its waypoints and leave hidden
// at the end, two quick taps switch it to fast mode, and the removal that
// empties it opens the receipt menu once.
#include "store/floor/checkout.h"
#include "store/floor/item_vault.h"

#include "core/game.h"
#include "engine/platform_state.h"
#include "map/map_progress.h"
#include "platform/static_holders.h"
#include "store/floor/floor_fixture.h"
#include "ui/bridge/master_control.h"
#include "ui/master_ui.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

// Tests share a scene holding two belts, "Belt" with three waypoints and "SingleBelt" with one,
// plus a menu built in code. The lookup helpers dereference what the scene returns, so a name
// passed to them must exist in the loaded scene.
class CheckoutTest : public FloorTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it resets the runtime and sets the asset root from
        // which the scene is then loaded.
        FloorTest::SetUp();
        LoadScene("CheckoutBelt");
        menu_ = Scene::Create("Menu")->AddComponent<MasterUI>();
        // Clearing the log last leaves only lines caused by the test itself, which the quiet-belt
        // test relies on when it expects an empty history.
        Debug::ClearHistory();
    }
    void TearDown() override {
        FloorTest::TearDown();
        // The receipt books a won run into the process-wide state.
        ResetStaticHolders();
    }
    MasterUI* menu_ = nullptr;

    static Checkout& Belt(const char* name = "Belt") { return *Scene::Find(name)->GetComponent<Checkout>(); }
    static Item& Product(const char* name) { return *Scene::Find(name)->GetComponent<Item>(); }
    // A product is steered to the waypoint plus its own positionOffset, so two products can have
    // different targets at the same point.
    static glm::vec3 Target(const char* point, const Item& item) {
        return Scene::Find(point)->transform().position() + item.positionOffset;
    }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    // A finger lifted in the frame that runs the next step.
    static void Tap() {
        InputData().pointer.up = true;
        Step();
    }
    // Runs steps until the belt is empty; false if it never empties.
    static bool RunUntilEmpty(Checkout& belt, int maxSteps = 2000) {
        // The limit of 2000 steps, 40 s at 0.02 s each, turns a stuck belt into a failed check
        // instead of a hang.
        for (int i = 0; i < maxSteps && !belt.itemCheckout.empty(); ++i)
            Step();
        return belt.itemCheckout.empty();
    }
    // Each opening of the receipt books the run as won, which raises the level by one.
    static int DiscountCalls() { return GamePlay::level - GamePlay::kFirstLevel; }
};

TEST_F(CheckoutTest, RegistersItselfWhenTheSceneStarts) {
    Checkout* registered = GamePlay::checkout.get();
    ASSERT_NE(registered, nullptr);
    // Both belts of the scene write to the same holder, so the one left in it depends on start
    // order and either is accepted.
    EXPECT_TRUE(registered == &Belt() || registered == &Belt("SingleBelt"));
}

TEST_F(CheckoutTest, LaidProductStandsUprightAndHeadsForTheFirstPoint) {
    Item& milk = Product("MilkA");
    Belt().AddItemToCheckout(milk);
    ASSERT_EQ(Belt().itemCheckout.size(), 1u);
    EXPECT_EQ(Belt().itemCheckout[0].item.get(), &milk);
    EXPECT_EQ(Belt().itemCheckout[0].stateID, 0);
    const glm::quat r = milk.transform().rotation();
    // An upright product has the identity rotation, whose w is 1. The absolute value is taken
    // because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-5f);
}

TEST_F(CheckoutTest, ProductApproachesByAFractionOfItsWayEachStep) {
    Item& milk = Product("MilkA");
    Belt().AddItemToCheckout(milk);
    // Read after the laying, so that a shift made by AddItemToCheckout itself would not count as
    // movement of the step.
    const glm::vec3 start = milk.transform().position();
    const glm::vec3 target = Target("Belt/P0", milk);
    Step();
    // 2.5 x 0.02 s: five hundredths of the remaining way.
    const glm::vec3 expected = start + (target - start) * 0.05f;
    EXPECT_NEAR(glm::distance(milk.transform().position(), expected), 0.0f, 1e-4f);
}

TEST_F(CheckoutTest, ProductRidesEveryPointInOrderAndLeavesHiddenNotDestroyed) {
    Checkout& belt = Belt();
    Item& milk = Product("MilkA");
    belt.AddItemToCheckout(milk);
    // Holds each state once per change: a ride read as 0, 0, 1, 1, 2 is stored as 0, 1, 2. It
    // starts with the 0 a product has when laid.
    std::vector<int> seen{0};
    for (int i = 0; i < 2000 && !belt.itemCheckout.empty(); ++i) {
        Step();
        // The step may just have removed the last entry, so emptiness is checked again before
        // index 0 is read.
        if (!belt.itemCheckout.empty() && belt.itemCheckout[0].stateID != seen.back())
            seen.push_back(belt.itemCheckout[0].stateID);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(belt.itemCheckout.empty());
    // Moving by a fraction of the remaining way never lands exactly on the point, so the ride ends
    // within a small distance of it.
    EXPECT_LT(glm::distance(milk.transform().position(), Target("Belt/P2", milk)), 0.1f);
    EXPECT_FALSE(milk.gameObject().activeSelf());
    EXPECT_EQ(Scene::Find("MilkA"), &milk.gameObject());
}

TEST_F(CheckoutTest, SingleWaypointFinishesAsSoonAsItIsReached) {
    Checkout& belt = Belt("SingleBelt");
    Item& milk = Product("MilkA");
    // Starting on the waypoint makes the first arrival check succeed, and as this point is also
    // the last one, that same step removes the product.
    milk.transform().SetPosition(Target("SingleBelt/S0", milk));
    belt.AddItemToCheckout(milk);
    Step();
    EXPECT_TRUE(belt.itemCheckout.empty());
    EXPECT_FALSE(milk.gameObject().activeSelf());
}

TEST_F(CheckoutTest, ProductsFinishingInOneStepAreAllRemovedAndTheMenuOpensOnce) {
    Checkout& belt = Belt();
    for (const char* name : {"MilkA", "MilkB"}) {
        Item& milk = Product(name);
        milk.transform().SetPosition(Target("Belt/P2", milk));
        belt.AddItemToCheckout(milk);
        // Index 2 is the last waypoint, where the product already stands. Both products therefore
        // finish in the same step, which shows that removing one entry does not skip its
        // neighbour.
        belt.itemCheckout.back().stateID = 2;
    }
    Step();
    EXPECT_TRUE(belt.itemCheckout.empty());
    EXPECT_FALSE(Product("MilkA").gameObject().activeSelf());
    EXPECT_FALSE(Product("MilkB").gameObject().activeSelf());
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::DISCOUNT);
    EXPECT_EQ(DiscountCalls(), 1);
}

TEST_F(CheckoutTest, EmptyingTheBeltOpensTheReceiptOnceAndEachLaterEmptyingAgain) {
    Checkout& belt = Belt();
    belt.AddItemToCheckout(Product("MilkA"));
    belt.AddItemToCheckout(Product("MilkB"));
    ASSERT_TRUE(RunUntilEmpty(belt));
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::DISCOUNT);
    // Two more seconds with an empty belt: the receipt is tied to a removal, not to the belt being
    // empty.
    Step(100);
    EXPECT_EQ(DiscountCalls(), 1);

    // Every removal that leaves the belt empty opens it, more products or not.
    Item& again = Product("MilkA");
    // The first ride left the product hidden, so it is shown again before being laid a second
    // time.
    again.gameObject().SetActive(true);
    belt.AddItemToCheckout(again);
    ASSERT_TRUE(RunUntilEmpty(belt));
    EXPECT_EQ(DiscountCalls(), 2);
}

TEST_F(CheckoutTest, ABeltThatRunsEmptyWhileTheCartStillHoldsProductsWaitsForThem) {
    GameObject* cartObject = Scene::Create("Cart");
    cartObject->AddComponent<BoxCollider>();
    ItemVault* cart = cartObject->AddComponent<ItemVault>();
    Product("MilkB").transform().SetParent(&cartObject->transform());
    // The cart registers itself during this frame, and the belt finds it through that holder when
    // it runs empty.
    Step();
    ASSERT_EQ(GamePlay::itemVault.get(), cart);
    Checkout& belt = Belt();
    belt.AddItemToCheckout(Product("MilkA"));
    ASSERT_TRUE(RunUntilEmpty(belt));
    EXPECT_EQ(DiscountCalls(), 0) << "a product is still in the cart";

    // With two belts sharing the holder, the cart could otherwise unload onto SingleBelt and the
    // size check below would fail.
    GamePlay::checkout = &belt; // as the shopper arriving at this cash box makes it
    cart->SetItemToCheckout();
    ASSERT_EQ(belt.itemCheckout.size(), 1u);
    ASSERT_TRUE(RunUntilEmpty(belt));
    EXPECT_EQ(DiscountCalls(), 1);
    EXPECT_EQ(menu_->GetActiveMenu(), PlayMenuEnum::DISCOUNT);
}

TEST_F(CheckoutTest, WithoutAStoreMenuTheBeltEmptiesQuietly) {
    Scene::Destroy(Scene::Find("Menu"));
    // Gives the destruction a frame to complete before the belt is used.
    Step();
    Checkout& belt = Belt();
    belt.AddItemToCheckout(Product("MilkA"));
    ASSERT_TRUE(RunUntilEmpty(belt));
    EXPECT_EQ(DiscountCalls(), 0);
    EXPECT_TRUE(Debug::History().empty());
}

struct TapCase {
    const char* name;
    bool loaded;  // products on the belt while tapping
    int gapSteps; // belt steps between the two taps
    bool fast;
};

class CheckoutTapTest : public CheckoutTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CheckoutTapTest, TwoTapsWithinASecondSwitchFastModeOn) {
    const TapCase& c = GetParam();
    Checkout& belt = Belt();
    // A product parked far away keeps the belt loaded for the whole case.
    Item& milk = Product("MilkA");
    // Closing in by five hundredths a step, a product that starts about 500 units out is still
    // between 2 and 3 units short after the 102 steps of the longest case.
    milk.transform().SetPosition({-500.0f, 0.0f, 0.0f});
    if (c.loaded) belt.AddItemToCheckout(milk);
    Tap();
    // The second tap runs a step of its own, so the taps lie gapSteps + 1 steps apart: 25 gives
    // 0.52 s and 100 gives 2.02 s, on either side of the one-second limit.
    Step(c.gapSteps);
    Tap();
    EXPECT_EQ(belt.IsFastCheckout(), c.fast);
}

// The last argument turns the name field into the test's suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Taps, CheckoutTapTest,
                         ::testing::Values(TapCase{"BackToBack", true, 0, true},
                                           TapCase{"HalfASecondApart", true, 25, true},
                                           TapCase{"TwoSecondsApart", true, 100, false},
                                           TapCase{"EmptyBelt", false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckoutTest, OneReleaseCountsOnceEvenWhenItsFrameRunsSeveralSteps) {
    Checkout& belt = Belt();
    Item& milk = Product("MilkA");
    milk.transform().SetPosition({-500.0f, 0.0f, 0.0f});
    belt.AddItemToCheckout(milk);
    InputData().pointer.up = true;
    // One frame of 0.1 s holds several fixed steps, and the release flag is set for the frame as a
    // whole, so a count per step would exceed 1.
    Runtime::Get().Frame(5.0f * Time::fixedDeltaTime);
    EXPECT_EQ(belt.tapCount, 1);
    EXPECT_FALSE(belt.IsFastCheckout());
}

TEST_F(CheckoutTest, FastModeJumpsOntoEachPointAndStaysOnAfterTheBeltEmpties) {
    Checkout& belt = Belt();
    Item& milk = Product("MilkA");
    belt.AddItemToCheckout(milk);
    Tap();
    Tap();
    ASSERT_TRUE(belt.IsFastCheckout());
    // Two steps per point: the jump, then the arrival check.
    const int state = belt.itemCheckout[0].stateID;
    Step();
    EXPECT_NEAR(glm::distance(milk.transform().position(), Target(state == 0 ? "Belt/P0" : "Belt/P1", milk)),
                0.0f, 1e-5f);
    // Three points at two steps each need at most six steps, so ten are enough only in fast mode.
    ASSERT_TRUE(RunUntilEmpty(belt, 10));
    EXPECT_TRUE(belt.IsFastCheckout());
}

} // namespace
} // namespace aisle::test
