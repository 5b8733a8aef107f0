// The navigation mesh built from a scene's ground and obstacles, paths across
// it, and agents walking it on the fixed step.
#include "engine/navigation/navigation_world.h"
#include "engine/runtime.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/type_registration.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace aisle {
namespace {

// A later test calls 4000 of these steps 80 s, so one step is 0.02 s; the step counts in this file
// convert to seconds by that, 50 steps being one second.
constexpr float kStep = Time::fixedDeltaTime;

// The runtime, the log and the navigation world are process-wide, so each test starts and ends
// with a reset. The navigation world's build count and kept meshes outlive that reset, which is
// why tests compare build counts with one read earlier and not with a plain number.
class NavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // Debug::Contains searches the history, so a message left by an earlier test could
        // otherwise satisfy a check in this one.
        Debug::ClearHistory();
        NavMesh::MarkDirty(); // the scene is made by hand, not loaded
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // The layer decides the box's part in the mesh: on Ground it gives area to walk on, on the
    // default layer it is an obstacle. `at` is the centre, so a box 2 high placed at y 1 stands on
    // height 0.
    static GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size,
                           int layer = Layers::Default) {
        GameObject* go = Scene::Create(name);
        go->layer = layer;
        go->transform().SetLocalPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    // A ground of `side` units square whose top is at height 0.
    static GameObject* Ground(float side, glm::vec3 centre = glm::vec3(0.0f)) {
        // The slab is 0.2 thick and its centre lies 0.1 down, so its top is at -0.1 + 0.1 = 0, the
        // height at which agents and destinations are given.
        return Box("Ground", centre + glm::vec3(0, -0.1f, 0), {side, 0.2f, side}, Layers::Ground);
    }
    static NavMeshAgent* Agent(glm::vec3 at, float stoppingDistance = 0.0f) {
        GameObject* go = Scene::Create("Walker");
        go->transform().SetLocalPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->stoppingDistance = stoppingDistance;
        return agent;
    }
    // Runs the frame first and asks afterwards, so at least one step passes even if `done` already
    // holds. A condition that is never true turns this into a plain wait of exactly maxSteps, and
    // the false it then returns is ignored. The default limit of 3000 steps is 60 s.
    static bool Steps(const std::function<bool()>& done, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            Runtime::Get().Frame(kStep);
            if (done()) return true;
        }
        return false;
    }
    // The avatar's test of arrival: planned, within the stopping distance, and standing.
    static bool Arrived(const NavMeshAgent& a) {
        // The pending check must stay: between SetDestination and the next step the agent has no
        // path, and the last line below takes having no path as having arrived.
        if (a.pathPending() || a.remainingDistance() > a.stoppingDistance) return false;
        const glm::vec3 v = a.velocity();
        // The squared speed is compared, so 0.05 means slower than about 0.22 units a second.
        return !a.hasPath() || glm::dot(v, v) < 0.05f;
    }
    // Height is left out because the mesh surface may lie a little off the ground's true height,
    // which would otherwise count as distance from the target.
    static float Across(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

// No point of the path, corners or the stretches between them, lies inside the
// square of half side `half` around the origin.
void ExpectClearOf(const NavMeshPath& path, float half) {
    // The loop starts at the second corner, so a path of fewer than two corners is not checked at
    // all; the caller asserts the corner count first.
    const auto& c = path.corners();
    for (size_t i = 1; i < c.size(); ++i)
        for (int k = 0; k <= 20; ++k) {
            // The 21 samples include both ends: k = 0 gives the first corner of the stretch and k
            // = 20 the second.
            const glm::vec3 p = glm::mix(c[i - 1], c[i], k / 20.0f);
            EXPECT_FALSE(std::abs(p.x) < half && std::abs(p.z) < half)
                << "the path crosses the obstacle at " << p.x << ", " << p.z;
        }
}

// The crate covers -2..2 in x and z, right across the straight line from (-6, 0) to (6, 0).
TEST_F(NavigationTest, PathGoesAroundAnObstacle) {
    Ground(20);
    Box("Crate", {0, 1, 0}, {4, 2, 4});
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_GT(NavigationWorld::Get().polygonCount(), 0);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Both ends count as corners, so a straight path has two and one turn makes three.
    ASSERT_GE(path.corners().size(), 3u); // it has to turn
    EXPECT_NEAR(Across(path.corners().front(), {-6, 0, 0}), 0.0f, 0.05f);
    EXPECT_NEAR(Across(path.corners().back(), {6, 0, 0}), 0.0f, 0.05f);
    // The straight line is 12 long. Even a path touching the crate's corners would be 2 * 4.47 + 4
    // = 12.9, so 12.5 separates going around from going through without depending on the exact
    // clearance.
    EXPECT_GT(path.length(), 12.5f);
    // Clear of the crate by about the agent's radius (0.5), less the grid's rounding.
    ExpectClearOf(path, 2.0f + 0.3f);
}

TEST_F(NavigationTest, UnreachableAndOffMeshDestinations) {
    Ground(30);
    // A pen of four walls around (8, 0, 8): its inside is ground no one can reach.
    Box("PenN", {8, 1, 11}, {7, 2, 1});
    // The walls overlap at the corners, so no gap is left there. This one covers z 4.5..5.5, and
    // with the other three it leaves an inside of 5.5..10.5 in both x and z, the square tested at
    // the end.
    Box("PenS", {8, 1, 5}, {7, 2, 1});
    Box("PenW", {5, 1, 8}, {1, 2, 7});
    Box("PenE", {11, 1, 8}, {1, 2, 7});
    Box("Crate", {-6, 1, -6}, {4, 2, 4});
    ASSERT_TRUE(NavMesh::Build());

    // `found` is true for a partial path as well; only a destination with no usable mesh near it
    // gives false.
    struct Case {
        const char* what;
        glm::vec3 to;
        bool found;
        NavMeshPathStatus status;
    };
    // The crate case is complete although its end is not the point asked for: the destination is
    // first moved to the nearest walkable ground, and the status then speaks of reaching that.
    // Not-a-number must be refused like a point off the mesh.
    const Case cases[] = {
        {"inside the pen", {8, 0, 8}, true, NavMeshPathStatus::PathPartial},
        {"far off the mesh", {100, 0, 100}, false, NavMeshPathStatus::PathInvalid},
        {"under the crate: the ground beside it", {-6, 0, -6}, true, NavMeshPathStatus::PathComplete},
        {"not a number",
         {std::numeric_limits<float>::quiet_NaN(), 0, 0},
         false,
         NavMeshPathStatus::PathInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath({-12, 0, 12}, c.to, path), c.found);
        EXPECT_EQ(path.status(), c.status);
        // Corners exist exactly when a path was found, so a refused query must not leave any
        // behind.
        EXPECT_EQ(path.corners().empty(), !c.found);
    }
    // The partial path ends outside the pen, at its wall.
    NavMeshPath path;
    NavMesh::CalculatePath({-12, 0, 12}, {8, 0, 8}, path);
    const glm::vec3 end = path.corners().back();
    EXPECT_FALSE(end.x > 5.5f && end.x < 10.5f && end.z > 5.5f && end.z < 10.5f) << end.x << ", " << end.z;
    // The pen's outer face is 8 - 4.5 = 3.5 from its centre, and the agent's radius of 0.5 brings
    // the nearest standing place to about 4; the limit of 5 leaves room for the grid.
    EXPECT_LT(Across(end, {8, 0, 8}), 5.0f);
}

TEST_F(NavigationTest, AgentArrivesAndStopsWithinItsStoppingDistance) {
    Ground(20);
    Box("Crate", {0, 1, 0}, {4, 2, 4});
    const glm::vec3 target{6, 0, 6};
    // A stopping distance of 0 means walking right up to the target. Each round uses a new agent
    // from the same start.
    for (float stopping : {0.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE("stopping distance " + std::to_string(stopping));
        NavMeshAgent* agent = Agent({-6, 0, -6}, stopping);
        ASSERT_TRUE(agent->SetDestination(target));
        EXPECT_TRUE(agent->pathPending()); // planned in the next step
        EXPECT_FALSE(agent->hasPath());
        EXPECT_FALSE(Arrived(*agent));

        // One step is enough to plan. The crate stands on the diagonal, so the planned way is
        // longer than the straight 16.97 units: past a corner kept 0.5 clear it is about 18.4, far
        // more than a single step can walk off.
        Runtime::Get().Frame(kStep);
        EXPECT_FALSE(agent->pathPending());
        EXPECT_TRUE(agent->hasPath());
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_GT(agent->remainingDistance(), Across({-6, 0, -6}, target));

        // Heading where it walks once under way.
        ASSERT_TRUE(Steps([&] { return glm::length(agent->velocity()) > 2.0f; }));
        // Another half second gives the turn time to finish before the facing is compared with the
        // direction of travel.
        Steps([] { return false; }, 25);
        const glm::vec3 v = glm::normalize(agent->velocity());
        // A dot product of unit vectors above 0.9 means less than about 26 degrees between them.
        EXPECT_GT(glm::dot(agent->transform().forward(), v), 0.9f);

        ASSERT_TRUE(Steps([&] { return Arrived(*agent); }, 500)) << "it takes about 5 s at 3.5 units/s";
        const glm::vec3 stood = agent->transform().position();
        // Upper bound: the agent may not halt further away than its stopping distance plus the
        // slack the navigation world allows on arrival.
        EXPECT_LE(Across(stood, target), stopping + NavigationWorld::kArrivalSlack + 0.01f);
        // Lower bound: with 1.5 the agent must stay at least 1.2 away, so one that walks on to the
        // target fails. With 0 the bound is negative and holds by itself.
        EXPECT_GE(Across(stood, target), stopping - 0.3f) << "it stops short by its stopping distance";
        // Arriving drops the path, unlike being stopped by hand, which keeps it.
        EXPECT_FALSE(agent->hasPath());
        EXPECT_LE(agent->remainingDistance(), stopping);
        Steps([] { return false; }, 50);
        EXPECT_LT(Across(agent->transform().position(), stood), 1e-3f) << "it stays where it stopped";
        // Compared exactly: an agent at rest has no residual velocity, not merely a small one.
        EXPECT_EQ(glm::length(agent->velocity()), 0.0f);
        Scene::Destroy(&agent->gameObject());
        // Destruction takes effect within a frame, so this one removes the agent before the next
        // round puts another on the same spot.
        Runtime::Get().Frame(kStep);
    }
}

TEST_F(NavigationTest, AgentGivesUpAtTheNearestPointOfAnUnreachableDestination) {
    Ground(30);
    Box("PenN", {8, 1, 11}, {7, 2, 1});
    Box("PenS", {8, 1, 5}, {7, 2, 1});
    Box("PenW", {5, 1, 8}, {1, 2, 7});
    Box("PenE", {11, 1, 8}, {1, 2, 7});
    NavMeshAgent* agent = Agent({-8, 0, -8});
    // Accepted, since the inside of the pen is ground with mesh on it; that no way leads there
    // shows only in the status once the path is planned.
    ASSERT_TRUE(agent->SetDestination({8, 0, 8}));
    ASSERT_TRUE(Steps([&] { return Arrived(*agent); }));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    const glm::vec3 at = agent->transform().position();
    // The agent is measured against the end of its planned path, because the destination itself
    // lies behind the wall.
    EXPECT_LT(Across(at, agent->pathEndPosition()), 0.1f);
    EXPECT_GT(Across(at, {8, 0, 8}), 3.0f); // outside the pen

    // Far off the mesh: refused at once, nothing to wait for.
    EXPECT_FALSE(agent->SetDestination({200, 0, 200}));
    // The refused call also replaces the result of the earlier partial path, so a caller polling
    // for arrival is not left waiting.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(Arrived(*agent));
}

// The six blocks are 3 wide and 6 apart, which leaves gaps of 3 units; the agents have to squeeze
// through those or go round the row's ends.
TEST_F(NavigationTest, ManyAgentsWalkTheSameMeshWithoutRunningIntoEachOther) {
    Ground(60);
    for (int i = 0; i < 6; ++i)
        Box("Block" + std::to_string(i), {-15.0f + 6.0f * i, 1, 0}, {3, 2, 3});
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> targets;
    for (int i = 0; i < 41; ++i) {
        // Nine columns 5 apart and rows 2 apart. For i = 40 the column is 4 and the row 4, giving
        // x 0 and z -12, and the target becomes (0, 0, 16).
        const float x = -20.0f + static_cast<float>(i % 9) * 5.0f,
                    z = -20.0f + static_cast<float>(i / 9) * 2.0f;
        agents.push_back(Agent({x, 0, z}, 0.2f));
        targets.push_back({-x, 0, -z + 4.0f}); // across the blocks, every agent to its own place
    }
    // Destinations are given only after all agents exist, so all set off in the same step.
    for (size_t i = 0; i < agents.size(); ++i)
        ASSERT_TRUE(agents[i]->SetDestination(targets[i]));
    float closest = 1e9f;
    const bool all = Steps(
        [&] {
            // Measured inside the condition, since the closest encounter happens on the way and
            // not at the end. It comes before the arrival loop, whose early return would otherwise
            // skip it. With 41 agents this is 820 pairs a step.
            for (size_t i = 0; i < agents.size(); ++i)
                for (size_t j = i + 1; j < agents.size(); ++j)
                    closest = std::min(closest, Across(agents[i]->transform().position(),
                                                       agents[j]->transform().position()));
            for (NavMeshAgent* a : agents)
                if (!Arrived(*a)) return false;
            return true;
        },
        4000);
    EXPECT_TRUE(all) << "every agent arrives within 80 s";
    for (size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(Across(agents[i]->transform().position(), targets[i]), 0.5f) << "agent " << i;
    // Two bodies of radius 0.5 touch when their centres are 1.0 apart, so the limit tolerates some
    // overlap in a crowd but not agents walking through one another.
    EXPECT_GT(closest, 0.5f) << "agents of radius 0.5 keep apart";
    EXPECT_EQ(NavigationWorld::Get().agentCount(), agents.size());
}

TEST_F(NavigationTest, WithoutGroundThereIsNoMeshAndAgentsStayPut) {
    Box("Crate", {0, 1, 0}, {4, 2, 4}); // solid, but not ground
    NavMeshAgent* agent = Agent({-6, 0, -6});
    // Compare the same call below: before the first build there is nothing to refuse by, so it is
    // accepted; once the build has found no ground, it is refused at once.
    EXPECT_TRUE(agent->SetDestination({6, 0, 6})); // the mesh is still to be built
    Runtime::Get().Frame(kStep);
    EXPECT_TRUE(Debug::Contains("NavMesh: scene '' has no walkable ground (nothing on the Ground layer); "
                                "agents stay where they are"));
    EXPECT_FALSE(NavMesh::IsBuilt());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->hasPath());
    // Nothing pending and nothing remaining, so code that waits for arrival comes to an end
    // instead of waiting for ever.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    EXPECT_FALSE(agent->SetDestination({6, 0, 6}));
    Steps([] { return false; }, 50);
    // Exact equality: without a mesh the agent must not be moved at all, not even onto some nearby
    // height.
    EXPECT_EQ(agent->transform().position(), glm::vec3(-6, 0, -6));
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, -6}, {6, 0, 6}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.0f));
}

TEST_F(NavigationTest, BrokenBoxesAreLeftOutAndTheRestStillBuilds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        glm::vec3 at, size;
    };
    // Each is unusable in its own way: a position that is not a number, a finite size far too
    // large for a grid, and an infinite size.
    const Case broken[] = {
        {"NotANumber", {nan, 0, 0}, {5, 1, 5}},
        {"Endless", {0, 0, 0}, {1e6f, 1, 1e6f}},
        {"Infinite", {0, 0, 0}, {std::numeric_limits<float>::infinity(), 1, 1}},
    };
    for (const Case& c : broken) {
        // Every bad box is made twice, once as ground and once as an obstacle, so both uses must
        // refuse it and name it in the log.
        Box(c.name, c.at, c.size, Layers::Ground);
        Box(std::string(c.name) + "Wall", c.at, c.size);
    }
    Box("Flat", {0, 0, 0}, {0, 0, 0}, Layers::Ground); // no area: nothing to stand on, nothing to refuse
    Ground(20);
    ASSERT_TRUE(NavMesh::Build());
    for (const Case& c : broken) {
        for (const std::string& name : {std::string(c.name), std::string(c.name) + "Wall"})
            EXPECT_TRUE(Debug::Contains("NavMesh: " + name +
                                        " is left out of the navigation mesh: its box is not usable"))
                << name;
    }
    EXPECT_FALSE(Debug::Contains("NavMesh: Flat is left out of the navigation mesh: its box is not usable"));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -8}, {8, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Two corners also prove that no bad wall got in: the wall of \"Endless\" is centred on the
    // origin and would have covered the whole ground.
    EXPECT_EQ(path.corners().size(), 2u) << "a straight line over open ground";
}

TEST_F(NavigationTest, AnObstacleSwitchedOffOpensTheWayAndAgentsWalkOn) {
    Ground(20);
    // A barrier right across the ground, as a locked district has.
    GameObject* barrier = Scene::Create("Barrier");
    barrier->transform().SetLocalPosition({0, 1, 0});
    // This obstacle has no collider; the component's own size blocks the mesh. It spans the full
    // 20 units in x and -0.5..0.5 in z, so no way around remains.
    barrier->AddComponent<NavMeshObstacle>()->size = {20, 2, 1};
    NavMeshAgent* agent = Agent({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    ASSERT_TRUE(Steps([&] { return Arrived(*agent); }));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent->transform().position().z, 0.0f);

    const int builds = NavigationWorld::Get().buildCount();
    // The destination is set while the barrier still stands and the barrier goes afterwards.
    // Planning waits for the next step, so it must use the mesh built without the barrier;
    // planning on the old one would give a partial path again.
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    barrier->SetActive(false);
    ASSERT_TRUE(Steps([&] { return Arrived(*agent); }));
    // Exactly one build for the change, not one for every step walked. Switching the object off is
    // enough to cause it, as MarkDirty is not called here.
    EXPECT_EQ(NavigationWorld::Get().buildCount(), builds + 1);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(Across(agent->transform().position(), {0, 0, 6}), 0.1f);
}

TEST_F(NavigationTest, WarpAndMovingTheObjectPlaceTheAgent) {
    Ground(20);
    NavMeshAgent* agent = Agent({-6, 0, -6});
    // This step builds the mesh and puts the agent on it before the warps.
    Runtime::Get().Frame(kStep);
    EXPECT_TRUE(agent->Warp({5, 0, 5}));
    EXPECT_EQ(agent->transform().position(), glm::vec3(5, 0, 5));
    // The result tells whether the agent stands on the mesh, not whether it moved; the object is
    // moved either way.
    EXPECT_FALSE(agent->Warp({100, 0, 100})) << "no mesh there; the object still goes";
    EXPECT_EQ(agent->transform().position(), glm::vec3(100, 0, 100));
    EXPECT_FALSE(agent->SetDestination({0, 0, 0})) << "an agent off the mesh plans nothing";

    // Set by hand, the object's position is where the agent walks on from.
    agent->transform().SetLocalPosition({-4, 0, 4});
    // The step lets the agent take up the position written to its transform. Until then it still
    // counts as standing off the mesh, where a destination is refused.
    Runtime::Get().Frame(kStep);
    ASSERT_TRUE(agent->SetDestination({4, 0, 4}));
    ASSERT_TRUE(Steps([&] { return Arrived(*agent); }));
    EXPECT_LT(Across(agent->transform().position(), {4, 0, 4}), 0.1f);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndGoesOnWhenReleased) {
    Ground(20);
    NavMeshAgent* agent = Agent({-8, 0, 0});
    agent->SetDestination({8, 0, 0});
    ASSERT_TRUE(Steps([&] { return agent->transform().position().x > -4.0f; }));
    agent->SetIsStopped(true);
    // The agent may take a while to slow down, hence a wait of up to 4 s and not a check straight
    // after the call.
    ASSERT_TRUE(Steps([&] { return glm::length(agent->velocity()) < 1e-3f; }, 200));
    const float stoppedAt = agent->transform().position().x;
    Steps([] { return false; }, 50);
    EXPECT_NEAR(agent->transform().position().x, stoppedAt, 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    ASSERT_TRUE(Steps([&] { return Arrived(*agent); }));
    EXPECT_NEAR(agent->transform().position().x, 8.0f, 0.1f);
}

TEST_F(NavigationTest, AnAsleepAgentStandsKeepsItsWayAndWalksOnWhenWoken) {
    Ground(40.0f);
    NavMeshAgent* sleeper = Agent({-15, 0, 0}, 0.2f);
    NavMeshAgent* walker = Agent({-15, 0, 5}, 0.2f);
    ASSERT_TRUE(sleeper->SetDestination({15, 0, 0}));
    ASSERT_TRUE(walker->SetDestination({15, 0, 5}));
    ASSERT_TRUE(Steps([&] { return sleeper->transform().position().x > -10.0f; }));
    const glm::vec3 speed = sleeper->velocity();
    // Sleep differs from SetIsStopped: the agent halts without braking and its speed is kept for
    // waking, so the speed is read just before.
    sleeper->SetAsleep(true);
    EXPECT_TRUE(sleeper->isAsleep());
    const glm::vec3 stood = sleeper->transform().position();
    const float left = sleeper->remainingDistance();
    const float walkerFrom = walker->transform().position().x;
    // In 120 steps, or 2.4 s, a walker at 3.5 units a second covers about 8 units. That clears the
    // 3 asked for below and still leaves it short of its target.
    for (int i = 0; i < 120; ++i)
        Runtime::Get().Frame(kStep);
    EXPECT_EQ(sleeper->transform().position(), stood);
    EXPECT_TRUE(sleeper->hasPath());
    EXPECT_NEAR(sleeper->remainingDistance(), left, 1e-3f);
    EXPECT_GT(walker->transform().position().x, walkerFrom + 3.0f) << "the others walk on";

    // Woken, it takes up its speed at once and ends where it was going.
    sleeper->SetAsleep(false);
    EXPECT_FALSE(sleeper->isAsleep());
    // Read before any further step, so the speed must be back from the call itself and not from
    // speeding up again.
    EXPECT_NEAR(glm::length(sleeper->velocity()), glm::length(speed), 1e-4f);
    ASSERT_TRUE(Steps([&] { return Arrived(*sleeper); }));
    EXPECT_LT(Across(sleeper->transform().position(), {15, 0, 0}), 0.25f);

    // A destination given while asleep is walked to once woken, not before.
    sleeper->SetAsleep(true);
    // Sleep does not refuse destinations; the call returns true and only the walking is held back.
    EXPECT_TRUE(sleeper->SetDestination({15, 0, -10}));
    const glm::vec3 before = sleeper->transform().position();
    for (int i = 0; i < 60; ++i)
        Runtime::Get().Frame(kStep);
    EXPECT_EQ(sleeper->transform().position(), before);
    // Disabled and enabled again while asleep, it stays asleep.
    sleeper->SetEnabled(false);
    sleeper->SetEnabled(true);
    EXPECT_TRUE(sleeper->isAsleep());
    for (int i = 0; i < 30; ++i)
        Runtime::Get().Frame(kStep);
    EXPECT_EQ(sleeper->transform().position(), before);
    sleeper->SetAsleep(false);
    // The destination is given again after the disabling and enabling, so the walk that follows
    // rests on this call and not on the one made asleep.
    EXPECT_TRUE(sleeper->SetDestination({15, 0, -10}));
    ASSERT_TRUE(Steps([&] { return Arrived(*sleeper); }));
    EXPECT_LT(Across(sleeper->transform().position(), {15, 0, -10}), 0.25f);
}

TEST_F(NavigationTest, AgentsOwnCollidersAreNoObstacles) {
    Ground(20);
    NavMeshAgent* agent = Agent({0, 0, 0});
    // The collider sits on a child, so the build has to look up the parents to find that it
    // belongs to an agent. Taken as an obstacle, it would block -1.5..1.5 in x and z, across the
    // path below.
    GameObject* body = Scene::Create("Body", &agent->transform());
    body->transform().SetLocalPosition({0, 1, 0});
    body->AddComponent<BoxCollider>()->SetSize({3, 2, 3});
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.corners().size(), 2u) << "straight through where the agent stands";
}

TEST_F(NavigationTest, TheSceneBuildsOnceAndTheSameGroundAgainReusesItsMesh) {
    Ground(20);
    Box("Crate", {0, 1, 0}, {4, 2, 4});
    NavMeshPath path;
    // No Build call comes first: a query on a dirty mesh builds it.
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    const int builds = NavigationWorld::Get().buildCount();
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 1}, {6, 0, 1}, path));
    EXPECT_EQ(NavigationWorld::Get().buildCount(), builds) << "a query does not build again";
    NavMeshHit hit;
    // The point is 2 above the ground and beside the crate, within the reach of 3; from 9 up,
    // below, nothing is in reach.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 2, 3}, hit, 3.0f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 9, 3}, hit, 3.0f));

    // The scene made again, as a load does: the same ground, the same mesh.
    Runtime::Get().Reset();
    Ground(20);
    Box("Crate", {0, 1, 0}, {4, 2, 4});
    NavMesh::MarkDirty();
    ASSERT_TRUE(NavMesh::Build());
    // buildCount counts meshes really made, not calls of Build, which succeeds here by taking the
    // kept one.
    EXPECT_EQ(NavigationWorld::Get().buildCount(), builds);
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_GE(path.corners().size(), 3u);
    // Moved by a unit: built anew.
    Runtime::Get().Reset();
    Ground(20);
    Box("Crate", {1, 1, 0}, {4, 2, 4});
    NavMesh::MarkDirty();
    ASSERT_TRUE(NavMesh::Build());
    EXPECT_EQ(NavigationWorld::Get().buildCount(), builds + 1);
}

// The cheap test a passer-by asks on every step gives the answer of the full
// measure, all the way along a path around an obstacle, for limits near and
// far, at the start, on the way and at the end.
TEST_F(NavigationTest, RemainingDistanceExceedsAnswersAsTheFullMeasure) {
    Ground(30);
    // The wall reaches from z -6 to 6, so the way round its near end is about 21 units while the
    // straight line is only 16.01.
    Box("Wall", {0, 1, 0}, {2, 2, 12});
    NavMeshAgent* agent = Agent({-8, 0, 0}, 0.5f);
    ASSERT_TRUE(agent->SetDestination({8, 0, 0.5f}));
    // 16 and 17 lie on either side of the straight distance at the start. An answer by straight
    // line alone would say 17 is not exceeded, though the path is longer. -1 is always exceeded
    // and 1e9 never.
    const std::vector<float> limits = {-1.0f, 0.0f, 0.1f, 0.5f, 2.0f, 10.0f, 16.0f, 17.0f, 30.0f, 1e9f};
    int checked = 0;
    const bool arrived = Steps([&] {
        for (const float limit : limits) {
            EXPECT_EQ(agent->RemainingDistanceExceeds(limit), agent->remainingDistance() > limit)
                << "limit " << limit << " with " << agent->remainingDistance() << " to go";
            ++checked;
        }
        return Arrived(*agent);
    });
    EXPECT_TRUE(arrived);
    // Ten limits a step, so this asks for more than ten steps and keeps the test from passing on
    // an empty walk.
    EXPECT_GT(checked, 100);
    for (const float limit : limits)
        EXPECT_EQ(agent->RemainingDistanceExceeds(limit), agent->remainingDistance() > limit) << limit;
}

// A scene's objects come in another order on each load (a collider that
// leaves the world takes the last one's place): the same geometry is the
// same ground, whatever the order.
TEST_F(NavigationTest, TheSameGroundListedInAnotherOrderTakesItsKeptMesh) {
    // The parts are kept as functions so that the same objects can be created in either order.
    const auto makeScene = [](bool reversed) {
        Runtime::Get().Reset();
        std::vector<std::function<void()>> parts = {
            [] { Ground(20); },
            [] {
                Box("Crate", {-4, 1, 0}, {2, 2, 2});
            },
            [] {
                Box("Shelf", {4, 1, 2}, {1, 2, 6});
            },
            [] {
                // Stands outside the ground, which ends at x 10: part of the scene's list without
                // touching what can be walked on.
                Box("Far", {30, 1, 0}, {1, 1, 1});
            },
        };
        if (reversed) std::reverse(parts.begin(), parts.end());
        for (const auto& make : parts)
            make();
        NavMesh::MarkDirty();
        EXPECT_TRUE(NavMesh::Build());
    };
    makeScene(false);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    // A copy, since the second query below writes into the same path.
    const auto corners = path.corners();
    const int builds = NavigationWorld::Get().buildCount();
    makeScene(true);
    EXPECT_EQ(NavigationWorld::Get().buildCount(), builds);
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    // Equal to the last bit, as expected of the same mesh and not of one built again to a similar
    // shape.
    EXPECT_EQ(path.corners(), corners);
}

// The map and a store in turn, as the game visits them: each keeps its mesh,
// and a path on a kept mesh is the one its first build gave. A process that
// sees more grounds than it keeps builds the oldest again.
TEST_F(NavigationTest, ScenesVisitedInTurnKeepTheirMeshesWithinABound) {
    const auto makeScene = [](float crateX) {
        Runtime::Get().Reset();
        Ground(20);
        Box("Crate", {crateX, 1, 0}, {4, 2, 4});
        NavMesh::MarkDirty();
        EXPECT_TRUE(NavMesh::Build());
    };
    const auto pathAcross = [] {
        NavMeshPath path;
        // The line runs at z 0.5, off the crate's middle, so one way round is clearly shorter and
        // the comparison of corners does not hang on a tie.
        EXPECT_TRUE(NavMesh::CalculatePath({-8, 0, 0.5f}, {8, 0, 0.5f}, path));
        return path.corners();
    };
    NavigationWorld& world = NavigationWorld::Get();
    makeScene(-2.0f);
    const auto firstOnMap = pathAcross();
    makeScene(2.0f);
    const auto firstInStore = pathAcross();
    const int builds = world.buildCount();
    for (int visit = 0; visit < 3; ++visit) {
        makeScene(-2.0f);
        EXPECT_EQ(pathAcross(), firstOnMap) << "visit " << visit;
        makeScene(2.0f);
        EXPECT_EQ(pathAcross(), firstInStore) << "visit " << visit;
    }
    EXPECT_EQ(world.buildCount(), builds) << "every visit after the first finds its mesh kept";

    // Grounds enough to push the first two out: each is built once, and the
    // first is built again when it comes back.
    for (int i = 0; i < 10; ++i)
        makeScene(-3.0f + 0.5f * static_cast<float>(i) + 0.25f);
    // Twelve grounds have been seen by now and at most eight are kept, so the two oldest are gone.
    EXPECT_LE(world.keptMeshCount(), 8u);
    const int afterMany = world.buildCount();
    EXPECT_EQ(afterMany, builds + 10);
    makeScene(-2.0f);
    EXPECT_EQ(world.buildCount(), afterMany + 1);
    EXPECT_EQ(pathAcross(), firstOnMap);
}

} // namespace
} // namespace aisle
