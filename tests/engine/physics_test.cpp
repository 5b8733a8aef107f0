/*
 * Checks ray casts, box overlap and trigger events against the process-wide physics world. Scenes
 * are made by hand from boxes that carry a journal component; a fixed step runs the trigger pass,
 * whose enter and exit callbacks add lines to one static list. The tests take that list and
 * compare it whole, so a missing, extra or misordered event fails. Ray casts need no step after a
 * change, while moves are heard only in the next one. Removing a collider ends its pairs without
 * waiting for a step. The fixture clears the shared state around each test.
 */
#include "engine/physics/box_math.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/type_registration.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace aisle {
namespace {

// Writes "Self+Other" on an enter and "Self-Other" on an exit.
class TriggerJournal : public Component {
  public:
    static constexpr std::string_view kTypeName = "TriggerJournal";
    template <class F> static void Reflect(F&) {}
    // Static, so the lines of all objects stand in one list in the order the callbacks ran.
    static inline std::vector<std::string> lines;
    // Run after the line is written, to act from inside a callback.
    static inline std::function<void(TriggerJournal&, Collider&, bool)> reaction;
    void OnTriggerEnter(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }

  private:
    void Note(Collider& other, bool enter) {
        // The listener comes first and the object it heard second. Objects and not colliders are
        // named, so two colliders on one object write the same line.
        lines.push_back(gameObject().name + (enter ? "+" : "-") + other.gameObject().name);
        // An empty std::function throws when called, hence the check. The line is already written,
        // so a reaction that switches objects off cannot lose it, and any lines it causes follow
        // after.
        if (reaction) reaction(*this, other, enter);
    }
};
// The registration runs during static initialisation, so the type is known before a test adds the
// component. Nothing reads the reference itself.
[[maybe_unused]] const auto& kTriggerJournalType = RegisterType<TriggerJournal>();

using Lines = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
  protected:
    // The reset comes before the journal is emptied, so whatever it might still write is dropped
    // too.
    void SetUp() override {
        Runtime::Get().Reset();
        Debug::ClearHistory();
        TriggerJournal::lines.clear();
        TriggerJournal::reaction = nullptr;
    }
    void TearDown() override {
        // Dropped before the reset, so no callback on the way down can run a test's reaction.
        TriggerJournal::reaction = nullptr;
        Runtime::Get().Reset();
    }

    // The size is a full edge length: the default box reaches 0.5 to each side of its position.
    // Every box gets a journal, so both sides of a pair are heard.
    static BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                            bool trigger = false) {
        GameObject* go = Scene::Create(name);
        go->transform().SetLocalPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->isTrigger = trigger;
        go->AddComponent<TriggerJournal>();
        return box;
    }
    static void Step() { Runtime::Get().Frame(Time::fixedDeltaTime); }
    // Leaves the list empty, so each check sees only the lines written since the last one.
    static Lines TakeLines() { return std::exchange(TriggerJournal::lines, {}); }
};

// ---- ray casts ----

struct RayCase {
    // The defaults describe the plain case: a ray along z meets a unit box at z 5 on its near
    // face, at 4.5. Each row sets only what it varies; the distance is ignored for a miss.
    const char* what;
    std::function<void(BoxCollider& near)> change = [](BoxCollider&) {};
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    float maxDistance = 100;
    uint32_t layerMask = LayerMask::Everything;
    bool hitTriggers = true;
    const char* expected = "Near"; // the object hit, "" for a miss
    float distance = 4.5f;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderAllowedByTheQuery) {
    auto turnLengthwise = [](BoxCollider& n) {
        n.SetSize({4, 1, 0.2f});
        // The turn swaps the extents: the 4 long side now runs along z, 5 - 2 to 5 + 2, and only
        // 0.2 is left along x. A ray at x 1.5 would meet the unturned box but passes the turned
        // one.
        n.transform().SetLocalEulerAngles({0, 90, 0}); // the long side now runs along z, 3..7
    };
    auto onLayer3 = [](BoxCollider& n) { n.gameObject().layer = 3; };
    auto trigger = [](BoxCollider& n) { n.isTrigger = true; };
    // The far box's near face is at 10 - 0.5 = 9.5, the distance when the near box is ruled out.
    // From inside the near box at z 5 the far one is 4.5 away, which happens to be the default.
    // The limits 4.4 and 4.5 show that the maximum distance is inclusive.
    const RayCase cases[] = {
        {.what = "nearest of two"},
        {.what = "direction need not be unit", .ray = {{0, 0, 0}, {0, 0, 7}}},
        {.what = "cut off before the near box", .maxDistance = 4.4f, .expected = ""},
        {.what = "the limit itself reaches", .maxDistance = 4.5f},
        {.what = "layer mask excludes the near box",
         .change = onLayer3,
         .layerMask = LayerMask::Everything & ~LayerMask::Of(3),
         .expected = "Far",
         .distance = 9.5f},
        {.what = "mask of the near box's layer", .change = onLayer3, .layerMask = LayerMask::Of(3)},
        {.what = "disabled collider",
         .change = [](BoxCollider& n) { n.SetEnabled(false); },
         .expected = "Far",
         .distance = 9.5f},
        {.what = "inactive object",
         .change = [](BoxCollider& n) { n.gameObject().SetActive(false); },
         .expected = "Far",
         .distance = 9.5f},
        {.what = "triggers hit by default", .change = trigger},
        {.what = "triggers skipped on request",
         .change = trigger,
         .hitTriggers = false,
         .expected = "Far",
         .distance = 9.5f},
        {.what = "ray from inside a box leaves it", .ray = {{0, 0, 5}, {0, 0, 1}}, .expected = "Far"},
        {.what = "ray pointing away", .ray = {{0, 0, 0}, {0, 0, -1}}, .expected = ""},
        {.what = "box turned lengthwise is met earlier", .change = turnLengthwise, .distance = 3.0f},
        {.what = "box turned lengthwise is narrow",
         .change = turnLengthwise,
         .ray = {{1.5f, 0, 0}, {0, 0, 1}},
         .expected = ""},
        {.what = "box turned 45 degrees shows its edge",
         .change =
             [](BoxCollider& n) {
                 // Turned by 45 degrees, the unit box points an edge at the ray. It stands half a
                 // diagonal, sqrt(0.5) or about 0.71, before the centre, so the hit is at 4.29.
                 n.transform().SetLocalEulerAngles({0, 45, 0});
             },
         .distance = 5.0f - std::sqrt(0.5f)},
        {.what = "scale and centre move the faces",
         .change =
             [](BoxCollider& n) {
                 n.transform().SetLocalScale({1, 1, 2});
                 // The centre offset is scaled with the box: -0.5 * 2 = -1 puts it at z 4, and a
                 // half depth of 0.5 * 2 = 1 puts the near face at 3.
                 n.SetCenter({0, 0, -0.5f}); // world centre at z 4, half depth 1
             },
         .distance = 3.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each row has to clear the boxes of the row
        // before.
        Runtime::Get().Reset();
        Box("Far", {0, 0, 10}); // listed first, so only distance can pick the near one
        BoxCollider* near = Box("Near", {0, 0, 5});
        c.change(*near);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.ray, hit, c.maxDistance, c.layerMask, c.hitTriggers);
        ASSERT_EQ(found, *c.expected != '\0');
        if (!found) {
            EXPECT_FALSE(hit.collider);
            continue;
        }
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_EQ(&hit.transform(), &hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The distance is in world units along the normalised direction, so a ray of length 7
        // reports 4.5 and not a fraction of its own length.
        const glm::vec3 expectedPoint = c.ray.origin + glm::normalize(c.ray.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0.0f, 1e-4f);
    }
}

TEST_F(PhysicsTest, RaycastReportsTheFaceItEntered) {
    Box("Wall", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    // The normal points out of the face, against the ray.
    EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
    // From y 3 straight down, the ray meets the top face at 0.5.
    ASSERT_TRUE(Physics::Raycast({{0, 3, 5}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-6f);
}

TEST_F(PhysicsTest, RaycastFollowsTheParentsScale) {
    GameObject* parent = Scene::Create("Parent");
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    BoxCollider* box = Box("Child", {0, 0, 0});
    // With false the child keeps its local values and takes on the parent's scale. The local z of
    // 2.5 becomes 5 and the half depth 0.5 becomes 1, so the near face is at 4.
    box->transform().SetParent(&parent->transform(), false);
    box->transform().SetLocalPosition({0, 0, 2.5f}); // world z = 5, half depth 1
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
}

TEST_F(PhysicsTest, ADestroyedHitReadsAsAbsent) {
    BoxCollider* box = Box("Product", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    Scene::Destroy(&box->gameObject());
    // A frame of no time still carries out the pending destruction.
    Runtime::Get().Frame(0.0f);
    // The hit's collider must notice the destruction and read as null, since game code may hold a
    // hit for longer than the object lives.
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
}

TEST_F(PhysicsTest, BadRaysAndLayersAreLoggedAndMiss) {
    Box("Wall", {0, 0, 5});
    RaycastHit hit;
    // A zero vector cannot be normalised; the cast has to refuse it before it divides by the
    // length.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}, hit));
    EXPECT_TRUE(Debug::Contains("Physics.Raycast: the ray has no usable direction"));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, -1.0f));
    // Shifting a 32 bit value by 32 is undefined in C++, so the layer is checked first and the
    // result is an empty mask, which matches nothing.
    EXPECT_EQ(LayerMask::Of(32), 0u);
    EXPECT_TRUE(Debug::Contains("LayerMask: layer 32 is outside 0..31"));
    // The highest valid layer uses the top bit, so the mask has to be unsigned.
    EXPECT_EQ(LayerMask::Of(31), 0x80000000u);
}

// ---- box geometry ----

TEST(BoxMath, OverlapFollowsTheTurnedShapesNotTheirBoundingBoxes) {
    auto box = [](glm::vec3 center, glm::vec3 size, float yawDegrees) {
        OrientedBox b;
        b.center = center;
        // The columns of the rotation matrix are the box's own axes in world space.
        b.axes = glm::mat3_cast(Transform::EulerToQuat({0, yawDegrees, 0}));
        b.halfExtents = size * 0.5f;
        return b;
    };
    struct Case {
        const char* what;
        OrientedBox a, b;
        bool overlap;
    };
    // Corner gap: the turned box reaches 0.71 along x and z and the other begins at 0.65, so the
    // bounds overlap. Along the diagonal, though, the turned face is at 0.5 and the other's corner
    // at 0.92. On the x axis the same 0.71 does reach past 0.65. The plank runs along z to 2.0 and
    // meets a box that begins at 1.65.
    const Case cases[] = {
        {"apart", box({0, 0, 0}, {1, 1, 1}, 0), box({2, 0, 0}, {1, 1, 1}, 0), false},
        {"touching faces", box({0, 0, 0}, {1, 1, 1}, 0), box({1, 0, 0}, {1, 1, 1}, 0), true},
        {"one inside the other", box({0, 0, 0}, {4, 4, 4}, 0), box({0.5f, 0, 0}, {1, 1, 1}, 30), true},
        // The turned box's bounding box reaches the other, the box itself does not.
        {"corner gap", box({0, 0, 0}, {1, 1, 1}, 45), box({1.15f, 0, 1.15f}, {1, 1, 1}, 0), false},
        {"turned edge reaches", box({0, 0, 0}, {1, 1, 1}, 45), box({1.15f, 0, 0}, {1, 1, 1}, 0), true},
        {"thin plank across", box({0, 0, 0}, {4, 0.1f, 0.1f}, 90), box({0, 0, 1.9f}, {0.5f, 0.5f, 0.5f}, 0),
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics::BoxesOverlap(c.a, c.b), c.overlap) << c.what;
        // The answer must not depend on which box is given first.
        EXPECT_EQ(physics::BoxesOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

// ---- trigger volumes ----

TEST_F(PhysicsTest, EnterOnceThenExitWhenMovedAway) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    BoxCollider* mover = Box("Mover", {5, 0, 0});
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
    mover->transform().SetLocalPosition({0.5f, 0, 0});
    Step();
    // For each pair the trigger hears first and the other object second; the expected lists in
    // this file rely on that order.
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Mover", "Mover+Zone"}));
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(TakeLines(), Lines{});
    mover->transform().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone-Mover", "Mover-Zone"}));
    // The count shows that the pair is forgotten and not merely silent.
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u);
}

// A trigger that never moves looks only at what moved: what walked in and
// stands inside stays paired while others move about, and a box that moves
// within the zone, or leaves it, is still heard.
TEST_F(PhysicsTest, AStillTriggerHearsWhatMovesWhileOthersStandInside) {
    Box("Zone", {0, 0, 0}, {4, 2, 4}, true);
    BoxCollider* stayer = Box("Stayer", {5, 0, 0}, glm::vec3(0.5f));
    BoxCollider* walker = Box("Walker", {-5, 0, 0}, glm::vec3(0.5f));
    BoxCollider* passer = Box("Passer", {0, 0, 9}, glm::vec3(0.5f));
    Step();
    stayer->transform().SetLocalPosition({1, 0, 0});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Stayer", "Stayer+Zone"}));
    for (int i = 0; i < 4; ++i) {
        // The passer stays at z 9, well outside the zone that ends at z 2. It only makes sure that
        // something moves while the stayer stands still.
        passer->transform().SetLocalPosition({static_cast<float>(i), 0, 9});
        Step();
    }
    EXPECT_EQ(TakeLines(), Lines{});
    walker->transform().SetLocalPosition({-1, 0, 0});
    // The stayer moves within the zone in the same step as the walker comes in, and only the
    // walker may be reported.
    stayer->transform().SetLocalPosition({1, 0, 1});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Walker", "Walker+Zone"}));
    stayer->transform().SetLocalPosition({5, 0, 1});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone-Stayer", "Stayer-Zone"}));
    // The walker is still inside, so one pair remains.
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 1u);
}

// The world keeps each collider's box between steps while nothing it is made
// of changes; every kind of change must still reach the trigger pass. Two
// products stand on one shelf (the second judged by the first's parent
// chain), under an aisle, under the store, beside a zone that holds neither;
// each case moves one or both into it.
struct KeptBoxCase {
    const char* what;
    std::function<void(BoxCollider& product, BoxCollider& sibling)> change;
    Lines expected;
};

TEST_F(PhysicsTest, AKeptBoxFollowsEverythingItIsMadeOf) {
    // Dereferences the parent without a check; the loop below puts both boxes on the shelf before
    // a case runs.
    const auto parentOf = [](BoxCollider& c) -> Transform& { return *c.transform().parent(); };
    const std::vector<KeptBoxCase> cases = {
        {"own position",
         [](BoxCollider& p, BoxCollider&) {
             // The shelf stands at x 1.5 and the product at 1.5 on it, so it begins at world x 3,
             // outside the zone's -1..1. A local -1.5 cancels the shelf's position and gives 0.
             p.transform().SetLocalPosition({-1.5f, 0, 0});
         },
         {"Zone+Product", "Product+Zone"}},
        {"own rotation: a long box turned into the zone",
         [](BoxCollider& p, BoxCollider&) {
             // The 6 long side turns from z to x and spans 0..6, which reaches into the zone
             // though the centre stays at 3.
             p.transform().SetLocalEulerAngles({0, 90, 0});
         },
         {"Zone+Product", "Product+Zone"}},
        {"own scale",
         [](BoxCollider& p, BoxCollider&) {
             // 0.5 * 12 = 6 wide, again 0..6.
             p.transform().SetLocalScale({12, 1, 1});
         },
         {"Zone+Product", "Product+Zone"}},
        {"centre",
         [](BoxCollider& p, BoxCollider&) {
             p.SetCenter({-3, 0, 0});
         },
         {"Zone+Product", "Product+Zone"}},
        {"size",
         [](BoxCollider& p, BoxCollider&) {
             p.SetSize({6, 0.5f, 0.5f});
         },
         {"Zone+Product", "Product+Zone"}},
        {"the shelf moves both products",
         [&](BoxCollider& p, BoxCollider&) {
             parentOf(p).SetLocalPosition({-1.5f, 0, 0});
         },
         {"Zone+Product", "Product+Zone", "Zone+Sibling", "Sibling+Zone"}},
        {"the shelf turns",
         [&](BoxCollider& p, BoxCollider&) {
             // Half a turn about the shelf's own position mirrors the products: 1.5 - 1.5 = 0 for
             // both. Their local transforms are unchanged, so the turn of the parent alone has to
             // reach them.
             parentOf(p).SetLocalEulerAngles({0, 180, 0});
         },
         {"Zone+Product", "Product+Zone", "Zone+Sibling", "Sibling+Zone"}},
        {"the store moves everything",
         [&](BoxCollider& p, BoxCollider&) {
             // The shelf's parent is the aisle and the aisle's parent the store, three levels
             // above the products: 3 - 3 = 0.
             parentOf(p).parent()->parent()->SetLocalPosition({-3, 0, 0});
         },
         {"Zone+Product", "Product+Zone", "Zone+Sibling", "Sibling+Zone"}},
        {"own world position",
         [](BoxCollider& p, BoxCollider&) {
             p.transform().SetPosition({0, 0, 0});
         },
         {"Zone+Product", "Product+Zone"}},
        {"the aisle between squeezes the shelf into the zone",
         [&](BoxCollider& p, BoxCollider&) {
             // A scale of 0.2 brings x from 3 to 0.6 and the products with it; positions are
             // squeezed as well as sizes.
             parentOf(p).parent()->SetLocalScale({0.2f, 1, 1});
         },
         {"Zone+Product", "Product+Zone", "Zone+Sibling", "Sibling+Zone"}},
        {"the shelf written the pose it already holds",
         [&](BoxCollider& p, BoxCollider&) {
             // Writing the same values again moves nothing, so no event may follow.
             parentOf(p).SetLocalPosition({1.5f, 0, 0});
         },
         {}},
        {"the sibling moves to a far shelf that then moves into the zone",
         [](BoxCollider&, BoxCollider& sibling) {
             GameObject* other = Scene::Create("FarShelf");
             other->transform().SetLocalPosition({20, 0, 0});
             sibling.transform().SetParent(&other->transform(), false);
             // The far shelf moves only after the sibling has joined it: 20 + 1.5, then -1.5 + 1.5
             // = 0. The box must follow its new parent and no longer the old shelf.
             other->transform().SetLocalPosition({-1.5f, 0, 0});
         },
         {"Zone+Sibling", "Sibling+Zone"}},
        {"the sibling alone moves to another shelf standing in the zone",
         [](BoxCollider&, BoxCollider& sibling) {
             GameObject* other = Scene::Create("OtherShelf");
             other->transform().SetLocalPosition({-1.5f, 0, 0});
             // Neither shelf moves afterwards; the change of parent alone must be noticed, for the
             // sibling only.
             sibling.transform().SetParent(&other->transform(), false);
         },
         {"Zone+Sibling", "Sibling+Zone"}},
    };
    for (const KeptBoxCase& c : cases) {
        Runtime::Get().Reset();
        TriggerJournal::lines.clear();
        Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        GameObject* store = Scene::Create("Store");
        GameObject* aisle = Scene::Create("Aisle", &store->transform());
        GameObject* shelf = Scene::Create("Shelf", &aisle->transform());
        shelf->transform().SetLocalPosition({1.5f, 0, 0});
        // A long box across the zone's side, beside it; the sibling a small one behind.
        BoxCollider* product = Box("Product", {1.5f, 0, 0}, {0.5f, 0.5f, 6.0f});
        product->transform().SetParent(&shelf->transform(), false);
        BoxCollider* sibling = Box("Sibling", {1.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f});
        sibling->transform().SetParent(&shelf->transform(), false);
        // Several quiet steps let the world settle on the boxes it keeps, so the change that
        // follows meets kept boxes and not fresh ones.
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(TakeLines(), Lines{}) << c.what;
        c.change(*product, *sibling);
        Step();
        EXPECT_EQ(TakeLines(), c.expected) << c.what;
    }
}

// A pair whose two boxes stand still is kept without the full overlap test;
// once either side changes it is tested again, turned shapes included: each
// case leaves the two bounding boxes overlapping but the boxes apart.
struct StandingPairCase {
    const char* what;
    float zoneTurn;   // degrees about y, before the pair begins
    glm::vec3 placed; // the product, inside the zone
    std::function<void(BoxCollider& zone, BoxCollider& product)> change;
};

TEST_F(PhysicsTest, AStandingPairIsTestedAgainOnceEitherSideChanges) {
    const std::vector<StandingPairCase> cases = {
        {"the zone turns away from the product",
         0.0f,
         {1.5f, 0, 0},
         [](BoxCollider& zone, BoxCollider&) {
             // The product at x 1.5 is now 1.06 off the zone's long axis, while the two half
             // widths along that line add up to 0.25 + 0.35 = 0.60.
             zone.transform().SetLocalEulerAngles({0, 45, 0});
         }},
        {"the product moves beside the turned zone",
         45.0f,
         {0, 0, 0},
         [](BoxCollider&, BoxCollider& product) {
             // The zone's long side runs along x = -z here, so moving along x = z goes straight
             // away from it: 1.84 off the axis where 0.60 would still touch.
             product.transform().SetLocalPosition({1.3f, 0, 1.3f});
         }},
        {"the turned zone narrows",
         45.0f,
         {0.3f, 0, 0.3f},
         [](BoxCollider& zone, BoxCollider&) {
             // The product is 0.42 off the axis. Against a half width of 0.25 it overlaps, as 0.25
             // + 0.35 is more; at 0.05 the sum is 0.40 and the two come apart.
             zone.SetSize({4, 1, 0.1f});
         }},
    };
    for (const StandingPairCase& c : cases) {
        Runtime::Get().Reset();
        TriggerJournal::lines.clear();
        BoxCollider* zone = Box("Zone", {0, 0, 0}, {4, 1, 0.5f}, true);
        zone->transform().SetLocalEulerAngles({0, c.zoneTurn, 0});
        BoxCollider* product = Box("Product", c.placed, glm::vec3(0.5f));
        Step();
        EXPECT_EQ(TakeLines(), (Lines{"Zone+Product", "Product+Zone"})) << c.what;
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(TakeLines(), Lines{}) << c.what;
        c.change(*zone, *product);
        // Checks the case itself before the step: if the bounds were apart too, the exit would
        // prove nothing about the full test.
        const Bounds zoneBounds = zone->worldBox().bounds(), productBounds = product->worldBox().bounds();
        EXPECT_TRUE(zoneBounds.Intersects(productBounds))
            << c.what << ": the bounds alone would keep the pair";
        Step();
        EXPECT_EQ(TakeLines(), (Lines{"Zone-Product", "Product-Zone"})) << c.what;
        EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u) << c.what;
    }
}

TEST_F(PhysicsTest, AChainDeeperThanTheWorldKeepsStillFollowsItsRoot) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Transform* parent = nullptr;
    GameObject* root = nullptr;
    // Each object becomes the child of the one before, so the box ends up nine levels deep, and
    // only the first has a position other than zero.
    for (int level = 0; level < 8; ++level) {
        GameObject* go = Scene::Create("Level", parent);
        if (!root) root = go;
        parent = &go->transform();
    }
    root->transform().SetLocalPosition({5, 0, 0});
    BoxCollider* deep = Box("Deep", {0, 0, 0});
    deep->transform().SetParent(parent, false);
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
    // Moves only the top of the chain; a box judged by its nearest parents alone would stay where
    // it was.
    root->transform().SetLocalPosition({0, 0, 0});
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Deep", "Deep+Zone"}));
}

TEST_F(PhysicsTest, NoEventsBetweenTwoSolidColliders) {
    // The boxes overlap deeply, but a pair needs at least one trigger.
    Box("A", {0, 0, 0});
    Box("B", {0.2f, 0, 0});
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(TakeLines(), Lines{});
}

TEST_F(PhysicsTest, TheWorldKnowsItsTriggersWithoutLookingAtEveryCollider) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Box("Inside", {0.5f, 0, 0});
    Step();
    EXPECT_EQ(PhysicsWorld::Get().triggerCount(), 1u);
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Inside", "Inside+Zone"}));

    zone->isTrigger = false; // a trigger switched off ends its pairs at the next step
    Step();
    EXPECT_EQ(PhysicsWorld::Get().triggerCount(), 0u);
    EXPECT_EQ(TakeLines(), (Lines{"Zone-Inside", "Inside-Zone"}));

    zone->isTrigger = true; // made a trigger again while enabled: noticed once it rejoins
    // Leaving and joining the world again is what makes it read the flag anew.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Inside", "Inside+Zone"}));
}

TEST_F(PhysicsTest, CollidersOfOneObjectDoNotPair) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // The added box keeps its default shape. Both colliders belong to one object, which must not
    // hear itself.
    zone->gameObject().AddComponent<BoxCollider>(); // a solid body inside its own volume
    Step();
    EXPECT_EQ(TakeLines(), Lines{});
}

// An object's colliders follow it however many of them are in the world.
TEST_F(PhysicsTest, EveryColliderOfAMovedObjectIsTestedAgain) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    BoxCollider* first = Box("Body", {5, 0, 0}, glm::vec3(0.5f));
    auto* second = first->gameObject().AddComponent<BoxCollider>();
    second->SetCenter({0, 0, 3});
    Step();
    // The first box now stands at z -3 and the second, 3 further along, at 0. Both moved with one
    // transform, so the world has to update each collider of the object.
    first->transform().SetLocalPosition({0, 0, -3}); // only the second reaches the zone
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Body", "Body+Zone"}));
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 1u);
    second->SetEnabled(false);
    // Heard without a step: disabling a collider ends its pairs inside the call.
    EXPECT_EQ(TakeLines(), (Lines{"Zone-Body", "Body-Zone"}));
    first->transform().SetLocalPosition({0, 0, 0}); // the one left in the world walks in
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Body", "Body+Zone"}));
}

TEST_F(PhysicsTest, TwoTriggersFormOnePair) {
    Box("ZoneA", {0, 0, 0}, {2, 2, 2}, true);
    Box("ZoneB", {0.5f, 0, 0}, {2, 2, 2}, true);
    Step();
    // Both sides are triggers, so the pair could be found from either; it must still be kept once,
    // with one enter for each side.
    EXPECT_EQ(TakeLines(), (Lines{"ZoneA+ZoneB", "ZoneB+ZoneA"}));
}

TEST_F(PhysicsTest, LeavingTheWorldWhileInsideEndsThePairAtOnce) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider& zone, BoxCollider& mover)> leave;
        Lines exits; // what is heard before the frame ends
    };
    const Case cases[] = {
        // The mover's own object is switched off, so only the zone hears it go.
        {"mover deactivated",
         [](BoxCollider&, BoxCollider& m) { m.gameObject().SetActive(false); },
         {"Zone-Mover"}},
        // Only the collider is off: the mover's other components still listen.
        {"mover's collider disabled",
         [](BoxCollider&, BoxCollider& m) { m.SetEnabled(false); },
         {"Zone-Mover", "Mover-Zone"}},
        {"zone deactivated",
         [](BoxCollider& z, BoxCollider&) { z.gameObject().SetActive(false); },
         {"Mover-Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        BoxCollider* mover = Box("Mover", {0, 0, 0});
        Step();
        TakeLines();
        c.leave(*zone, *mover);
        // No step has run since the change, so the exits must come from leaving itself. The step
        // after it makes sure that they are not told a second time.
        EXPECT_EQ(TakeLines(), c.exits);
        Step();
        EXPECT_EQ(TakeLines(), Lines{});
        EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u);
    }
}

TEST_F(PhysicsTest, DestroyedColliderExitsForTheSurvivorOnly) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    BoxCollider* mover = Box("Mover", {0, 0, 0});
    Step();
    TakeLines();
    Scene::Destroy(&mover->gameObject());
    Step(); // the destroy lands at the end of this frame
    // The mover's own journal stays silent, as it is going down with its object; the zone is told
    // within the same frame.
    EXPECT_EQ(TakeLines(), Lines{"Zone-Mover"});
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(TakeLines(), Lines{});
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Get().colliders().size(), 1u);
}

TEST_F(PhysicsTest, TriggerSwitchedOffAndOnReportsWhatStandsInsideAsEntering) {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Box("Avatar", {0, 0, 0});
    Step();
    TakeLines();
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    // The enters were taken before, so both exits come from the switching off. Switching on adds
    // nothing yet; the next pass finds the avatar as if it had just come in.
    EXPECT_EQ(TakeLines(), (Lines{"Zone-Avatar", "Avatar-Zone"}));
    Step();
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Avatar", "Avatar+Zone"}));
}

TEST_F(PhysicsTest, ACallbackThatSwitchesTheOtherOffKeepsEventsBalanced) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Box("Mover", {0, 0, 0});
    TriggerJournal::reaction = [](TriggerJournal& self, Collider& other, bool enter) {
        // Switching the mover off makes the zone hear an exit at once, which runs this reaction
        // again from within. Testing `enter` ends it there.
        if (enter && self.gameObject().name == "Zone") other.gameObject().SetActive(false);
    };
    Step();
    // The mover left before it heard its enter, so it is owed no exit either.
    EXPECT_EQ(TakeLines(), (Lines{"Zone+Mover", "Zone-Mover"}));
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u);
}

TEST_F(PhysicsTest, ResetEndsEveryPairWithoutCallingDyingObjects) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Box("Mover", {0, 0, 0});
    Step();
    TakeLines();
    Runtime::Get().Reset();
    // Objects taken down by a reset get no exits, neither the zone nor the mover, though the pair
    // itself must be gone.
    EXPECT_EQ(TakeLines(), Lines{});
    EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0u);
    EXPECT_TRUE(PhysicsWorld::Get().colliders().empty());
}

TEST_F(PhysicsTest, BoxColliderReadsItsSceneData) {
    GameObject* go = Scene::Create("Shelf");
    auto* box = go->AddComponent<BoxCollider>();
    LoadContext ctx;
    // Reads through the registered field list, as scene loading would, with the object passed as
    // the pointer its type expects.
    box->type().fields.ReadAll(box->type().self(box), Json::parse(R"({"isTrigger": true, "center": [0, 1, 0],
        "size": [2, 0.5, 4]})"),
                               ctx);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->center(), glm::vec3(0, 1, 0));
    go->transform().SetLocalPosition({1, 0, 0});
    go->transform().SetLocalScale({1, 2, 1});
    const Bounds b = box->bounds();
    // The centre is scaled and then moved: (0, 1, 0) times (1, 2, 1) plus (1, 0, 0) gives (1, 2,
    // 0). The height 0.5 * 2 gives 1. The bounds follow the transform without a step.
    EXPECT_EQ(b.center, glm::vec3(1, 2, 0));
    EXPECT_EQ(b.size, glm::vec3(2, 1, 4));
}

} // namespace
} // namespace aisle
