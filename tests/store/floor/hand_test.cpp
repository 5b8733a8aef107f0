/*
 * Runs the hand through its two motions, take and push, and checks the phases each passes through,
 * where it comes to rest and what happens when one start cuts into another. A motion begins with a
 * start call and advances only as frames are stepped, so values read straight after the call show
 * what the start itself did.
 */
#include "taking_fixture.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

using HandTest = TakingTest;

const glm::vec3 kTarget(0.3f, 1.6f, 2.0f);

// Steps until the hand rests; the phases it went through, in order.
std::vector<int> RunToRest(Hand& hand) {
    // Begins with the phase the hand is in now, so a call made midway reports only the rest: a
    // push already lifting gives 1, 2, 3. The loop gives up after 500 frames if the hand never
    // rests.
    std::vector<int> phases{hand.stateID};
    for (int i = 0; i < 500 && !hand.isDone; ++i) {
        TakingTest::Step();
        if (hand.stateID != phases.back()) phases.push_back(hand.stateID);
    }
    return phases;
}

TEST_F(HandTest, TakeReachesOutAndComesBackToRest) {
    Hand& hand = TheHand();
    const glm::vec3 start = hand.transform().localPosition();
    // Measured before the start call, which may move the hand.
    const float distance = glm::length(kTarget - hand.transform().position());

    hand.StartAnimation(kTarget);
    EXPECT_EQ(hand.state, HANDSTATE::TAKE);
    EXPECT_FALSE(hand.isDone);
    EXPECT_NEAR(glm::length(hand.frontPosition - start), distance * Hand::kTakeReach, 1e-4f);

    EXPECT_EQ(RunToRest(hand), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(hand.state, HANDSTATE::IDLE);
    EXPECT_LT(glm::length(hand.transform().localPosition() - hand.basePosition), Hand::kArriveDistance);
    EXPECT_NEAR(glm::dot(hand.transform().localRotation(), hand.baseRotation), 1.0f, 1e-5f);
}

TEST_F(HandTest, PushLiftsBeforeComingBack) {
    Hand& hand = TheHand();
    hand.StartAnimationRoll(kTarget);
    EXPECT_EQ(hand.state, HANDSTATE::ROLL);
    // Stops on the first frame of phase 1. The lift goal has fixed x and y but takes its z from
    // where the hand is at that moment, so further steps could spoil the comparison.
    for (int i = 0; i < 200 && hand.stateID == 0; ++i)
        Step();
    ASSERT_EQ(hand.stateID, 1);
    EXPECT_FLOAT_EQ(hand.upPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(hand.upPosition.y, 1.5f);
    EXPECT_FLOAT_EQ(hand.upPosition.z, hand.transform().localPosition().z);

    EXPECT_EQ(RunToRest(hand), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hand.state, HANDSTATE::IDLE);
}

struct InterruptCase {
    const char* what;
    bool firstIsRoll;
    bool secondIsRoll;
    bool startsAtRest; // whether the second motion starts from the rest pose
};

TEST_F(HandTest, NewStartInterruptsTheRunningMotion) {
    const InterruptCase cases[] = {
        {"take interrupts a push", true, false, false},
        {"take interrupts a take", false, false, false},
        {"push interrupts a take", false, true, true},
    };
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each row a fresh hand; the framework's own set-up and tear-down wrap the whole
        // table just once.
        TearDown();
        SetUp();
        Hand& hand = TheHand();
        c.firstIsRoll ? hand.StartAnimationRoll(kTarget) : hand.StartAnimation(kTarget);
        Step(3);
        const glm::vec3 midway = hand.transform().localPosition();
        // Makes sure the rest pose and the midway pose are far enough apart for the check below to
        // tell them apart.
        ASSERT_GT(glm::length(midway - hand.basePosition), 0.2f);

        c.secondIsRoll ? hand.StartAnimationRoll(kTarget) : hand.StartAnimation(kTarget);
        EXPECT_EQ(hand.stateID, 0);
        EXPECT_EQ(hand.state, c.secondIsRoll ? HANDSTATE::ROLL : HANDSTATE::TAKE);
        const glm::vec3 from = hand.transform().localPosition();
        EXPECT_LT(glm::length(from - (c.startsAtRest ? hand.basePosition : midway)), 1e-5f);

        RunToRest(hand);
        EXPECT_TRUE(hand.isDone);
        // A push ends one phase later than a take because of its lift.
        EXPECT_EQ(hand.stateID, c.secondIsRoll ? 3 : 2);
    }
}

} // namespace
} // namespace aisle::test
