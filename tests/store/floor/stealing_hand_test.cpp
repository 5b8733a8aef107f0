/*
 * Runs a StealingHand frame by frame beside a rack and checks when it shows, what it takes and
 * when it stops. The hand is built in code by CreateHand, and MakeHand adds the one frame that
 * runs its Start. A theft then needs SetStealingRack for the rack and the number of takes,
 * ActiveHand to set it off, and enough frames to play out. The shopper stands before the rack from
 * SetUp on.
 */
#include "floor_fixture.h"
#include "store/floor/rack.h"
#include "store/floor/stealing_hand.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

// A hand made in code in RackStore's milk rack, with a shopper object.
class StealingHandTest : public FloorTest {
  protected:
    void SetUp() override {
        FloorTest::SetUp();
        GamePlay::level = 2;
        LoadScene("RackStore");
        rack_ = Scene::Find("RackMilk")->GetComponent<Rack>();
        ASSERT_NE(rack_, nullptr);
        shopper_ = Scene::Create("Shopper");
        shopper_->transform().SetPosition(rack_->transform().position() - glm::vec3(0.45f, 0, 0.5f));
    }
    // A hand as the scene holds it, before its Start.
    StealingHand* CreateHand() {
        GameObject* go = Scene::Create("StealingHand");
        go->transform().SetPosition(rack_->transform().position() + glm::vec3(0.3f, 1.0f, 0.0f));
        // The references are filled in before a frame runs, so Start already finds them.
        StealingHand* hand = go->AddComponent<StealingHand>();
        hand->stealingHand = Scene::Create("Hand", &go->transform());
        hand->attantion = Scene::Create("Marker");
        hand->shopper = &shopper_->transform();
        return hand;
    }
    StealingHand* MakeHand() {
        StealingHand* hand = CreateHand();
        Step(1); // Start
        return hand;
    }
    static void Step(int steps) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }

    Rack* rack_ = nullptr;
    GameObject* shopper_ = nullptr;
};

TEST_F(StealingHandTest, NoHandOnTheFirstLevel) {
    // Replaces the level 2 from SetUp while no frame has run on the hand yet, so its Start sees
    // level 1.
    GamePlay::level = 1;
    // Held by reference before its Start, which removes it on the first level.
    const Ref<StealingHand> hand = CreateHand();
    Step(2);
    EXPECT_FALSE(hand);
}

TEST_F(StealingHandTest, WithoutARackTheHandStaysIdleAndHidden) {
    StealingHand* hand = MakeHand();
    hand->ActiveHand();
    Step(100);
    EXPECT_FALSE(hand->stealingHand->activeSelf());
    EXPECT_TRUE(hand->isDone);
}

TEST_F(StealingHandTest, ArmedBesideItsRackItPullsInTheCheapestDiscountedProduct) {
    StealingHand* hand = MakeHand();
    hand->SetStealingRack(rack_, 3);
    Step(1);
    EXPECT_TRUE(hand->stealingHand->activeSelf()) << "shown while the shopper stands before the rack";
    EXPECT_TRUE(hand->attantion->activeSelf());
    Item* target = rack_->GetDiscountItemOnShelf();
    ASSERT_NE(target, nullptr);
    // The theft destroys the product and leaves the raw pointer dangling, so the later check goes
    // through this reference, which then reads as empty.
    const Ref<Item> stolen = target;
    hand->ActiveHand();
    Step(51);
    EXPECT_EQ(hand->targetItem.get(), target);
    EXPECT_TRUE(target->isTouched) << "the player can no longer take it";
    Step(200);
    EXPECT_FALSE(stolen);
    // One theft uses up one of the three takes given to SetStealingRack: 3 - 1 = 2.
    EXPECT_EQ(hand->maxStealCount, 2);
    EXPECT_TRUE(hand->isDone);
    EXPECT_NEAR(glm::distance(hand->transform().localPosition(), hand->basePosition), 0.0f, 0.1f);
}

TEST_F(StealingHandTest, WithNothingDiscountedLeftItSwitchesOff) {
    StealingHand* hand = MakeHand();
    hand->SetStealingRack(rack_, 3);
    // Marking the discounted products as in the cart leaves the hand no target, and the count
    // drops from 3 straight to 0 instead of by one.
    for (const Ref<Item>& item : rack_->GetDiscountShelf()->discountItem)
        if (item) item->inCart = true;
    hand->ActiveHand();
    Step(60);
    EXPECT_EQ(hand->maxStealCount, 0);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FALSE(hand->attantion->activeSelf());
}

} // namespace
} // namespace aisle::test
