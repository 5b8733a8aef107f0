/*
 * Follows products from the shelf into the cart and out again, through undo or checkout. Take and
 * CatchItem start a first leg listed in catchItem, which hands over to a second leg in moveItem;
 * AddItem starts at the second leg. Flights advance only as frames are stepped, and a landed
 * product becomes a child of the cart and is counted. Flight targets are stored relative to the
 * cart, so the tests add the cart's position to get world points.
 */
#include "cart_fixture.h"
#include "core/custom_game_mode.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "store/floor/cart_bounce.h"
#include "store/floor/checkout.h"

namespace aisle::test {
namespace {

using ItemVaultTest = CartTest;

// The cart stands at (2, 0, 1); its box spans x 1.7..2.3, y 0.1..0.5, z 0.6..1.4.
constexpr glm::vec3 kCart{2.0f, 0.0f, 1.0f};

TEST_F(ItemVaultTest, LandingDepthIsPulledInsideOnlyFromTheNearSide) {
    struct Case {
        const char* what;
        float productZ;
        float landZ;
    };
    // The limit applies only below z 0.6, and it then moves the landing 0.1 inside: 0.2 becomes
    // 0.7, while 0.65 is already in the box and stays. There is no matching limit at 1.4, so 2.5
    // is kept.
    const std::vector<Case> cases = {
        {"below the box's lowest z", 0.2f, 0.7f},
        {"just inside the lowest z keeps its own", 0.65f, 0.65f},
        {"inside the box", 1.0f, 1.0f},
        {"beyond the box's highest z is not limited", 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        Item* item = OnShelf("Milk");
        ASSERT_NE(item, nullptr) << c.what;
        item->transform().SetPosition({1.0f, 1.0f, c.productZ});
        Vault().AddItem(*item);
        // The stored target is an offset from the cart. The last entry is the flight this case has
        // just added.
        const glm::vec3 target = kCart + Vault().moveItem.back().position;
        EXPECT_NEAR(target.z, c.landZ, 1e-5f) << c.what;
        // The product's own x of 1.0 lies outside the box, so this shows that the landing x is not
        // taken from the product.
        EXPECT_GE(target.x, 1.7f - 1e-5f) << c.what;
        EXPECT_LE(target.x, 2.3f + 1e-5f) << c.what;
        EXPECT_TRUE(item->isTouched) << c.what;
        EXPECT_FALSE(item->gameObject().GetComponent<BoxCollider>()->enabled())
            << c.what << ": no hits while flying";
    }
}

TEST_F(ItemVaultTest, LandingHeightIsTheFirstSurfaceInTheProbesReach) {
    struct Case {
        const char* what;
        bool hasSurface;
        float surfaceTop;
        bool hit; // else the random point's own height, inside the box
    };
    // The random points lie at y 0.1 to 0.5. A top at 2.2 is therefore 1.7 to 2.1 above them and
    // within reach, one at 0.6 is at most 0.5 above, and one at 3.8 is at least 3.3 above.
    const std::vector<Case> cases = {
        {"empty cart", false, 0.0f, false},
        {"a surface 1.5 to 3 above every point", true, 2.2f, true},
        {"a surface too low for the probe", true, 0.6f, false},
        {"a surface above the probe's start", true, 3.8f, false},
    };
    for (const Case& c : cases) {
        GameObject* surface = nullptr;
        if (c.hasSurface) {
            surface = Scene::Create("Surface");
            // The box is 0.1 thick, so its centre sits 0.05 under the wanted top. At 2 by 2 around
            // the cart it covers every point the draw can give.
            surface->transform().SetPosition({kCart.x, c.surfaceTop - 0.05f, kCart.z});
            surface->AddComponent<BoxCollider>()->SetSize({2.0f, 0.1f, 2.0f});
        }
        // Each call draws a new point, so several draws are needed to show that the range holds
        // and not just one lucky point.
        for (int draw = 0; draw < 10; ++draw) {
            const glm::vec3 p = Vault().GetRandomPosition();
            if (c.hit) {
                EXPECT_NEAR(p.y, c.surfaceTop, 1e-4f) << c.what;
            } else {
                EXPECT_GE(p.y, 0.1f - 1e-5f) << c.what;
                EXPECT_LE(p.y, 0.5f + 1e-5f) << c.what;
            }
            EXPECT_GE(p.z, 0.6f - 1e-5f) << c.what;
            EXPECT_LE(p.z, 1.4f + 1e-5f) << c.what;
        }
        // Surfaces from earlier cases must be out of the probe's way, or the next case would
        // measure the wrong one.
        if (surface) surface->SetActive(false);
    }
}

TEST_F(ItemVaultTest, TwoLegsLandTheProductAsAChildOfTheCart) {
    // The task has to exist before the product is taken, since the test watches when its taken
    // count goes from 0 to 1.
    List().GenerateListFromArray({Catalog("Milk")});
    Item* item = Take("Milk");
    ASSERT_NE(item, nullptr);
    const glm::vec3 shelfPos = item->transform().position();
    ASSERT_EQ(Vault().catchItem.size(), 1u);
    // The first leg moves the product sideways only: it aims 0.2 beside the cart's x, at world x
    // 2.2, and keeps the shelf's height and depth.
    ExpectNearVec(Vault().catchItem[0].position, {0.2f, shelfPos.y - kCart.y, shelfPos.z - kCart.z});
    EXPECT_TRUE(item->isTouched);
    EXPECT_EQ(List().GetTaskList()[0]->GetTakenCount(), 0) << "not booked on the first leg";

    // The second leg starts (and books the task) before the product lands.
    for (int i = 0; i < 200 && Vault().moveItem.empty(); ++i)
        Step();
    ASSERT_EQ(Vault().moveItem.size(), 1u);
    EXPECT_EQ(List().GetTaskList()[0]->GetTakenCount(), 1);
    EXPECT_FALSE(item->inCart);
    // Worked out while the flight is still listed, because the entry is needed to know where the
    // product should land.
    const glm::vec3 target = kCart + Vault().moveItem[0].position;

    ASSERT_TRUE(LandAll());
    ExpectNearVec(item->transform().position(), target);
    EXPECT_EQ(item->transform().parent(), &Vault().transform());
    EXPECT_TRUE(item->inCart);
    // The collider is switched off for the flight, so landing has to switch it on again.
    EXPECT_TRUE(item->gameObject().GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(Vault().GetItemCount(), 1);
    EXPECT_TRUE(Vault().IsItemInCart(*Catalog("Milk")));
    EXPECT_FALSE(Vault().IsItemInCart(*Catalog("Caviar")));
}

TEST_F(ItemVaultTest, TargetsFollowTheMovingCart) {
    Item* item = OnShelf("Caviar");
    Vault().AddItem(*item);
    // A copy of the offset, taken before the cart moves. The flight is already under way when the
    // cart shifts by 1 in x, so a target fixed in world space would land the product 1 short.
    const glm::vec3 offset = Vault().moveItem[0].position;
    Vault().transform().SetPosition(kCart + glm::vec3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(LandAll());
    ExpectNearVec(item->transform().position(), kCart + glm::vec3(1.0f, 0.0f, 0.0f) + offset);
}

TEST_F(ItemVaultTest, PackingSwapsTheLookAndUndoRestoresIt) {
    auto* mode = Scene::Create("Mode")->AddComponent<CustomGameMode>();
    mode->isItemPacking = true;
    GamePlay::customGameMode = mode;
    Item* milk = Take("Milk");
    Item* caviar = Take("Caviar"); // no pack template: stays as it is
    ASSERT_TRUE(LandAll());

    EXPECT_TRUE(milk->isPacked);
    ASSERT_TRUE(milk->packObject);
    EXPECT_EQ(milk->packObject->transform().parent(), &milk->transform());
    EXPECT_NEAR(milk->positionOffset.y, 0.1f, 1e-6f);
    // The two looks are exclusive: the product's own mesh is hidden, not removed, which is what
    // lets undo bring it back.
    EXPECT_FALSE(milk->gameObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(milk->packObject->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(caviar->isPacked);
    EXPECT_TRUE(caviar->gameObject().GetComponent<MeshRenderer>()->enabled());

    // Packing replaces positionOffset with the pack's 0.1, so undo needs the untouched base value
    // to return to.
    const float baseOffset = milk->basePositionOffset.y;
    Vault().UndoLastBuy(*milk, {3.0f, 1.0f, 3.0f});
    EXPECT_FALSE(milk->isPacked);
    EXPECT_FALSE(milk->packObject);
    EXPECT_NEAR(milk->positionOffset.y, baseOffset, 1e-6f);
    EXPECT_TRUE(milk->gameObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(milk->inCart);
    EXPECT_FALSE(milk->isTouched);
    EXPECT_EQ(milk->transform().parent(), nullptr);
    ExpectNearVec(milk->transform().position(), {3.0f, 1.0f, 3.0f});
    // Undo also takes the milk off the landed list, which leaves the caviar alone.
    EXPECT_EQ(Vault().GetItemCount(), 1);
}

TEST_F(ItemVaultTest, CheckoutTakesOneProductAtATimeUntilTheCartIsEmpty) {
    Item* first = Take("Milk");
    Take("Caviar");
    ASSERT_TRUE(LandAll());
    ASSERT_NE(GamePlay::checkout.get(), nullptr);

    Vault().SetItemToCheckout();
    EXPECT_EQ(first->transform().parent(), nullptr);
    ASSERT_EQ(GamePlay::checkout->itemCheckout.size(), 1u);
    EXPECT_EQ(GamePlay::checkout->itemCheckout[0].item.get(), first);
    EXPECT_EQ(Vault().GetItemCount(), 2) << "the landed list is kept for the receipt";

    // This call takes the caviar, the last child. What is left to hand over is judged by the
    // cart's children, as the landed count stays at 2.
    Vault().SetItemToCheckout();
    Vault().SetItemToCheckout(); // nothing left: nothing happens
    EXPECT_EQ(Vault().transform().childCount(), 0);
}

TEST_F(ItemVaultTest, CatcherDropsAProductIntoTheCartOnce) {
    Item* item = OnShelf("Caviar");
    item->transform().SetPosition({8.0f, 0.5f, 1.0f}); // inside the catcher
    // One step is enough for the catcher to notice the product, and it goes straight to the second
    // leg. Its collider is off during that flight, and the count of 1 at the end shows it was not
    // caught twice.
    Step();
    ASSERT_EQ(Vault().moveItem.size(), 1u);
    EXPECT_EQ(Vault().moveItem[0].item.get(), item);
    ASSERT_TRUE(LandAll());
    EXPECT_EQ(Vault().GetItemCount(), 1);
}

} // namespace
} // namespace aisle::test

namespace aisle::test {
namespace {

// The first leg walks its straight way (as the landing checks see it) while
// the product is drawn on an arc above it: up, and down again to hand over
// to the second leg where the straight way ends, without a jump.
TEST_F(ItemVaultTest, TheFirstLegFliesOnAnArcAndHandsOverWhereItsWayEnds) {
    Item* item = OnShelf("Milk");
    ASSERT_NE(item, nullptr);
    item->transform().SetPosition({0.5f, 1.2f, 2.5f}); // a shelf across the line, 1.5 from the cart's side
    Vault().CatchItem(*item);
    ASSERT_EQ(Vault().catchItem.size(), 1u);
    // Holds the greatest lift above the straight way, not the greatest height in the world.
    float highest = 0.0f;
    glm::vec3 last = item->transform().position();
    for (int i = 0; i < 200 && !Vault().catchItem.empty(); ++i) {
        Step();
        // The step may have handed the product over, and then there is no first entry left to
        // read.
        if (Vault().catchItem.empty()) break;
        // Fetched anew after each step, since stepping may change the list that the reference
        // points into.
        const MoveItem& flight = Vault().catchItem[0];
        const glm::vec3 at = item->transform().position();
        EXPECT_NEAR(at.x, flight.along.x, 1e-5f);
        EXPECT_NEAR(at.z, flight.along.z, 1e-5f);
        EXPECT_GE(at.y, flight.along.y - 1e-5f) << "never below its way";
        highest = std::max(highest, at.y - flight.along.y);
        last = at;
    }
    ASSERT_FALSE(Vault().moveItem.empty()) << "the second leg has begun";
    // Steps sample the arc at separate moments and can miss its peak, so reaching 80 percent of
    // the height is enough.
    EXPECT_GT(highest, ItemVault::kArcHeight * 0.8f);
    EXPECT_LE(highest, ItemVault::kArcHeight + 1e-5f);
    // The hand-over step drops the product onto its way: by no more than a
    // step of the arc's descent.
    EXPECT_LT(glm::distance(item->transform().position(), last), 0.15f);
    // The lift is zero at both ends and full halfway. The zero at the end is what makes the
    // hand-over free of a jump.
    EXPECT_NEAR(ItemVault::ArcLift(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ItemVault::ArcLift(1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(ItemVault::ArcLift(0.5f), ItemVault::kArcHeight, 1e-6f);
}

TEST_F(ItemVaultTest, EveryLandingKicksTheBasketsBounce) {
    GameObject* basket = Scene::Create("Basket");
    // An uneven scale, so that a bounce which returned to 1 on all axes would be noticed.
    basket->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    auto* bounce = basket->AddComponent<CartBounce>();
    Vault().bounce = bounce;
    Step();
    EXPECT_FALSE(bounce->bouncing());
    Vault().AddItem(*OnShelf("Caviar"));
    int landedAt = -1;
    for (int i = 0; i < 200 && landedAt < 0; ++i) {
        Step();
        // Stops at the very step of landing, so the next check shows that the bounce starts in
        // that same step.
        if (Vault().GetItemCount() == 1) landedAt = i;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_TRUE(bounce->bouncing());
    // One more step gives the bounce time to change the scale.
    Step();
    EXPECT_NE(basket->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f)) << "squashing";
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_FALSE(bounce->bouncing());
    // Compared without tolerance: the resting scale must be restored exactly, or small errors
    // would add up over many landings.
    EXPECT_EQ(basket->transform().localScale(), glm::vec3(1.0f, 2.0f, 1.0f)) << "back exactly as it was";
}

} // namespace
} // namespace aisle::test
