#include "floor_fixture.h"

#include "platform/object.h"
#include "store/floor/doors.h"

#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

class DoorsTest : public FloorTest {
  protected:
    // Doors at the origin facing +z, their trigger 2 units deep. Seen from the
    // front the left leaf hangs on the +x jamb and the right on the -x jamb,
    // each reaching 0.8 towards the middle.
    Doors& MakeDoors(float openSpeed = 1.0f) {
        GameObject* go = Scene::Create("Doors");
        auto* volume = go->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->SetSize({2.0f, 2.0f, 2.0f});
        auto* doors = go->AddComponent<Doors>();
        doors->openSpeed = openSpeed;
        GameObject* l = Scene::Create("LeafL", &go->transform());
        l->transform().SetLocalPosition({0.9f, 0.0f, 0.0f});
        GameObject* r = Scene::Create("LeafR", &go->transform());
        r->transform().SetLocalPosition({-0.9f, 0.0f, 0.0f});
        doors->partL = &l->transform();
        doors->partR = &r->transform();
        Step();
        return *doors;
    }
    static GameObject* MakeWalker(const glm::vec3& at) {
        GameObject* go = Scene::Create("Walker");
        go->transform().SetLocalPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        return go;
    }
    static void Step() { Runtime::Get().Frame(Time::fixedDeltaTime); }
    static int StepsUntil(Doors& d, DOORSTATE s) {
        int n = 0;
        while (d.state != s && n < 500) {
            Step();
            ++n;
        }
        return n;
    }
    // The z of each leaf's free end, in the doors' frame.
    static glm::vec2 FreeEndsZ(const Doors& d) {
        return {d.partL->TransformPoint({-0.8f, 0.0f, 0.0f}).z,
                d.partR->TransformPoint({0.8f, 0.0f, 0.0f}).z};
    }
};

TEST_F(DoorsTest, SwingAwayFromWhoeverWalksIn) {
    struct Case {
        const char* from;
        float z;    // where the walker steps in
        float sign; // the side both free ends swing to
    } cases[] = {{"front", 0.8f, -1.0f}, {"behind", -0.8f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Doors& doors = MakeDoors();
        MakeWalker({0.0f, 0.0f, c.z});
        Step();
        EXPECT_EQ(doors.openCount, 1);
        EXPECT_TRUE(doors.isOpen);
        EXPECT_EQ(doors.state, DOORSTATE::OPENING);
        StepsUntil(doors, DOORSTATE::OPEN);
        const glm::vec2 ends = FreeEndsZ(doors);
        EXPECT_NEAR(ends.x, 0.8f * c.sign, 1e-4f);
        EXPECT_NEAR(ends.y, 0.8f * c.sign, 1e-4f);
        ResetScene();
    }
}

TEST_F(DoorsTest, TwoWalkersInARowAndTheDoorsCloseAfterTheLast) {
    Doors& doors = MakeDoors();
    const glm::quat closedL = doors.partL->localRotation(), closedR = doors.partR->localRotation();
    GameObject* first = MakeWalker({0.0f, 0.0f, 3.0f});
    GameObject* second = MakeWalker({0.0f, 0.0f, 4.0f});
    // Both walk through from the front, 1 unit apart, 0.05 a step.
    bool wasClosedBetween = false;
    int openSteps = 0;
    for (int i = 0; i < 200; ++i) {
        for (GameObject* w : {first, second})
            w->transform().SetLocalPosition(w->transform().localPosition() - glm::vec3(0.0f, 0.0f, 0.05f));
        Step();
        // Well inside the volume (its half depth 1 plus the walker's 0.15), clear of the edge.
        const int inside = (std::abs(first->transform().localPosition().z) < 1.05f ? 1 : 0) +
                           (std::abs(second->transform().localPosition().z) < 1.05f ? 1 : 0);
        if (inside > 0) {
            EXPECT_TRUE(doors.isOpen) << "step " << i;
            wasClosedBetween |= doors.state == DOORSTATE::CLOSING;
            ++openSteps;
        }
        if (inside == 2) {
            EXPECT_EQ(doors.openCount, 2);
        }
    }
    EXPECT_FALSE(wasClosedBetween);
    EXPECT_GT(openSteps, 0);
    EXPECT_EQ(doors.openCount, 0);
    EXPECT_FALSE(doors.isOpen);
    EXPECT_EQ(doors.state, DOORSTATE::CLOSE);
    EXPECT_NEAR(std::abs(glm::dot(doors.partL->localRotation(), closedL)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(doors.partR->localRotation(), closedR)), 1.0f, 1e-5f);
}

TEST_F(DoorsTest, ASwingTakesOneOverOpenSpeedAndEntryWhileClosingReopens) {
    Doors& doors = MakeDoors(2.0f);
    doors.OpenDoor(1);
    const int steps = StepsUntil(doors, DOORSTATE::OPEN);
    EXPECT_NEAR(steps * Time::fixedDeltaTime, 0.5f, Time::fixedDeltaTime * 1.01f);
    doors.CloseDoor();
    Step();
    EXPECT_EQ(doors.state, DOORSTATE::CLOSING);
    MakeWalker({0.0f, 0.0f, 0.5f});
    Step();
    EXPECT_EQ(doors.state, DOORSTATE::OPENING);
    EXPECT_TRUE(doors.isOpen);
}

} // namespace
} // namespace aisle::test
