#include "floor_fixture.h"
#include "platform/animator.h"
#include "store/floor/rack.h"
#include "store/floor/stealing_npc.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

// A thief made in code beside RackStore's milk rack, with a shopper object
// that the tests stand in front of the rack or walk away.
class StealingNPCTest : public FloorTest {
  protected:
    void SetUp() override {
        FloorTest::SetUp();
        // Set before a thief exists, because a thief's Start removes it on lower levels.
        GamePlay::level = StealingNPC::kFirstLevel;
        LoadScene("RackStore");
        rack_ = Scene::Find("RackMilk")->GetComponent<Rack>();
        ASSERT_NE(rack_, nullptr);
        shopper_ = Scene::Create("Shopper");
        Away();
    }

    // A thief as the scene holds it, before its Start.
    StealingNPC* CreateThief() {
        // Builds the chain Spot > Thief > Body > Hand. The thief's local position is therefore
        // measured from the Spot, and the Body can be hidden while the thief's own object stays
        // active.
        GameObject* spot = Scene::Create("Spot");
        GameObject* go = Scene::Create("Thief", &spot->transform());
        go->transform().SetLocalPosition({0.3f, 0.0f, 0.0f});
        GameObject* body = Scene::Create("Body", &go->transform());
        GameObject* hand = Scene::Create("Hand", &body->transform());
        hand->transform().SetLocalPosition({0.0f, 1.1f, 0.2f});
        Animator* animator = body->AddComponent<Animator>();
        animator->states = {{"Idle", 1.0f, true, {}}, {"Take", 0.5f, false, {}}};
        animator->defaultState = "Idle";
        StealingNPC* thief = go->AddComponent<StealingNPC>();
        thief->animator = animator;
        thief->handTarget = &hand->transform();
        thief->thiefSpot = &spot->transform();
        thief->shopper = &shopper_->transform();
        return thief;
    }
    StealingNPC* MakeThief() {
        StealingNPC* thief = CreateThief();
        Step(1); // Start
        return thief;
    }

    void InFront() {
        shopper_->transform().SetPosition(rack_->transform().position() - glm::vec3(0.45f, 0, 0.5f));
    }
    // Differs from InFront only in z, 3.0 units from the rack instead of 0.5, so distance alone
    // decides whether the thief comes out.
    void Away() {
        shopper_->transform().SetPosition(rack_->transform().position() - glm::vec3(0.45f, 0, 3.0f));
    }
    static void Step(int steps) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    // Comes out beside the rack and waits.
    void ShowUp(StealingNPC& thief) {
        // Two takes are granted, which the count checks after a theft or a give-up start from. A
        // failed assertion below ends only this helper; the calling test carries on.
        thief.SetStealingRack(rack_, 2);
        InFront();
        Step(60);
        ASSERT_EQ(thief.npcState, STEALSTATE::READY);
    }

    Rack* rack_ = nullptr;
    GameObject* shopper_ = nullptr;
};

TEST_F(StealingNPCTest, OnlyFromLevelSixIsThereAThief) {
    // With six as the first level, 1 and 5 must leave the reference empty while 6 and 9 keep the
    // thief.
    for (int level : {1, 5, 6, 9}) {
        GamePlay::level = level;
        // Held by reference before its Start, which removes it below level six.
        const Ref<StealingNPC> kept = CreateThief();
        Step(2);
        EXPECT_EQ(kept.get() != nullptr, level >= StealingNPC::kFirstLevel) << "level " << level;
        // The parent is the Spot made in CreateThief, so a surviving thief is cleared from its
        // root before the next level is tried.
        if (kept) Scene::Destroy(&kept->transform().parent()->gameObject());
        Step(1);
    }
}

TEST_F(StealingNPCTest, WaitsHiddenUntilTheShopperComesUpToItsRack) {
    StealingNPC* thief = MakeThief();
    EXPECT_FALSE(thief->animator->gameObject().activeSelf());
    Step(30);
    EXPECT_EQ(thief->npcState, STEALSTATE::HIDE) << "no rack: it stays hidden";
    ShowUp(*thief);
    EXPECT_TRUE(thief->animator->gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(thief->transform().localPosition(), thief->npcShowPosition), 0.0f, 1e-5f);
    Away();
    Step(60);
    EXPECT_EQ(thief->npcState, STEALSTATE::HIDE);
    EXPECT_FALSE(thief->animator->gameObject().activeSelf());
}

TEST_F(StealingNPCTest, StealsOnlyOnceArmedAndItsDelayHasRunWhileArmed) {
    StealingNPC* thief = MakeThief();
    ShowUp(*thief);
    Step(200);
    EXPECT_EQ(thief->npcState, STEALSTATE::READY) << "no take, no theft";
    // The delay still stands at its full second after 200 frames of waiting, as it counts down
    // only once the thief is armed.
    EXPECT_FLOAT_EQ(thief->timer, 1.0f);
    Item* target = rack_->GetDiscountItemOnShelf();
    ASSERT_NE(target, nullptr);
    const Ref<Item> stolen = target;
    thief->ActiveNPC();
    Step(45);
    EXPECT_EQ(thief->npcState, STEALSTATE::READY) << "still within the 1 s delay";
    // 45 frames fall short of the one-second delay and 55 go past it, so the switch to STEALING
    // must come within these ten.
    Step(10);
    ASSERT_EQ(thief->npcState, STEALSTATE::STEALING);
    EXPECT_EQ(thief->targetItem.get(), target);
    // Goes one frame at a time to stop right after the grab, while the product still exists and
    // its collider can be looked at. The limit of 200 keeps a thief that never grabs from hanging
    // the test.
    for (int i = 0; i < 200 && thief->stateID == 0; ++i)
        Step(1);
    // Has to hold before target is used again, since the raw pointer is invalid once the product
    // is destroyed.
    ASSERT_TRUE(stolen);
    EXPECT_FALSE(target->gameObject().GetComponent<BoxCollider>()->enabled())
        << "a grabbed product can no longer be tapped";
    Step(200);
    EXPECT_FALSE(stolen) << "pulled away and destroyed";
    EXPECT_EQ(thief->maxStealCount, 1);
    EXPECT_EQ(thief->npcState, STEALSTATE::READY);
}

TEST_F(StealingNPCTest, GivesUpAndSwitchesOffWhenNothingDiscountedIsLeft) {
    StealingNPC* thief = MakeThief();
    ShowUp(*thief);
    // A touched product no longer counts as a target, so marking the whole discount shelf leaves
    // nothing to steal. Empty slots are skipped.
    for (const Ref<Item>& item : rack_->GetDiscountShelf()->discountItem)
        if (item) item->isTouched = true;
    thief->ActiveNPC();
    // Long enough for the one-second delay to pass, after which the thief finds no target and
    // drops its count from 2 to 0.
    Step(80);
    EXPECT_TRUE(thief->isDisabled);
    EXPECT_EQ(thief->maxStealCount, 0);
    Step(60);
    EXPECT_FALSE(thief->gameObject().activeSelf()) << "off for the rest of the run once hidden";
}

} // namespace
} // namespace aisle::test
