// The world map's crowd: waypoints handed out only while open, passers-by
// that walk between them, stand and ask again every 3 s when all are closed,
// and set off when a district opens; the cloud over the avatar and the
// event zone.
#include "map_fixture.h"

#include "core/game.h"
#include "engine/platform_state.h"
#include "map/cloud_tracker.h"
#include "map/event_zone.h"
#include "map/map_npc.h"
#include "map/map_way_points.h"
#include "map/npc_way_point.h"
#include "platform/animator.h"
#include "platform/color.h"
#include "platform/layers.h"
#include "platform/navigation.h"
#include "platform/random.h"
#include "platform/renderer.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <set>

namespace aisle {
namespace {

// Tests put down ground and waypoints first and passers-by after them, then run a step so that
// everything starts. The ground is walkable through its collider and layer, and the passers-by
// find the waypoints through GamePlay::mapWayPoints.
class MapCrowdTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        NavMesh::MarkDirty(); // the scene is made by hand, not loaded
    }

    // A flat ground of 40 units square, top at height 0.
    static void Ground() {
        GameObject* go = Object("Ground", {0.0f, -0.1f, 0.0f});
        go->layer = Layers::Ground;
        go->AddComponent<BoxCollider>()->SetSize({40.0f, 0.2f, 40.0f});
    }
    // The waypoints under one MapWayPoints, woken after them as a scene load does.
    static MapWayPoints& WayPoints(std::initializer_list<glm::vec3> at) {
        GameObject* holder = Object("MapWayPoints");
        holder->SetActive(false);
        int i = 0;
        for (const glm::vec3& p : at)
            Object("WayPoint" + std::to_string(i++), p, &holder->transform())->AddComponent<NPCWayPoint>();
        auto* points = holder->AddComponent<MapWayPoints>();
        // Switching the holder on wakes the component once its children exist, so that it can
        // gather them. The tests rely on wayPoints keeping the order of the list given here.
        holder->SetActive(true);
        return *points;
    }
    // A passer-by with three hair styles, a body of six materials and its agent.
    static MapNPC& Walker(glm::vec3 at, float speed = 2.0f) {
        GameObject* go = Object("PasserBy", at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        agent->radius = 0.3f;
        // An agent stops this far short of its goal, which is why the tests accept an arrival
        // within half a unit or so.
        agent->stoppingDistance = 0.3f;
        GameObject* model = Object("Model", {}, &go->transform());
        auto* animator = model->AddComponent<Animator>();
        // The tests ask for the states by these names. Both loop, because a passer-by may stand or
        // walk far longer than one cycle.
        for (const char* name : {"Idle", "Walking"}) {
            AnimatorState state;
            state.name = name;
            state.loop = true;
            animator->states.push_back(state);
        }
        auto* body = model->AddComponent<MeshRenderer>();
        body->materials.resize(6);
        // Only this last material is tinted. Its largest channel is 0.8 and its smallest 0.2, so
        // its value is 0.8 and its saturation 0.6 / 0.8 = 0.75, the two figures that must survive
        // a change of hue.
        body->materials[5].color = {0.8f, 0.2f, 0.2f, 1.0f};
        auto* npc = go->AddComponent<MapNPC>();
        npc->animator = animator;
        npc->meshRenderer = body;
        for (int i = 0; i < 3; ++i)
            npc->hairs.push_back(Object("Hair" + std::to_string(i), {}, &model->transform()));
        return *npc;
    }
    // Along the ground: the mesh lies a hair above the ground's top.
    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        // Height is left out, so the small gap between the mesh and the ground does not count as
        // distance.
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    static float Moved(const MapNPC& npc, const glm::vec3& from) {
        return Flat(npc.transform().position(), from);
    }
};

TEST_F(MapCrowdTest, OnlyOpenWaypointsAreHandedOutAndNoneWhenAllAreClosed) {
    MapWayPoints& points = WayPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(GamePlay::mapWayPoints.get(), &points);
    ASSERT_EQ(points.wayPoints.size(), 4u);
    struct Case {
        const char* name;
        std::vector<bool> open;
    };
    const Case cases[] = {{"all open", {true, true, true, true}},
                          {"two closed", {true, false, true, false}},
                          {"one open", {false, false, false, true}},
                          {"all closed", {false, false, false, false}}};
    Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < 4; ++i)
            points.wayPoints[i]->isActive = c.open[i];
        std::map<const NPCWayPoint*, int> drawn;
        // With four points at even odds, the chance of missing a given one in 400 draws is 0.75 to
        // the power 400, which is as good as none. An open point that is never drawn is therefore
        // a real failure.
        for (int i = 0; i < 400; ++i)
            ++drawn[points.GetRandomPoint()];
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(drawn.count(points.wayPoints[i].get()) > 0, c.open[i]) << "waypoint " << i;
        const bool anyOpen = std::find(c.open.begin(), c.open.end(), true) != c.open.end();
        // Null is counted like any other result: it must turn up when nothing is open, and must
        // not turn up while even one point is.
        EXPECT_EQ(drawn.count(nullptr) > 0, !anyOpen);
    }
}

TEST_F(MapCrowdTest, APasserByDrawsItsHairHueAndPaceAndSetsOffAtOnce) {
    Ground();
    WayPoints({{8, 0, 8}, {-8, 0, 8}, {8, 0, -8}});
    Random::InitState(3);
    std::vector<MapNPC*> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.push_back(&Walker({static_cast<float>(i) - 4.0f, 0.0f, 0.0f}, 2.0f));
    // A single step has to cover both the start, where the looks are drawn, and the setting off.
    Steps(1);
    std::set<float> hues;
    for (MapNPC* npc : crowd) {
        EXPECT_EQ(npc->state, MAPNPCSTATE::WALK);
        EXPECT_EQ(npc->baseSpeed, 2.0f);
        // The agent's own speed of 2 is kept as the base and the pace multiplies it. The animation
        // gets the bare pace, so legs and movement change together.
        const float pace = npc->navMeshAgent->speed / npc->baseSpeed;
        EXPECT_GE(pace, MapNPC::kMinPace);
        EXPECT_LE(pace, MapNPC::kMaxPace);
        EXPECT_FLOAT_EQ(npc->animator->speed, pace) << "the legs keep the pace";
        int shown = 0;
        for (const Ref<GameObject>& hair : npc->hairs)
            shown += hair->activeSelf() ? 1 : 0;
        // Exactly one of the three styles may be on; the rest have to be switched off, since they
        // are all active when the passer-by is made.
        EXPECT_EQ(shown, 1);
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(npc->meshRenderer->materials[5].color, h, s, v);
        EXPECT_NEAR(s, 0.75f, 1e-4f) << "saturation kept";
        EXPECT_NEAR(v, 0.8f, 1e-4f) << "value kept";
        hues.insert(h);
        EXPECT_EQ(npc->meshRenderer->materials[0].color, Color::White())
            << "only the sixth material is tinted";
    }
    // Eight passers-by must show at least five hues. A hue drawn once and shared by the whole
    // crowd would give only one.
    EXPECT_GT(hues.size(), 4u);
}

TEST_F(MapCrowdTest, APasserByWalksToAWaypointRestsThreeSecondsAndWalksOn) {
    Ground();
    MapWayPoints& points = WayPoints({{6, 0, 0}, {-6, 0, 6}});
    // With one point open the first walk has a single possible goal, whatever the generator draws.
    points.wayPoints[1]->isActive = false;
    MapNPC& npc = Walker({-6, 0, 0});
    Steps(1);
    ASSERT_EQ(npc.state, MAPNPCSTATE::WALK);
    int steps = 0;
    // The cap of 1000 steps, 20 s, lets a passer-by that never arrives fail the check below
    // instead of hanging the test.
    while (npc.state == MAPNPCSTATE::WALK && steps++ < 1000)
        Steps(1);
    ASSERT_EQ(npc.state, MAPNPCSTATE::IDLE);
    EXPECT_LT(Flat(npc.transform().position(), {6, 0, 0}), 0.5f);
    EXPECT_TRUE(npc.animator->IsInState("Idle"));
    // Only the other waypoint is open now: the next walk must go there.
    points.wayPoints[0]->isActive = false;
    points.wayPoints[1]->isActive = true;
    // This is about 145 steps, just short of the 3 s rest. The ten that follow add 0.2 s and carry
    // it past the end, so the two checks close in on the moment from both sides.
    Steps(static_cast<int>(2.9f / Time::fixedDeltaTime));
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE);
    Steps(10);
    EXPECT_EQ(npc.state, MAPNPCSTATE::WALK) << "sent on after its rest";
    EXPECT_TRUE(npc.animator->IsInState("Walking"));
    EXPECT_LT(Flat(npc.navMeshAgent->destination(), {-6, 0, 6}), 0.01f);
}

TEST_F(MapCrowdTest, WithEveryWaypointClosedPassersByStandAndAskAgainEveryThreeSeconds) {
    Ground();
    MapWayPoints& points = WayPoints({{6, 0, 6}, {-6, 0, 6}});
    for (const Ref<NPCWayPoint>& p : points.wayPoints)
        p->isActive = false;
    const glm::vec3 start(0, 0, -6);
    MapNPC& npc = Walker(start);
    Steps(1);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE);
    // A waypoint opens a second in: the passer-by waits out its 3 s before asking.
    Steps(50);
    points.wayPoints[0]->isActive = true;
    // With the first step and the 50 after it this makes 146 steps, or 2.92 s. Ten more reach 3.12
    // s, when the passer-by asks again and finds the open point.
    Steps(95);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE);
    EXPECT_LT(Moved(npc, start), 0.01f) << "it stands where it is";
    Steps(10);
    EXPECT_EQ(npc.state, MAPNPCSTATE::WALK);
    EXPECT_LT(Flat(npc.navMeshAgent->destination(), {6, 0, 6}), 0.01f);
    Steps(50);
    EXPECT_GT(Moved(npc, start), 1.0f) << "and walks";
}

TEST_F(MapCrowdTest, OpeningADistrictOpensItsWaypointsAndShowsItsPassersBy) {
    Ground();
    MapWayPoints& points = WayPoints({{-6, 0, -6}, {6, 0, 6}});
    LockZone& zone = Zone(0, {0, 0, 12}, {{"Level6", 1}});
    // The district owns one of the two points and one passer-by, and both have to be handed to the
    // zone before the map starts and shuts it.
    zone.wayPoints.push_back(points.wayPoints[1].get());
    MapNPC& inside = Walker({6, 0, 8});
    zone.npc.push_back(&inside.gameObject());
    Map({}, {&zone});
    // The zone still lacks its win, so its start closes the waypoint and hides the passer-by.
    Steps(1);
    EXPECT_FALSE(points.wayPoints[1]->isActive);
    EXPECT_FALSE(Shown(zone.npc[0]));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(points.GetRandomPoint(), points.wayPoints[0].get())
            << "nobody heads into the shut district";

    zone.ForceUnlock();
    // One step is enough for a passer-by that has just been shown to start and get a goal.
    Steps(1);
    EXPECT_TRUE(points.wayPoints[1]->isActive);
    EXPECT_TRUE(Shown(zone.npc[0]));
    EXPECT_EQ(inside.state, MAPNPCSTATE::WALK) << "a shown passer-by sets off";
    bool drewInside = false;
    // Both points are open now. At even odds the chance of 50 draws all missing the district's
    // point is one in 2 to the power 50.
    for (int i = 0; i < 50; ++i)
        drewInside |= points.GetRandomPoint() == points.wayPoints[1].get();
    EXPECT_TRUE(drewInside);
}

TEST_F(MapCrowdTest, APasserByThatCannotReachItsWaypointGivesUpAndTriesAnotherAfterItsRest) {
    Ground();
    // The first stands on an island off the ground's edge: the path ends short of it.
    GameObject* island = Object("Island", {30.0f, -0.1f, 0.0f});
    island->layer = Layers::Ground;
    island->AddComponent<BoxCollider>()->SetSize({6.0f, 0.2f, 6.0f});
    MapWayPoints& points = WayPoints({{30, 0, 0}, {-6, 0, 6}});
    points.wayPoints[1]->isActive = false;
    MapNPC& npc = Walker({0, 0, 0});
    int steps = 0;
    Steps(1);
    // Arrival is impossible, so only giving up can end the walk. The cap of 2000 steps allows 40 s
    // for it.
    while (npc.state == MAPNPCSTATE::WALK && steps++ < 2000)
        Steps(1);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE) << "it gave up";
    // Having walked well towards the island shows that it followed the partial path to its end
    // instead of refusing the goal at the outset.
    EXPECT_GT(npc.transform().position().x, 15.0f) << "at the edge nearest the waypoint";
    // The points are swapped only once it has given up, so the new goal must come from asking
    // again after the rest.
    points.wayPoints[1]->isActive = true;
    points.wayPoints[0]->isActive = false;
    Steps(static_cast<int>(3.1f / Time::fixedDeltaTime));
    EXPECT_EQ(npc.state, MAPNPCSTATE::WALK);
    EXPECT_LT(Flat(npc.navMeshAgent->destination(), {-6, 0, 6}), 0.01f);
}

TEST_F(MapCrowdTest, PassersByDrawFromTheirOwnGeneratorSeededByTheGameAndLeaveTheGamesAlone) {
    DeviceState& device = DeviceData();
    // The device state is shared by the whole process, so it is copied here and put back at the
    // end. Otherwise the fixed seed would leak into later tests.
    const DeviceState saved = device;
    device.seedFixed = true;
    // Each call wakes a new set of waypoints, which restarts the crowd's generator from the seed
    // just set. The four draws are therefore the first ones of a visit.
    auto firstDraws = [](uint32_t seed) {
        DeviceData().seed = seed;
        WayPoints({{8, 0, 8}, {-8, 0, 8}}); // seeds the crowd's generator as the map wakes
        std::vector<float> draws;
        for (int i = 0; i < 4; ++i)
            draws.push_back(PassersByRandom().value());
        return draws;
    };
    EXPECT_EQ(firstDraws(11), firstDraws(11)) << "each visit with the same seed meets the same crowd";
    EXPECT_NE(firstDraws(11), firstDraws(12));

    // A crowd that starts, picks its looks and walks between waypoints for a
    // while takes nothing from the game's generator.
    Random::InitState(9);
    std::vector<float> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back(Random::value());
    Ground();
    DeviceData().seed = 5;
    WayPoints({{8, 0, 8}, {-8, 0, 8}, {8, 0, -8}});
    // The game's generator is put back to the seed that gave the expected values, before any
    // passer-by exists. One draw taken by the crowd in the next 12 s would shift all five numbers
    // compared below.
    Random::InitState(9);
    for (int i = 0; i < 6; ++i)
        Walker({static_cast<float>(i) - 3.0f, 0.0f, 0.0f});
    // Twelve seconds cover the start, the choice of looks and time for walks and rests, so each of
    // these has its chance to draw from the wrong generator.
    Steps(static_cast<int>(12.0f / Time::fixedDeltaTime));
    std::vector<float> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(Random::value());
    EXPECT_EQ(drawn, expected);
    device = saved;
}

class TownSightTest : public MapCrowdTest {
  protected:
    void SetUp() override {
        MapCrowdTest::SetUp();
        Game::mainUI.SetHandle(Object("MainUI")->handle());
        // The hook reads the member at each call, so a test moves the town in and out of sight by
        // changing inSight_ alone.
        MapMenuHooks::Get().townInSight = [this] { return inSight_; };
    }
    bool inSight_ = true;
};

TEST_F(TownSightTest, PassersByStandStillWhileTheTownIsOutOfSightAndWalkOnFromWhereTheyStood) {
    Ground();
    // The only waypoint is 30 units away, so the walk is far from over when the town goes out of
    // sight.
    WayPoints({{15, 0, 0}});
    MapNPC& npc = Walker({-15, 0, 0}, 2.0f);
    MapNPC& other = Walker({-15, 0, 4}, 2.0f);
    Steps(60);
    ASSERT_EQ(npc.state, MAPNPCSTATE::WALK);
    const float pace = npc.pace;
    EXPECT_FLOAT_EQ(npc.animator->speed, pace);

    inSight_ = false;
    // The change is noticed during a step. Position, legs and the way left are therefore recorded
    // after it, when the passer-by is already being held.
    Steps(1);
    const glm::vec3 stood = npc.transform().position();
    const float legs = npc.animator->normalizedTime();
    const float left = npc.navMeshAgent->remainingDistance();
    EXPECT_GT(left, 10.0f);
    // Twelve seconds at about 2 units a second would cover most of the way, so a passer-by that is
    // not really held cannot pass the exact comparisons below.
    Steps(600);
    for (const MapNPC* n : {&npc, &other}) {
        EXPECT_TRUE(n->asleep);
        EXPECT_TRUE(n->navMeshAgent->isAsleep());
        EXPECT_EQ(n->state, MAPNPCSTATE::WALK) << "its walk is held, not ended";
    }
    EXPECT_EQ(npc.transform().position(), stood) << "it stands where it was";
    EXPECT_EQ(npc.animator->normalizedTime(), legs) << "its legs hold too";
    EXPECT_TRUE(npc.navMeshAgent->hasPath());
    EXPECT_NEAR(npc.navMeshAgent->remainingDistance(), left, 1e-3f) << "the way left is kept";

    inSight_ = true;
    Steps(30);
    EXPECT_FALSE(npc.asleep);
    EXPECT_FALSE(npc.navMeshAgent->isAsleep());
    EXPECT_FLOAT_EQ(npc.animator->speed, pace) << "the legs take up their pace again";
    EXPECT_NE(npc.animator->normalizedTime(), legs);
    // In 0.6 s it covers roughly a unit. Together with the upper bound on x this rules out both
    // standing still and a jump to make up for the time spent out of sight.
    EXPECT_GT(Moved(npc, stood), 0.5f) << "it walks on from where it stood";
    EXPECT_LT(npc.transform().position().x, 15.0f);
    int steps = 0;
    while (npc.state == MAPNPCSTATE::WALK && steps++ < 1000)
        Steps(1);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE);
    EXPECT_LT(Flat(npc.transform().position(), {15, 0, 0}), 0.6f)
        << "and reaches the waypoint it was going to";
}

TEST_F(TownSightTest, ARestingPasserByHoldsItsRestWhileTheTownIsOutOfSight) {
    Ground();
    WayPoints({{5, 0, 0}});
    // It starts 0.2 from the waypoint, inside its stopping distance of 0.3, so the walk ends
    // almost at once and the rest begins.
    MapNPC& npc = Walker({4.8f, 0, 0});
    Steps(1);
    int steps = 0;
    while (npc.state != MAPNPCSTATE::IDLE && steps++ < 300)
        Steps(1);
    ASSERT_EQ(npc.state, MAPNPCSTATE::IDLE);
    Steps(60); // a second of its 3 s rest
    const float rested = npc.timer;
    inSight_ = false;
    Steps(600);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE);
    // The timer counts the time rested, and must not have moved in the 12 s out of sight, four
    // times the length of a whole rest.
    EXPECT_FLOAT_EQ(npc.timer, rested);
    inSight_ = true;
    // The steps are worked out from the time still to rest, less five as a margin. With 1.2 s
    // rested of 3 s that is 90 - 5 = 85 steps, and the ten after them cross the end.
    Steps(static_cast<int>((npc.idleDelay - rested) / Time::fixedDeltaTime) - 5);
    EXPECT_EQ(npc.state, MAPNPCSTATE::IDLE) << "the rest goes on where it stopped";
    Steps(10);
    // The timer is looked at instead of the state: the waypoint is so near that the new walk can
    // be over within these steps, leaving the passer-by idle again with a timer that has
    // restarted.
    EXPECT_LT(npc.timer, rested) << "the rest is over and it was sent on";
}

class CloudTrackerTest : public MapCrowdTest {
  protected:
    void SetUp() override {
        MapCrowdTest::SetUp();
        Game::mainUI.SetHandle(Object("MainUI")->handle());
        // The menu is read from the member at each call, so a test can pass from the start menu to
        // play in the middle of a run.
        MapMenuHooks::Get().getActiveMenu = [this] { return menu_; };
    }
    CloudTracker& Cloud(GameObject& follow, glm::vec3 at) {
        auto* cloud = Object("Cloud", at)->AddComponent<CloudTracker>();
        cloud->trackObject = &follow;
        return *cloud;
    }
    MainMenuEnum menu_ = MainMenuEnum::START;
};

TEST_F(CloudTrackerTest, TheCloudFollowsForSixSecondsOfPlayAndThenNeverAgainInTheProcess) {
    GamePlay::level = 2;
    GameObject& avatar = *Object("Avatar", {1, 0, 1});
    CloudTracker& cloud = Cloud(avatar, {1, 3, 1});
    // The object is kept apart from the component so that the test can ask whether it has been
    // destroyed.
    GameObject* cloudObject = &cloud.gameObject();
    Steps(1);
    avatar.transform().SetPosition({5, 0, 2});
    Steps(100); // behind the start menu the time does not count
    // The cloud takes x and z from the avatar and keeps its own height of 3.
    EXPECT_EQ(cloud.transform().position(), glm::vec3(5, 3, 2));
    EXPECT_FALSE(cloudObject->isDestroyed());
    menu_ = MainMenuEnum::PLAY;
    // Only time in play counts. The 2 s spent behind the start menu would otherwise have ended the
    // cloud during these 5.9 s; the ten steps after them bring the total to 6.1 s.
    Steps(static_cast<int>(5.9f / Time::fixedDeltaTime));
    EXPECT_FALSE(cloudObject->isDestroyed());
    EXPECT_FALSE(CloudTracker::isShowed);
    Steps(10);
    // The flag is static, so it outlives the cloud and the map visit. That is why the second cloud
    // below goes in its first step although the level still allows it.
    EXPECT_TRUE(CloudTracker::isShowed);
    EXPECT_EQ(Scene::FindObjectOfType<CloudTracker>(), nullptr);

    // Another map visit, still at level 2: the cloud goes at once.
    Cloud(avatar, {5, 3, 2});
    Steps(1);
    EXPECT_EQ(Scene::FindObjectOfType<CloudTracker>(), nullptr);
}

TEST_F(CloudTrackerTest, TheCloudShowsOnlyAtTheFirstTwoLevels) {
    struct Case {
        int32_t level;
        bool shows;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{9, false}}) {
        SCOPED_TRACE(c.level);
        GamePlay::level = c.level;
        GameObject& avatar = *Object("Avatar");
        // The level is set before the cloud starts, because one step later the decision has been
        // made.
        Cloud(avatar, {0, 3, 0});
        Steps(1);
        // A cloud that goes is destroyed within the step, so it is looked up again.
        CloudTracker* left = Scene::FindObjectOfType<CloudTracker>();
        EXPECT_EQ(left != nullptr, c.shows);
        // A cloud that stayed must be gone before the next case, or the search by type would find
        // it and report the wrong level's result.
        if (left) Scene::Destroy(&left->gameObject());
        Steps(1);
    }
}

TEST_F(MapCrowdTest, AnEventZoneHidesItselfWhenAnythingWalksIn) {
    GameObject* go = Object("EventZone", {0, 0, 0});
    // The trigger is 2 units wide, so the stranger at x = 6 starts clear of it and the zone must
    // still be there after the first step.
    Trigger(*go, glm::vec3(2.0f));
    go->AddComponent<EventZone>();
    GameObject& stranger = Stranger({6, 0, 0});
    Steps(1);
    EXPECT_TRUE(go->activeSelf());
    // A stranger is enough here, unlike at shops and lock zones, where only the avatar counts.
    MoveTo(stranger, {0, 0, 0});
    Steps(1);
    EXPECT_FALSE(go->activeSelf());
}

} // namespace
} // namespace aisle
