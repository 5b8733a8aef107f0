// The four animation operations on a bare shopper, one call per fixed step.
#include "shopper_fixture.h"

namespace aisle {
namespace {

using test::ExpectNear;
using test::ShopperTest;

class PlayerMotionTest : public ShopperTest {
  protected:
    void SetUp() override {
        ShopperTest::SetUp();
        GameObject* body = Scene::Create("Shopper");
        GameObject* rig = Scene::Create("Rig", &body->transform());
        rig->SetActive(false); // fields first, then the shopper wakes
        body->SetActive(false);
        player = body->AddComponent<Player>();
        player->cameraRoot = &rig->transform();
        rig->SetActive(true);
        body->SetActive(true);
    }
};

TEST_F(PlayerMotionTest, MoveLandsOnTheTargetOnceWithinArrivalDistance) {
    struct Case {
        glm::vec3 from, to;
        float speed;
        int arrivalStep; // 1-based step that reports arrival
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 5.0f, 10},    // 0.1 per step
        {{0, 0, 0}, {1, 0, 0}, 6.0f, 8},     // 0.96 after 8 steps: 0.04 left, below 0.05
        {{0, 0, 0}, {0, 0, 0.04f}, 0.1f, 1}, // already within 0.05
        {{2, 1, 0}, {2, 1, -3}, 3.0f, 50},
    };
    for (const Case& c : cases) {
        player->transform().SetPosition(c.from);
        int step = 0;
        bool arrived = false;
        while (!arrived && step < 1000) {
            arrived = player->MoveTo(c.to, c.speed);
            ++step;
        }
        EXPECT_EQ(step, c.arrivalStep) << c.speed;
        ExpectNear(player->transform().position(), c.to, 0.0f);
    }
}

TEST_F(PlayerMotionTest, TurnEasesOutAndReportsArrivalTheStepAfterItsTimerFilled) {
    player->transform().SetEulerAngles({0, 350, 0});
    std::vector<float> ys;
    bool arrived = false;
    while (!arrived && ys.size() < 1000) {
        arrived = player->RotateTo({0, 0, 0}, 1.5f);
        ys.push_back(player->transform().eulerAngles().y);
    }
    // The timer grows by 0.03 a step: full after 34 steps, reported on the 35th.
    EXPECT_EQ(ys.size(), 35u);
    EXPECT_NEAR(ys.back(), 0.0f, 1e-3f);
    // Not wrapped: from 350 it goes down through 175, never across 360.
    bool passedHalfway = false;
    for (size_t i = 1; i < ys.size(); ++i) {
        EXPECT_LE(ys[i], ys[i - 1] + 1e-3f) << i;
        if (ys[i - 1] >= 175.0f && ys[i] <= 175.0f) passedHalfway = true;
    }
    EXPECT_TRUE(passedHalfway);
    // The first step moves 3 % of the way, the next 6 % of what is left.
    EXPECT_NEAR(ys[0], 350.0f * 0.97f, 1e-2f);
    EXPECT_NEAR(ys[1], 350.0f * 0.97f * 0.94f, 1e-2f);
}

TEST_F(PlayerMotionTest, ForcedTurnsLandAtOnceOnBodyAndRig) {
    EXPECT_TRUE(player->RotateTo({0, 180, 0}, 0.1f, true));
    EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_TRUE(player->RotateCameraTo({0, 75, 0}, 0.1f, true));
    EXPECT_NEAR(player->cameraRoot->localEulerAngles().y, 75.0f, 1e-3f);
    EXPECT_EQ(test::Field(*player, "rotateTimer"), 1.0f);
    // The state change resets both timers for the next turn.
    player->SetState(WAYSTATE::TABLET);
    EXPECT_EQ(test::Field(*player, "rotateTimer"), 0.0f);
    EXPECT_EQ(test::Field(*player, "rotateCameraTimer"), 0.0f);
}

TEST_F(PlayerMotionTest, CameraMovesTheRigInItsParentsSpace) {
    player->transform().SetEulerAngles({0, 90, 0});
    int calls = 1;
    while (!player->CameraMoveTo({0, 0, 1}, 4.0f) && calls < 100)
        ++calls;
    ExpectNear(player->cameraRoot->localPosition(), {0, 0, 1}, 0.0f);
    EXPECT_EQ(calls, 12);                                        // 0.08 a step: 0.96 after 12, within 0.05
    ExpectNear(player->transform().position(), {0, 0, 0}, 0.0f); // the body stays
}

TEST_F(PlayerMotionTest, WithoutARigTheCameraOperationsDoNotHoldTheWalkBack) {
    player->cameraRoot = nullptr;
    EXPECT_TRUE(player->CameraMoveTo({5, 5, 5}, 0.1f));
    EXPECT_TRUE(player->RotateCameraTo({0, 90, 0}, 0.1f));
}

} // namespace
} // namespace aisle
