// The shopper's input step on the walk fixture: what each frame of a gesture
// classifies, the gates of Game's input flags, and when the touch is consumed.
#include "platform/time.h"
#include "shopper_fixture.h"
#include "store/shopper/tablet_root.h"

#include <string>

namespace aisle {
namespace {

using test::Field;
using test::PointerScript;
using test::ShopperTest;

// Every gesture frame runs exactly one fixed step before the input step, so
// the touch read after the frame is what that frame classified (the step
// cleared the previous one).
constexpr float kStepFrame = Time::fixedDeltaTime;

struct Gesture {
    enum Kind { Press, Drag, Release } kind;
    glm::vec2 at{0.0f};
};

class PlayerInputTest : public ShopperTest {
  protected:
    // Plays the gesture and returns the touch after each of its frames.
    std::vector<std::string> Play(const std::vector<Gesture>& gesture) {
        std::vector<std::string> seen;
        for (const Gesture& g : gesture) {
            switch (g.kind) {
            case Gesture::Press:
                finger.Press(g.at, kStepFrame);
                break;
            case Gesture::Drag:
                finger.Drag(g.at, kStepFrame);
                break;
            case Gesture::Release:
                finger.Release(kStepFrame);
                break;
            }
            seen.push_back(PlayerField("touch").get<std::string>());
        }
        return seen;
    }
};

// On the 1080 px wide screen the threshold is 54 px; 6 % is 65 px, 20 % of
// the width 216 px. The fixture's menu button covers pixels 0..200 at the
// bottom-left corner.
TEST_F(PlayerInputTest, GesturesFrameByFrame) {
    using G = Gesture;
    struct Case {
        const char* name;
        std::vector<Gesture> gesture;
        std::vector<std::string> touches;
    };
    const glm::vec2 mid{540, 960};
    const std::vector<Case> cases = {
        {"tap", {{G::Press, mid}, {G::Release}}, {"CLICK", "TAP"}},
        {"press on a button", {{G::Press, {100, 100}}, {G::Release}}, {"CLICK", "EMPTY"}},
        {"swipe starting on a button",
         {{G::Press, {100, 100}}, {G::Drag, {400, 100}}, {G::Release}},
         {"CLICK", "RIGHT", "EMPTY"}},
        {"left then down: one swipe per press",
         {{G::Press, mid},
          {G::Drag, mid + glm::vec2(-65, 0)},
          {G::Drag, mid + glm::vec2(-65, -216)},
          {G::Release}},
         {"CLICK", "LEFT", "EMPTY", "EMPTY"}},
        {"diagonal: horizontal first",
         {{G::Press, mid}, {G::Drag, mid + glm::vec2(-65, -65)}, {G::Release}},
         {"CLICK", "LEFT", "EMPTY"}},
        {"right", {{G::Press, mid}, {G::Drag, mid + glm::vec2(65, 0)}}, {"CLICK", "RIGHT"}},
        {"up", {{G::Press, mid}, {G::Drag, mid + glm::vec2(0, 65)}}, {"CLICK", "FORWARD"}},
        {"down", {{G::Press, mid}, {G::Drag, mid + glm::vec2(0, -65)}}, {"CLICK", "BACKWARD"}},
        {"5 % is not beyond the threshold",
         {{G::Press, mid}, {G::Drag, mid + glm::vec2(-54, 54)}, {G::Release}},
         {"CLICK", "EMPTY", "TAP"}},
        {"travel adds up within a press",
         {{G::Press, mid}, {G::Drag, mid + glm::vec2(0, 40)}, {G::Drag, mid + glm::vec2(0, 80)}},
         {"CLICK", "EMPTY", "FORWARD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWalk();
        EXPECT_EQ(Play(c.gesture), c.touches);
        finger.Release();
    }
}

TEST_F(PlayerInputTest, TouchOfAFrameIsConsumedByTheNextFixedStep) {
    LoadWalk();
    // The first rendered frame of 1/60 s owes no fixed step yet.
    finger.Press({540, 960});
    EXPECT_EQ(PlayerField("touch"), "CLICK");
    EXPECT_EQ(player->GetState(), WAYSTATE::START);
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TABLET);
    EXPECT_EQ(PlayerField("touch"), "EMPTY");
}

TEST_F(PlayerInputTest, AQuickTapBeforeAnyStepOverwritesThePress) {
    LoadWalk();
    finger.Press({540, 960}, 0.0f);
    finger.Release(0.0f);
    EXPECT_EQ(PlayerField("touch"), "TAP");
    PointerScript::Idle(3);
    EXPECT_EQ(player->GetState(), WAYSTATE::START) << "only a CLICK brings the tablet";
}

TEST_F(PlayerInputTest, PauseInputRecordsNothing) {
    LoadWalk();
    Game::isPauseInput = true;
    finger.Press({540, 960});
    finger.Drag({100, 960});
    finger.Release();
    PointerScript::Idle(2);
    EXPECT_EQ(player->GetState(), WAYSTATE::START);
    EXPECT_EQ(PlayerField("touch"), "EMPTY");
    EXPECT_EQ(PlayerField("mousePos"), Json::array({0.0, 0.0, 0.0})) << "the press was not recorded";
    EXPECT_EQ(PlayerField("isInputDone"), false);

    Game::isPauseInput = false;
    finger.Press({540, 960});
    PointerScript::Idle(2); // two frames of 1/60 s hold at least one fixed step
    EXPECT_EQ(player->GetState(), WAYSTATE::TABLET);
}

TEST_F(PlayerInputTest, SkipInputDropsOneFrameAndClears) {
    LoadWalk();
    Game::isSkipInput = true;
    finger.Press({540, 960}, 0.0f);
    EXPECT_EQ(PlayerField("touch"), "EMPTY");
    EXPECT_FALSE(Game::isSkipInput);
    finger.Release(0.0f);
    EXPECT_EQ(PlayerField("touch"), "TAP") << "the next frame classifies again";
    PointerScript::Idle(2);
    EXPECT_EQ(player->GetState(), WAYSTATE::START);
}

TEST_F(PlayerInputTest, KeyQSendsTheShopperToTheCheckout) {
    LoadWalk();
    InputData().keysDown[static_cast<size_t>(KeyCode::Q)] = true;
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
    ASSERT_TRUE(RunUntilState(WAYSTATE::CASHBOX));
    EXPECT_EQ(path->currentID, 0);

    // Again from the cash box: the walk starts over and ends there again.
    InputData().keysDown[static_cast<size_t>(KeyCode::Q)] = true;
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
    EXPECT_EQ(PlayerField("moveID"), 0) << "the walk starts from its first phase";
    ASSERT_TRUE(RunUntilState(WAYSTATE::CASHBOX));
    test::ExpectNear(Position(), {-1.0f, 0.0f, -1.2f});
}

TEST_F(PlayerInputTest, OnePixelScreenSwipesOnOnePixelAndWidensTheTablet) {
    DeviceData().screenWidth = 1;
    DeviceData().screenHeight = 1;
    LoadWalk();
    EXPECT_FLOAT_EQ(PlayerField("deltaTouch").get<float>(), 0.05f);
    TabletRoot* tablet = Scene::FindObjectOfType<TabletRoot>();
    ASSERT_NE(tablet, nullptr);
    EXPECT_NEAR(Field(*tablet, "aspectMultiply").get<float>(), 1.0f / 0.5625f, 1e-5f);
    EXPECT_NEAR(tablet->transform().localPosition().x, 0.3f / 0.5625f, 1e-5f);

    finger.Press({0, 0}, kStepFrame);
    finger.Drag({1, 0}, kStepFrame);
    EXPECT_EQ(PlayerField("touch"), "RIGHT");
    finger.Release(kStepFrame);
    EXPECT_EQ(PlayerField("touch"), "EMPTY");
}

TEST_F(PlayerInputTest, ScreenWithoutHeightKeepsThePortraitPlaceWithALogLine) {
    DeviceData().screenWidth = 0;
    DeviceData().screenHeight = 0;
    LoadWalk();
    EXPECT_TRUE(Debug::Contains("TabletRoot: screen of 0x0 pixels; kept the portrait place"));
    TabletRoot* tablet = Scene::FindObjectOfType<TabletRoot>();
    ASSERT_NE(tablet, nullptr);
    EXPECT_EQ(Field(*tablet, "aspectMultiply"), 1.0f);
    EXPECT_EQ(PlayerField("deltaTouch"), 0.0f);
    finger.Press({0, 0});
    PointerScript::Idle(1);
    EXPECT_EQ(player->GetState(), WAYSTATE::TABLET);
}

} // namespace
} // namespace aisle
