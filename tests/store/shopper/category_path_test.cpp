// The store path built in code: locked categories, the barrier, and the
// waypoint queries on odd data.
#include "shopper_fixture.h"

#include <string>

namespace aisle {
namespace {

using test::ExpectNear;
using test::ShopperTest;

// Builds its scene in code and loads no store, so each test decides how many waypoints are open
// and which references are missing.
class CategoryPathTest : public ShopperTest {
  protected:
    // A path of `count` waypoints at x = 0, 2, 4 ..., with a barrier at (50, 1, 2).
    CategoryPath* Build(int count, int levelID = 0) {
        GameObject* root = Scene::Create("Path");
        // The root stays inactive while the fields are filled in, because the path reads its
        // waypoints, barrier and LevelID when it wakes. Adding the component to an active root
        // would wake it with an empty path.
        root->SetActive(false);
        auto* p = root->AddComponent<CategoryPath>();
        for (int i = 0; i < count; ++i) {
            GameObject* point = Scene::Create("W" + std::to_string(i), &root->transform());
            point->transform().SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            p->waypoints.push_back(&point->transform());
        }
        // The barrier is not a child of the path, so it has its own active flag. Its y of 1 and z
        // of 2 must survive, since the path moves it along x only.
        barrier = Scene::Create("Barrier");
        barrier->transform().SetLocalPosition({50, 1, 2});
        p->blockObject = barrier;
        p->LevelID = levelID;
        // Wakes the path, which counts the open waypoints and places or hides the barrier at once.
        // Tests can check the result without running a frame.
        root->SetActive(true);
        return p;
    }
    GameObject* barrier = nullptr;
};

TEST_F(CategoryPathTest, LockedCategoriesAndTheBarrier) {
    struct Case {
        int waypoints, maxUpgrade, upgrades;
        int maxID;
        bool barrierShown;
    };
    // The open count is the waypoints less the upgrades still to earn, held at 0: 8 - (3 - 2)
    // gives 7, while 2 - (3 - 0) would be -1 and gives 0.
    const Case cases[] = {
        {4, 1, 0, 3, true}, {4, 1, 1, 4, false},                     // every upgrade earned
        {8, 3, 0, 5, true}, {8, 3, 2, 7, true},  {2, 3, 0, 0, true}, // more locked than there are: none open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waypoints) + " waypoints, " + std::to_string(c.upgrades) + " of " +
                     std::to_string(c.maxUpgrade));
        Runtime::Get().Reset();
        // Index 2 is the LevelID handed to Build below. Both numbers have to be in place before
        // Build, as the path uses them on waking.
        GamePlay::maxLevelUpgrade[2] = c.maxUpgrade;
        GamePlay::LevelUpgrades[2] = c.upgrades;
        CategoryPath* p = Build(c.waypoints, 2);
        EXPECT_EQ(GamePlay::categoryPath.get(), p);
        EXPECT_EQ(p->GetMaxID(), c.maxID);
        EXPECT_EQ(barrier->activeSelf(), c.barrierShown);
        if (c.barrierShown) {
            // The barrier takes the x of the last open waypoint, index maxID - 1: with 5 open that
            // is waypoint 4 at x 8. With none open it stands at the first waypoint, x 0.
            const float x = c.maxID > 0 ? 2.0f * static_cast<float>(c.maxID - 1) : 0.0f;
            ExpectNear(barrier->transform().position(), {x, 1, 2});
        }
    }
}

TEST_F(CategoryPathTest, NoOpenWaypointIsLoggedAndTheQueriesStayOnThePath) {
    GamePlay::maxLevelUpgrade[0] = 3;
    CategoryPath* p = Build(2);
    EXPECT_TRUE(Debug::Contains("CategoryPath: no open waypoint"));
    // Starts away from every waypoint, so the next check proves that GetNextPoint writes the
    // current point even when it returns false.
    glm::vec3 at{9.0f};
    EXPECT_FALSE(p->GetNextPoint(at));
    ExpectNear(at, {0, 0, 0});
    EXPECT_FALSE(p->GetPrevPoint(at));
    EXPECT_EQ(p->currentID, 0);
    EXPECT_EQ(p->GetCurrentLastZ(), 0.0f);
    EXPECT_FALSE(p->IsCurrentCashBox());
    EXPECT_FALSE(p->GetCheckoutPoint(at)) << "no cash box given";
}

TEST_F(CategoryPathTest, UnknownStoreLocksNothingAndSaysSo) {
    CategoryPath* p = Build(3, 9);
    EXPECT_TRUE(Debug::Contains("CategoryPath: LevelID 9 names no store; nothing is locked"));
    EXPECT_EQ(p->GetMaxID(), 3);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(CategoryPathTest, StartOutsideThePathIsBroughtOntoIt) {
    GameObject* root = Scene::Create("Path");
    root->SetActive(false);
    auto* p = root->AddComponent<CategoryPath>();
    GameObject* point = Scene::Create("W0", &root->transform());
    // Index 1 exists but holds null, so the start index is brought to the last entry, 1, and
    // GetCurrentPoint has to answer the origin for it.
    p->waypoints = {&point->transform(), nullptr}; // the second entry lost its object
    p->currentID = 5;
    root->SetActive(true);
    EXPECT_TRUE(Debug::Contains("CategoryPath: start waypoint 5 is not on the path"));
    EXPECT_EQ(p->currentID, 1);
    ExpectNear(p->GetCurrentPoint(), {0, 0, 0});
    glm::vec3 at{0.0f};
    EXPECT_TRUE(p->GetPrevPoint(at));
    EXPECT_EQ(p->currentID, 0);
}

TEST_F(CategoryPathTest, CheckoutPointAndLastRacks) {
    GamePlay::LevelUpgrades[0] = 1;
    CategoryPath* p = Build(3);
    GameObject* deep = Scene::Create("Deep");
    deep->transform().SetLocalPosition({2, 0, 4.5f});
    // Entries pair with the waypoints by index: waypoint 1 reads the z of Deep, 4.5, and waypoint
    // 2 lies past the end of this list and reads 0.
    p->lastRack = {nullptr, &deep->transform()};
    p->cashBoxPoints = {p->waypoints[2]};
    p->currentID = 1;
    EXPECT_EQ(p->GetCurrentLastZ(), 4.5f);
    EXPECT_FALSE(p->IsCurrentCashBox());
    glm::vec3 at{0.0f};
    // The cash box point is looked up among the waypoints, and the match becomes the current one:
    // from 1 to 2, at x 4.
    EXPECT_TRUE(p->GetCheckoutPoint(at));
    EXPECT_EQ(p->currentID, 2);
    ExpectNear(at, {4, 0, 0});
    EXPECT_TRUE(p->IsCurrentCashBox());
    EXPECT_EQ(p->GetCurrentLastZ(), 0.0f) << "no last rack for this waypoint";

    // A cash box that is not one of the waypoints leaves the current one.
    GameObject* stray = Scene::Create("Stray");
    p->cashBoxPoints = {&stray->transform()};
    p->currentID = 0;
    EXPECT_FALSE(p->GetCheckoutPoint(at));
    EXPECT_EQ(p->currentID, 0);
}

} // namespace
} // namespace aisle
