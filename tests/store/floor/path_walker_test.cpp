#include "floor_fixture.h"

#include "map/npc_way_point.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/renderer.h"
#include "store/floor/npc.h"
#include "store/floor/policeman.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace aisle::test {
namespace {

struct PointSpec {
    glm::vec3 position;
    NPCSTATE npcState = NPCSTATE::WALK;
    float delay = 0.0f;
    bool isApplyRotation = false;
    glm::vec3 lookDirection{0.0f, 0.0f, 1.0f};
};

template <class W> class PathWalkerTest : public FloorTest {
  protected:
    // A walker standing at `start`, with an animator and the given loop.
    W& MakeWalker(const glm::vec3& start, const std::vector<PointSpec>& points) {
        GameObject* go = Scene::Create("Walker");
        go->transform().SetLocalPosition(start);
        auto* animator = go->AddComponent<Animator>();
        animator->states = {{"Walking", 1.0f, true, {}}, {"Idle", 1.0f, true, {}}};
        animator->defaultState = "Idle";
        W* walker = go->AddComponent<W>();
        walker->animator = animator;
        for (const PointSpec& spec : points) {
            GameObject* p = Scene::Create("WayPoint");
            p->transform().SetLocalPosition(spec.position);
            auto* point = p->AddComponent<NPCWayPoint>();
            point->npcState = spec.npcState;
            point->delay = spec.delay;
            point->isApplyRotation = spec.isApplyRotation;
            point->lookDirection = spec.lookDirection;
            walker->pathPoint.emplace_back(point);
        }
        Step();
        return *walker;
    }
    static void Step() { Runtime::Get().Frame(Time::fixedDeltaTime); }
    static const std::string& Anim(W& w) { return w.animator->currentStateName(); }
};

using Walkers = ::testing::Types<NPC, Policeman>;
TYPED_TEST_SUITE(PathWalkerTest, Walkers);

// Arrivals in order, with how long the walker stood at each and which way it
// faced when it moved off again.
TYPED_TEST(PathWalkerTest, LoopsItsPathPausingAndFacingAsTheWaypointsSay) {
    // A square: walk through 0, stand 3 s at 1 facing -z, walk through 2 and 3.
    auto& w = this->MakeWalker({0.0f, 0.0f, -0.5f},
                               {{{0.0f, 0.0f, 0.0f}},
                                {{1.0f, 0.0f, 0.0f}, NPCSTATE::IDLE, 3.0f, true, {0.0f, 0.0f, -1.0f}},
                                {{1.0f, 0.0f, 1.0f}},
                                {{0.0f, 0.0f, 1.0f}}});
    EXPECT_EQ(w.nextID, 0); // the nearest waypoint first
    EXPECT_EQ(this->Anim(w), "Walking");

    std::vector<int> arrivals;
    int standSteps = 0;
    for (int i = 0; i < 2000 && arrivals.size() < 9; ++i) {
        const int before = w.preID;
        const glm::vec3 was = w.transform().position();
        this->Step();
        if (w.preID != before) {
            arrivals.push_back(w.preID);
            // Walking it faces where it goes: every leg here is longer than the turn.
            const glm::vec3 leg =
                w.pathPoint[static_cast<size_t>(w.preID)]->transform().position() -
                w.pathPoint[static_cast<size_t>(before < 0 ? 0 : before)]->transform().position();
            if (before >= 0) {
                EXPECT_GT(glm::dot(w.transform().forward(), glm::normalize(leg)), 0.99f);
            }
        }
        if (w.state == NPCSTATE::IDLE) {
            ++standSteps;
            EXPECT_EQ(w.transform().position(), was);
            EXPECT_EQ(w.preID, 1);
            EXPECT_EQ(this->Anim(w), "Idle");
            if (w.delayTimer < 0.05f) { // at the end of the pause it faces the look direction
                EXPECT_GT(glm::dot(w.transform().forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 0.99f);
            }
        }
    }
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
    EXPECT_EQ(this->Anim(w), "Walking");
    // Two pauses of 3 s at 0.02 s a step, plus the step each one hands back to walking on.
    EXPECT_NEAR(standSteps, 2 * 151, 2);
    EXPECT_LT(glm::length(w.transform().position() - glm::vec3(0.0f, 0.0f, 0.0f)),
              PathWalker::kArriveDistance);
}

TYPED_TEST(PathWalkerTest, EdgePaths) {
    // A waypoint 0.5 above the walker: it walks under it and stays there.
    {
        auto& w = this->MakeWalker({0.0f, 0.0f, 0.0f}, {{{2.0f, 0.5f, 0.0f}}});
        for (int i = 0; i < 300; ++i)
            this->Step();
        EXPECT_EQ(w.state, NPCSTATE::WALK);
        EXPECT_EQ(w.preID, -1);
        EXPECT_EQ(w.transform().position(), glm::vec3(2.0f, 0.0f, 0.0f));
        this->ResetScene();
    }
    // One IDLE waypoint of delay 0: it arrives, stands one step, walks again, and arrives again.
    {
        // It stands within reach, so it arrives in its very first step.
        auto& w = this->MakeWalker({0.0f, 0.0f, 0.05f}, {{{0.0f, 0.0f, 0.0f}, NPCSTATE::IDLE, 0.0f}});
        EXPECT_EQ(w.state, NPCSTATE::IDLE);
        EXPECT_EQ(w.preID, 0);
        EXPECT_EQ(w.nextID, 0);
        this->Step();
        EXPECT_EQ(w.state, NPCSTATE::WALK);
        this->Step();
        EXPECT_EQ(w.state, NPCSTATE::IDLE);
        this->ResetScene();
    }
    // No path: it stands idle and never moves.
    {
        auto& w = this->MakeWalker({1.0f, 0.0f, 1.0f}, {});
        EXPECT_EQ(w.state, NPCSTATE::IDLE);
        EXPECT_EQ(this->Anim(w), "Idle");
        for (int i = 0; i < 20; ++i)
            this->Step();
        EXPECT_EQ(w.transform().position(), glm::vec3(1.0f, 0.0f, 1.0f));
        EXPECT_EQ(w.nextID, -1);
    }
}

TEST_F(FloorTest, ShopperWearsOneHairPieceAndANewJacketHue) {
    // Four shoppers in a row, each dressed by the next looks; the game's own
    // generator is left where it was.
    std::vector<float> hues;
    for (int shopper = 0; shopper < 4; ++shopper) {
        Random::InitState(77);
        const float gameDraw = Random::value();
        Random::InitState(77);
        GameObject* go = Scene::Create("Shopper");
        auto* body = go->AddComponent<MeshRenderer>();
        body->materials.resize(6);
        body->materials[5].color = Color{0.8f, 0.2f, 0.2f, 1.0f};
        auto* npc = go->AddComponent<NPC>();
        for (int i = 0; i < 3; ++i)
            npc->hairs.emplace_back(Scene::Create("Hair", &go->transform()));
        npc->meshRenderer = body;
        Runtime::Get().Frame(Time::fixedDeltaTime);
        int shown = 0;
        for (const Ref<GameObject>& hair : npc->hairs)
            shown += hair->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "shopper " << shopper;
        EXPECT_EQ(Random::value(), gameDraw);
        float h = 0.0f, s = 0.0f, v = 0.0f;
        Color::RGBToHSV(body->materials[5].color, h, s, v);
        EXPECT_NEAR(s, 0.75f, 1e-3f);
        EXPECT_NEAR(v, 0.8f, 1e-3f);
        hues.push_back(h);
        EXPECT_EQ(npc->state, NPCSTATE::IDLE); // no path
        ResetScene();
    }
    std::sort(hues.begin(), hues.end());
    EXPECT_EQ(std::unique(hues.begin(), hues.end()), hues.end()); // each its own jacket
}

} // namespace
} // namespace aisle::test
