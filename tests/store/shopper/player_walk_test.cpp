// The shopper's way-state machine as a player drives it on the walk fixture:
// cash box at x 0, categories at x 3, 6 and 9, the shopper starting at x 3.
#include "platform/time.h"
#include "shopper_fixture.h"
#include "store/floor/checkout.h"
#include "store/shopper/tablet_root.h"

namespace aisle {
namespace {

using test::ExpectNear;
using test::PointerScript;
using test::ShopperTest;
using test::Vec3;

// Where the shopper stands for a waypoint at (x, 0, z): one unit before it in
// x and 0.3 beyond it in z.
glm::vec3 StandPoint(float x, float z = 0.0f) {
    return {x - 1.0f, 0.0f, z + 0.3f};
}

class PlayerWalkTest : public ShopperTest {};

TEST_F(PlayerWalkTest, FirstPressBringsTheTabletIntoViewAndTheListStartsTheWalk) {
    LoadWalk();
    TabletRoot* tablet = Scene::FindObjectOfType<TabletRoot>();
    ASSERT_NE(tablet, nullptr);
    const glm::vec3 idle = tablet->transform().localPosition();

    finger.Press({540, 960});
    PointerScript::Idle(2);
    EXPECT_EQ(player->GetState(), WAYSTATE::TABLET);
    EXPECT_EQ(tablet->GetState(), TABLETROOT::VIEW);
    ASSERT_TRUE(RunUntil([&] { return tablet->IsDone(); }));
    ExpectNear(tablet->transform().localPosition(), idle + glm::vec3(0.13f, 0.2f, -0.41f));
    finger.Release();
    PointerScript::Idle(3);
    EXPECT_EQ(player->GetState(), WAYSTATE::TABLET) << "only the messenger sets off the walk";

    path->currentID = 2;
    player->SetState(WAYSTATE::TOCATEGORY);
    EXPECT_EQ(tablet->GetState(), TABLETROOT::IDLE);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    ExpectNear(Position(), StandPoint(6));
    EXPECT_NEAR(player->transform().eulerAngles().y, 90.0f, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return tablet->IsDone(); }));
    ExpectNear(tablet->transform().localPosition(), idle);
}

// Along the aisle, in a store whose last category is still locked: waypoints
// 0 (the cash box) to 2 are open.
TEST_F(PlayerWalkTest, AisleSwipes) {
    struct Case {
        int from;
        TOUCH swipe;
        int to;
        WAYSTATE next; // the state the swipe's step enters
    };
    const Case cases[] = {
        {1, TOUCH::BACKWARD, 2, WAYSTATE::TOCATEGORY},
        {1, TOUCH::FORWARD, 0, WAYSTATE::TOCATEGORY},
        {0, TOUCH::FORWARD, 0, WAYSTATE::CATEGORY},  // the first waypoint
        {2, TOUCH::BACKWARD, 2, WAYSTATE::CATEGORY}, // the last open one: the locked one is not reached
        {1, TOUCH::LEFT, 1, WAYSTATE::CATEGORY},
        {0, TOUCH::LEFT, 0, WAYSTATE::CATEGORY}, // at the cash box too
        {1, TOUCH::RIGHT, 1, WAYSTATE::TOLINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " +
                     std::string(EnumNames<TOUCH>::names[static_cast<int>(c.swipe)]));
        LoadWalk(0);
        StandAt(c.from);
        Swipe(c.swipe);
        PointerScript::Idle(1);
        EXPECT_EQ(player->GetState(), c.next);
        EXPECT_EQ(path->currentID, c.to);
        if (c.next == WAYSTATE::TOCATEGORY) {
            ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
            ExpectNear(Position(), StandPoint(3.0f * static_cast<float>(c.to)));
        }
    }
}

TEST_F(PlayerWalkTest, ForwardSwipeDuringAWalkIsCarriedOutOnArrivalAndRightIsLost) {
    LoadWalk();
    StandAt(1);
    Swipe(TOUCH::BACKWARD); // towards waypoint 2, half a second away
    ASSERT_EQ(player->GetState(), WAYSTATE::TOCATEGORY);
    Swipe(TOUCH::FORWARD);
    ASSERT_EQ(player->GetState(), WAYSTATE::TOCATEGORY) << "still walking when the swipe was made";
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    EXPECT_EQ(path->currentID, 2);
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOCATEGORY);
    EXPECT_EQ(path->currentID, 1);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    ExpectNear(Position(), StandPoint(3));

    Swipe(TOUCH::BACKWARD);
    Swipe(TOUCH::RIGHT);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    PointerScript::Idle(10);
    EXPECT_EQ(player->GetState(), WAYSTATE::CATEGORY);
    ExpectNear(Position(), StandPoint(6));
}

// The dairy line's last rack stands at z 4; stepping in puts the shopper at z 1.5.
TEST_F(PlayerWalkTest, IntoALineDeeperOnlyWhileRacksLieAheadAndBackToTheAisle) {
    LoadWalk();
    StandAt(1);
    const glm::vec3 baseRig = Vec3(PlayerField("baseCameraPosition"));
    Swipe(TOUCH::RIGHT);
    ASSERT_TRUE(RunUntilState(WAYSTATE::LINE));
    ExpectNear(Position(), {2.0f, 0.0f, 1.5f});
    ExpectNear(player->cameraRoot->localPosition(), baseRig + glm::vec3(-1.25f, 0.0f, 1.2f));
    EXPECT_NEAR(player->cameraRoot->localEulerAngles().y, 75.0f, 0.5f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 0.0f, 0.5f);

    struct Step {
        TOUCH swipe;
        float z;
        WAYSTATE state;
    };
    const Step steps[] = {
        {TOUCH::RIGHT, 2.5f, WAYSTATE::LINE},    {TOUCH::RIGHT, 3.5f, WAYSTATE::LINE},
        {TOUCH::RIGHT, 3.5f, WAYSTATE::LINE},   // 4 is not more than a unit beyond 3.5
        {TOUCH::FORWARD, 3.5f, WAYSTATE::LINE}, // rolls the rack in front, the shopper stays
        {TOUCH::LEFT, 2.5f, WAYSTATE::LINE},     {TOUCH::LEFT, 1.5f, WAYSTATE::LINE},
        {TOUCH::LEFT, 0.3f, WAYSTATE::CATEGORY}, // within 0.75 of the aisle: back at the waypoint
    };
    for (const Step& s : steps) {
        Swipe(s.swipe);
        PointerScript::Idle(60);
        EXPECT_EQ(player->GetState(), s.state) << s.z;
        EXPECT_NEAR(Position().z, s.z, 1e-3f);
    }
    ExpectNear(Position(), StandPoint(3));
}

TEST_F(PlayerWalkTest, BarrierStandsAtTheLastOpenWaypointOfALockedStore) {
    LoadWalk(0);
    GameObject* barrier = Scene::Find("Barrier");
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(path->GetMaxID(), 3);
    EXPECT_TRUE(barrier->activeSelf());
    ExpectNear(barrier->transform().position(), {6.0f, 0.5f, 1.5f});
    ExpectNear(path->GetMaxPosition(), {6.0f, 0.0f, 0.0f});

    LoadWalk(1);
    barrier = Scene::Find("Barrier");
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(path->GetMaxID(), 4);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(PlayerWalkTest, ShortcutWalksToTheCashBoxWhereAnIncompleteListUnloadsNothing) {
    LoadWalk();
    StandAt(2);
    const glm::vec3 baseRig = Vec3(PlayerField("baseCameraPosition"));
    InputData().keysDown[static_cast<size_t>(KeyCode::Q)] = true;
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
    EXPECT_FALSE(Scene::Find("Border")->activeSelf());

    ASSERT_TRUE(RunUntilState(WAYSTATE::CASHBOX));
    EXPECT_EQ(path->currentID, 0);
    ExpectNear(Position(), {-1.0f, 0.0f, -1.2f});
    EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 1e-3f);
    ExpectNear(player->cameraRoot->localPosition(), baseRig + glm::vec3(-1.5f, 0.0f, -0.5f));
    EXPECT_NEAR(player->cameraRoot->localEulerAngles().y, 15.0f, 1e-3f);
    ASSERT_NE(GamePlay::checkout.get(), nullptr);
    EXPECT_EQ(GamePlay::checkout->gameObject().name, "Checkout") << "the nearer of the two";

    PointerScript::Idle(30);
    EXPECT_EQ(PlayerField("isCashierWork"), false);
    EXPECT_EQ(PlayerField("checkoutTimer"), 0.0f);
    Swipe(TOUCH::RIGHT);
    EXPECT_EQ(player->GetState(), WAYSTATE::CASHBOX);
    Swipe(TOUCH::FORWARD);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOCATEGORY);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    EXPECT_EQ(path->currentID, 0);
    ExpectNear(Position(), StandPoint(0));
}

// One product leaves the cart each time the checkout timer has run out: it is
// reset to 1 and shrinks at twice the step, so the hand-offs come every 26
// steps (the step after the timer reaches 0), or on every step in fast mode.
TEST_F(PlayerWalkTest, CashBoxUnloadsAtTheCheckoutsPace) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "normal");
        LoadWalk();
        player->isWrongItemCheckout = true;
        StandAt(1);
        InputData().keysDown[static_cast<size_t>(KeyCode::Q)] = true;
        ASSERT_TRUE(RunUntilState(WAYSTATE::CASHBOX));
        EXPECT_EQ(PlayerField("isCashierWork"), false);
        GamePlay::checkout->isFastCheckout = fast;

        std::vector<int> handOffs;
        for (int step = 0; step < 60; ++step) {
            const float before = PlayerField("checkoutTimer").get<float>();
            Runtime::Get().Frame(Time::fixedDeltaTime);
            if (before <= 0.0f) handOffs.push_back(step);
        }
        EXPECT_EQ(PlayerField("isCashierWork"), true);
        if (fast) {
            EXPECT_EQ(handOffs.size(), 60u);
        } else {
            EXPECT_EQ(handOffs, (std::vector<int>{0, 26, 52}));
        }
    }
}

// The holder goes to its idle place while the shopper walks or stands, hides
// while it steps into a line or walks to the cash box, and once the list is
// finished hides at the next change and stays hidden.
TEST_F(PlayerWalkTest, TabletFollowsTheWalkAndHidesForGoodOnceTheListIsFinished) {
    LoadWalk();
    TabletRoot* tablet = Scene::FindObjectOfType<TabletRoot>();
    ASSERT_NE(tablet, nullptr);
    const glm::vec3 idle = tablet->transform().localPosition();
    const glm::vec3 hidden = idle - glm::vec3(1, 0, 0);
    const auto settle = [&] { return RunUntil([&] { return tablet->IsDone(); }); };

    EXPECT_EQ(tablet->GetState(), TABLETROOT::IDLE);
    EXPECT_TRUE(tablet->IsDone());
    StandAt(1);
    EXPECT_EQ(tablet->GetState(), TABLETROOT::IDLE);
    Swipe(TOUCH::RIGHT);
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOLINE);
    EXPECT_EQ(tablet->GetState(), TABLETROOT::HIDE);
    ASSERT_TRUE(RunUntilState(WAYSTATE::LINE));
    EXPECT_EQ(tablet->GetState(), TABLETROOT::IDLE);
    ASSERT_TRUE(settle());
    ExpectNear(tablet->transform().localPosition(), idle);

    tablet->SetFinished();
    EXPECT_EQ(tablet->GetState(), TABLETROOT::IDLE) << "finishing does not move it by itself";
    Swipe(TOUCH::LEFT);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    EXPECT_EQ(tablet->GetState(), TABLETROOT::HIDE);
    ASSERT_TRUE(settle());
    ExpectNear(tablet->transform().localPosition(), hidden);
    Swipe(TOUCH::BACKWARD);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    EXPECT_EQ(tablet->GetState(), TABLETROOT::HIDE);
}

} // namespace
} // namespace aisle
