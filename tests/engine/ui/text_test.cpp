/*
 * Compares the preferred width, preferred height and best-fit size that a Text label reports with
 * what Font gives for the same text, size and box. The fixture builds a fresh 300 by 200 label for
 * each test, and the tests write straight to the public fields of the label or its rectangle and
 * then ask again. No call announces a change, so a result kept from an earlier query would show up
 * as a wrong number.
 */
#include "platform/font.h"
#include "ui_test_support.h"

namespace aisle::uitest {
namespace {

class TextTest : public UiTest {
  protected:
    // The base SetUp resets the runtime, so it has to come before the canvas is made. If the font
    // assertion fails, gtest skips the test body, and the null label is not touched.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(Font::Default().IsLoaded()) << "the game's font is needed: " << Font::DefaultFontPath();
        rect = MakeRect("Label", *MakeCanvas(), {.size = {300, 200}});
        label = rect->gameObject().AddComponent<Text>();
    }
    RectTransform* rect = nullptr;
    Text* label = nullptr;
    const Font& font = Font::Default();
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    EXPECT_EQ(label->preferredWidth(), 0.0f);
    float previous = 0.0f;
    for (const char* text : {"Milk", "Milk and", "Milk and bread"}) {
        label->text = text;
        // The label's fontSize is not set here, so the 40 given to the font relies on the label's
        // default.
        EXPECT_NEAR(label->preferredWidth(), font.MeasureWidth(text, 40), 1e-4f) << text;
        EXPECT_GT(label->preferredWidth(), previous) << text;
        previous = label->preferredWidth();
    }
}

TEST_F(TextTest, PreferredHeightWrapsAtTheRectangleWidth) {
    label->text = "Three words here and a few more that will not fit on one line";
    const float oneLine = font.LineHeight(40);
    const float at300 = font.Measure(label->text, {.fontSize = 40, .wrapWidth = 300}).height;
    // Makes sure the sample text really wraps; a text that fits on one line would prove nothing
    // about wrapping.
    ASSERT_GT(at300, 2.5f * oneLine);
    EXPECT_NEAR(label->preferredHeight(), at300, 1e-4f);
    // Widening the rectangle is seen without touching the text.
    rect->sizeDelta.x = 3000;
    EXPECT_NEAR(label->preferredHeight(), oneLine, 1e-4f);
    rect->sizeDelta.x = 300;
    // The rectangle is back at 300, where the text wrapped before, so a single line can now come
    // only from the overflow mode.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(label->preferredHeight(), oneLine, 1e-4f);
    // Preferred width never wraps.
    EXPECT_GT(label->preferredWidth(), 300.0f);
}

TEST_F(TextTest, LineBreaksAndSpacingCountInTheHeight) {
    label->text = "one\ntwo\nthree";
    label->lineSpacing = 1.5f;
    const TextSettings settings{.fontSize = 40, .wrapWidth = 300, .lineSpacing = 1.5f};
    EXPECT_NEAR(label->preferredHeight(), font.Measure(label->text, settings).height, 1e-4f);
    EXPECT_GT(label->preferredHeight(), 3.0f * font.LineHeight(40));
}

TEST_F(TextTest, BestFitShrinksToFitTheRectangle) {
    label->text = "A rather long sentence that cannot fit at forty";
    rect->sizeDelta = {300, 60};
    // The text does not fit 300 by 60 at this size, yet the plain fontSize is reported.
    EXPECT_EQ(label->cachedFontSize(), 40); // best fit is off
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 40;
    const int fitted = label->cachedFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    EXPECT_EQ(fitted, font.BestFitSize(label->text, 300, 60, 8, 40, true));
    const TextExtent extent =
        font.Measure(label->text, {.fontSize = static_cast<float>(fitted), .wrapWidth = 300});
    EXPECT_LE(extent.height, 60.0f + 0.01f);

    // A short text in the same box takes the largest size allowed.
    label->text = "Hi";
    EXPECT_EQ(label->cachedFontSize(), font.BestFitSize("Hi", 300, 60, 8, 40, true));
    EXPECT_GT(label->cachedFontSize(), fitted);
}

TEST_F(TextTest, BestFitUsesTheLaidOutRectangle) {
    // A label whose width comes from its parent: the fit follows the parent's size.
    RectTransform* panel = MakeRect("Panel", *MakeCanvas("Other"), {.size = {600, 50}});
    // Anchors from 0 to 1 with a zero size make the label exactly as large as its panel: 600 by 50
    // first, 200 by 50 later.
    RectTransform* inner =
        MakeRect("Inner", *panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    auto* text = inner->gameObject().AddComponent<Text>();
    text->text = "Fits when wide enough";
    text->resizeTextForBestFit = true;
    const int wide = text->cachedFontSize();
    panel->sizeDelta.x = 200;
    EXPECT_LT(text->cachedFontSize(), wide);
    // The limits 10 and 40 are the label's defaults, as this test sets neither.
    EXPECT_EQ(text->cachedFontSize(), font.BestFitSize(text->text, 200, 50, 10, 40, true));
}

TEST_F(TextTest, ChangesThroughTheFieldsAreMeasuredAgain) {
    label->text = "Budget 12.50$";
    const float width = label->preferredWidth();
    const float height = label->preferredHeight();
    label->text = "Budget 2.50$";
    EXPECT_LT(label->preferredWidth(), width);
    label->fontSize = 80;
    EXPECT_NEAR(label->preferredWidth(), font.MeasureWidth("Budget 2.50$", 80), 1e-4f);
    EXPECT_GT(label->preferredHeight(), height);
    label->fontSize = 40;
    label->text = "Budget 12.50$";
    // Exact equality is meant: the same text and size must give the same floats again, with
    // nothing left over from size 80.
    EXPECT_EQ(label->preferredWidth(), width);
    EXPECT_EQ(label->preferredHeight(), height);
}

} // namespace
} // namespace aisle::uitest
