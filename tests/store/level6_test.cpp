// The first store as a player meets it: the shipped "Level6" scene driven
// through taps, swipes and button presses only.
#include "core/game_play.h"
#include "engine/runtime.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "platform/log.h"
#include "platform/static_holders.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace aisle {
namespace {

using store_paths::kContactRow;
using store_paths::kSendButton;
constexpr float kAisleSpacing = 4.0f; // x distance of two category waypoints in the store

class Level6Test : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_level6_", 7);
        driver_ = &game_->driver();
    }
    void TearDown() override {
        driver_ = nullptr;
        game_.reset();
    }

    void LoadStore() {
        ASSERT_TRUE(driver_->Load("Level6"));
        driver_->Frames(5);
    }
    // The first press raises the tablet; the first contact's message is opened and sent.
    // A press held for a few frames, above the tablet, on the store.
    void FirstPress() {
        driver_->Down(540, 1400);
        driver_->Frames(3);
        driver_->Up(540, 1400);
        driver_->Frames(2);
    }
    void AcceptFirstMessage() {
        FirstPress();
        driver_->Seconds(1.5f);
        ASSERT_TRUE(driver_->Press(kContactRow)) << "no contact row to open";
        driver_->Frames(3);
        ASSERT_TRUE(driver_->Press(kSendButton));
        driver_->Seconds(1.0f);
    }
    OrderedJson PlayerFields() const { return driver_->Inspect("Player")["components"][0]["fields"]; }
    std::string WayState() const { return PlayerFields()["wayState"].get<std::string>(); }
    float ShopperX() const { return driver_->Inspect(store_paths::kShopper)["position"][0].get<float>(); }
    float ShopperZ() const { return driver_->Inspect(store_paths::kShopper)["position"][2].get<float>(); }
    // The catalogue names of every product the racks offer the list.
    std::vector<std::string> Offer() const {
        std::vector<std::string> names;
        const OrderedJson list = driver_->Inspect("BuyList");
        for (const auto& entry : list["components"])
            if (entry["type"] == "BuyList")
                for (const auto& item : entry["fields"]["levelItem"])
                    names.push_back(item["item"].get<std::string>());
        return names;
    }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
};

TEST_F(Level6Test, LoadsCleanlyWithEveryOpenRackFilled) {
    LoadStore();
    for (const std::string& line : Debug::History())
        ADD_FAILURE() << "unexpected log line: " << line;
    // Six open categories of four racks each offer their products; the line
    // behind the barrier offers none.
    const auto offer = Offer();
    EXPECT_GE(offer.size(), 24u);
    for (const char* locked : {"Toilet Paper", "Toothpaste", "Dish Soap", "Laundry Detergent"})
        for (const std::string& name : offer)
            EXPECT_EQ(name.find(locked), std::string::npos) << name;
    EXPECT_EQ(WayState(), "START");
}

TEST_F(Level6Test, FirstPressRaisesTheTabletAndSendingTheMessageStartsTheRun) {
    LoadStore();
    FirstPress();
    EXPECT_EQ(WayState(), "TABLET");
    driver_->Seconds(1.5f);
    const auto contacts = driver_->Find("ContactRow");
    ASSERT_EQ(contacts.size(), 2u); // the first pack holds two messages
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    EXPECT_EQ(driver_->Find("ChatCloud").size(), 3u);       // greeting, request, the product list
    EXPECT_EQ(driver_->Find("ChatCloudAnswer").size(), 1u); // the player's answer
    EXPECT_TRUE(driver_->Find("ListRow").empty());
    ASSERT_TRUE(driver_->Press(kSendButton));
    driver_->Seconds(1.0f);
    // The first run asks for the tutorial's products, one piece each, whatever the message said.
    EXPECT_EQ(driver_->Find("ListRow").size(), 2u); // milk, apples
    EXPECT_EQ(WayState(), "CATEGORY");
    const auto budget = driver_->Inspect(store_paths::kBudget)["components"][1]["fields"]["text"];
    EXPECT_NE(budget.get<std::string>().find("$"), std::string::npos) << budget;
}

TEST_F(Level6Test, SwipesWalkTheAisleIntoALineAndBack) {
    LoadStore();
    AcceptFirstMessage();
    const float startX = ShopperX();
    driver_->Swipe(SwipeDirection::Backward); // on along the aisle
    driver_->Seconds(2.0f);
    EXPECT_NEAR(ShopperX(), startX + kAisleSpacing, 1e-3f);
    EXPECT_EQ(WayState(), "CATEGORY");
    driver_->Swipe(SwipeDirection::Forward); // and back
    driver_->Seconds(2.0f);
    EXPECT_NEAR(ShopperX(), startX, 1e-3f);
    driver_->Swipe(SwipeDirection::Forward); // nothing before the first waypoint
    driver_->Seconds(1.0f);
    EXPECT_NEAR(ShopperX(), startX, 1e-3f);

    driver_->Swipe(SwipeDirection::Right); // into the line
    driver_->Seconds(3.0f);
    EXPECT_EQ(WayState(), "LINE");
    const float lineZ = ShopperZ();
    EXPECT_GT(lineZ, 1.0f);
    driver_->Swipe(SwipeDirection::Right); // deeper, the line's racks lie ahead
    driver_->Seconds(1.5f);
    EXPECT_GT(ShopperZ(), lineZ + 0.5f);
    for (int i = 0; i < 4 && WayState() == "LINE"; ++i) {
        driver_->Swipe(SwipeDirection::Left);
        driver_->Seconds(1.5f);
    }
    driver_->Seconds(2.0f);
    EXPECT_EQ(WayState(), "CATEGORY");
    EXPECT_NEAR(ShopperZ(), 0.3f, 1e-3f);
}

TEST_F(Level6Test, AForwardSwipeDuringAWalkIsCarriedOutOnArrival) {
    LoadStore();
    AcceptFirstMessage();
    const float startX = ShopperX();
    driver_->Swipe(SwipeDirection::Backward);
    driver_->Frames(2);
    EXPECT_EQ(WayState(), "TOCATEGORY");
    driver_->Swipe(SwipeDirection::Forward); // while walking: stored and done on arrival
    EXPECT_EQ(WayState(), "TOCATEGORY");
    driver_->Seconds(4.0f);
    EXPECT_EQ(WayState(), "CATEGORY");
    EXPECT_NEAR(ShopperX(), startX, 1e-3f) << "the stored forward swipe brought the shopper back";
}

TEST_F(Level6Test, TheBarrierStandsAtTheLastOpenWaypointUntilTheStoreIsUpgraded) {
    LoadStore();
    auto barrier = driver_->Inspect(store_paths::kBarrier);
    EXPECT_TRUE(barrier["activeSelf"].get<bool>());
    EXPECT_NEAR(barrier["position"][0].get<float>(), 5 * kAisleSpacing, 1e-4f);

    // Walking to the end of the open aisle stops before the barrier.
    AcceptFirstMessage();
    for (int i = 0; i < 8; ++i) {
        driver_->Swipe(SwipeDirection::Backward);
        driver_->Seconds(1.5f);
    }
    EXPECT_NEAR(ShopperX(), 5 * kAisleSpacing - 1.0f, 1e-3f);

    GamePlay::LevelUpgrades[0] = 1;
    LoadStore();
    EXPECT_FALSE(driver_->Inspect(store_paths::kBarrier)["activeSelf"].get<bool>());
    bool offersToiletPaper = false;
    for (const std::string& name : Offer())
        offersToiletPaper |= name.find("Toilet Paper") != std::string::npos;
    EXPECT_TRUE(offersToiletPaper);
}

// The scene and the path header are what the generator makes of the
// description now; so are the fixtures built from the store's pieces.
TEST(Level6SceneTest, TheSceneIsWhatItsDescriptionGenerates) {
    const std::string root = std::filesystem::path(AISLE_ASSETS_DIR).parent_path().string();
    const std::string commands[] = {
        "python3 " + root + "/tools/storegen.py --check " + root + "/assets/stores/Level6.store.json " +
            root + "/assets/scenes/Level6.json " + root + "/src/headless/store_paths.h",
        "python3 " + root + "/tools/fixturegen.py --check " + std::string(AISLE_TEST_FIXTURES) + "/scenes",
    };
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    for (const std::string& command : commands)
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

} // namespace
} // namespace aisle
