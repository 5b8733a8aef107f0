/*
 * Checks the slider's value rules and its response to the pointer. The fixture builds a track with
 * a fill and records every change notification, so tests can compare the value, the fill's right
 * anchor and the list of values heard. Values pass through the setters, a pointer drag or loaded
 * scene data, and must end up inside the range each way.
 */
#include "ui_test_support.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace aisle::uitest {
namespace {

class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 500-wide track centred on screen, x 290..790, with its fill stretched from the left.
        RectTransform* track = MakeRect("Progress", *MakeCanvas(), {.size = {500, 40}});
        track->gameObject().AddComponent<Image>();
        slider = track->gameObject().AddComponent<Slider>();
        RectTransform* area =
            MakeRect("FillArea", *track, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        fill = MakeRect("Fill", *area, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        fill->gameObject().AddComponent<Image>();
        // The slider shows its value by moving the fill's right anchor, so 50 out of 100 puts
        // anchorMax.x at 0.5. The minimum stays at its default.
        slider->fillRect = fill;
        slider->maxValue = 100;
        slider->onValueChanged.AddListener(nullptr, [this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        float set;
        bool wholeNumbers;
        float value;
    };
    // Neighbouring cases end on different values, so each one adds exactly one entry to the heard
    // list; keep that in mind when adding a row.
    const Case cases[] = {{50, false, 50},   {-5, false, 0},     {250, false, 100},
                          {33.4f, true, 33}, {99.6f, true, 100}, {33.4f, false, 33.4f}};
    for (const Case& c : cases) {
        slider->wholeNumbers = c.wholeNumbers;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(fill->anchorMax.x, c.value / 100.0f) << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{50, 0, 100, 33, 100, 33.4f}));
    slider->SetValue(33.4f); // unchanged: nobody is told
    // The value does change to 70, but the count of six below shows that listeners were not
    // called.
    slider->SetValueWithoutNotify(70);
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(SliderTest, ValueThatIsNotANumberIsRefusedWithALogLine) {
    slider->SetValue(40);
    // Infinity is refused outright and not clamped to the maximum of 100, so the value stays at
    // 40.
    slider->SetValue(INFINITY);
    slider->SetNormalizedValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 40);
    int refused = 0;
    for (const std::string& line : Debug::History())
        refused += line == "Slider Canvas/Progress: ignored a value that is not a finite number";
    EXPECT_EQ(refused, 2);
}

TEST_F(SliderTest, EmptyRangeHasNormalizedValueZero) {
    // With equal limits every value clamps to 10, and the normalized value would be 0 / 0 without
    // a special case.
    slider->minValue = slider->maxValue = 10;
    slider->SetValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, DraggingAcrossTheTrackSetsTheValue) {
    // The track starts at x 290 and is 500 wide: (390 - 290) / 500 = 0.2, so the value is 20. At x
    // 665 it is 375 / 500, or 75.
    Press({390, 960}); // a fifth of the way along
    EXPECT_FLOAT_EQ(slider->value(), 20);
    MoveTo({665, 900}); // off the track vertically still drags
    EXPECT_FLOAT_EQ(slider->value(), 75);
    MoveTo({2000, 960});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    // The release happens at the value already set, so it adds no fourth entry to the heard list.
    Release({2000, 960});
    MoveTo({290, 960}); // released: no longer follows
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(heard, (std::vector<float>{20, 75, 100}));
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    Press({390, 960});
    Release({390, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FALSE(UI::IsPointerOverInteractive({390, 960}));
    EXPECT_NE(UI::HitTest({390, 960}), nullptr); // still blocks as a panel
}

TEST_F(SliderTest, ValueFromSceneDataIsClampedWhenEnabled) {
    GameObject* go = Scene::Create("Loaded");
    // The object is inactive while the component is added and filled, so activation comes after
    // the value is in place, as this check needs.
    go->SetActive(false);
    auto* s = go->AddComponent<Slider>();
    LoadContext context;
    // Reading the field by name puts 7.5 in without going through SetValue. Enabling then has to
    // bring it into the default range, whose upper limit is 1.
    TypeOf<Slider>().fields.FindField("value")->Read(s, Json(7.5), context);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
}

} // namespace
} // namespace aisle::uitest
