/*
 * Scripts pointer presses, drags and releases and checks how CustomInput classifies them in its
 * static touch value. That value outlives a test, so the fixture resets the runtime, the input
 * data and the static holders both before and after each one. A press alone yields nothing; the
 * release or the first travel decides.
 */
#include "map/custom_input.h"

#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "pointer_script.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

using test::PointerScript;

class CustomInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        InputData() = {};
        ResetStaticHolders();
        Scene::Create("Input")->AddComponent<CustomInput>();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        InputData() = {};
        ResetStaticHolders();
    }
    PointerScript finger;
};

TEST_F(CustomInputTest, PressAndReleaseInPlaceIsATapThatLivesOneFrame) {
    finger.Press({500, 900});
    EXPECT_EQ(CustomInput::touch, TOUCH::EMPTY); // the map's classifier makes no CLICK
    finger.Release();
    EXPECT_EQ(CustomInput::GetInputType(), TOUCH::TAP);
    EXPECT_TRUE(CustomInput::IsTap());
    PointerScript::Idle(1);
    EXPECT_EQ(CustomInput::touch, TOUCH::EMPTY);
}

TEST_F(CustomInputTest, OnePixelOfTravelIsASwipeAndNoTap) {
    struct Case {
        glm::vec2 to;
        TOUCH swipe;
    };
    // Screen y grows upward: 899 is below the press at 900 and reads as BACKWARD, 901 as FORWARD.
    const Case cases[] = {{{499, 900}, TOUCH::LEFT},
                          {{501, 900}, TOUCH::RIGHT},
                          {{500, 899}, TOUCH::BACKWARD},
                          {{500, 901}, TOUCH::FORWARD}};
    for (const Case& c : cases) {
        // A release leaves the swipe in touch, so the previous case's result has to be cleared
        // first.
        CustomInput::ClearInput();
        finger.Press({500, 900});
        finger.Drag(c.to);
        EXPECT_EQ(CustomInput::touch, c.swipe) << c.to.x << "," << c.to.y;
        finger.Release();
        EXPECT_EQ(CustomInput::touch, c.swipe) << "a swiped press releases without a tap";
    }
}

TEST_F(CustomInputTest, IsSingleTapConsumesOnlyATap) {
    CustomInput::touch = TOUCH::LEFT;
    EXPECT_FALSE(CustomInput::IsSingleTap());
    // The query must not swallow a swipe that another reader still needs.
    EXPECT_EQ(CustomInput::touch, TOUCH::LEFT);
    CustomInput::touch = TOUCH::TAP;
    EXPECT_TRUE(CustomInput::IsSingleTap());
    EXPECT_EQ(CustomInput::touch, TOUCH::EMPTY);
    EXPECT_FALSE(CustomInput::IsSingleTap());
}

} // namespace
} // namespace aisle
