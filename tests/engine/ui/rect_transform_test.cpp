/*
 * Checks how anchors, pivot, position and size become a rectangle, in canvas units and in screen
 * pixels. The tests build a canvas, hang boxes under it with MakeRect and compare ScreenRect() or
 * rect() with figures worked out by hand. Screen size, bottom inset and runtime are shared state,
 * changed through SetScreen, UI::SetBottomInset and Runtime::Get(). Where a test sets no screen,
 * its figures are those of the 1080 x 1920 reference, at a scale of 1.
 */
#include "ui_test_support.h"

#include <cmath>
#include <limits>

namespace aisle::uitest {
namespace {

using RectTransformTest = UiTest;

// The box is in canvas units and the expected rectangle in reference pixels, which are the same at
// a scale of 1; one row therefore serves other screens once its rectangle is multiplied by their
// scale.
struct PlacementCase {
    const char* what;
    Box box;
    Rect onReference; // on the 1080 x 1920 reference screen
};

// Boxes without field names list anchorMin, anchorMax, pivot, position and size, with y growing
// upwards. Size is added to the span between the anchors. In the last row the span is 1080 wide,
// so the width is 1080 - 100 = 980; the pivot sits at 540 + 30 = 570, and the left edge at 570 -
// 490 = 80.
const PlacementCase kPlacements[] = {
    {"centred by default", {}, {490, 910, 100, 100}},
    {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}}, {10, 20, 200, 50}},
    {"top-right corner, pivot there", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50}}, {870, 1850, 200, 50}},
    {"pivot picks the placed point",
     {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 80}},
     {390, 100, 300, 80}},
    {"pivot off centre at centred anchors",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}},
     {540, 860, 200, 100}},
    {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20, 1040, 1880}},
    {"bottom band", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}}, {0, 0, 1080, 150}},
    {"stretched and moved",
     {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {30, -100}, {-100, 200}},
     {80, 760, 980, 200}},
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnScreen) {
    struct Screen {
        int width, height;
        float scale;
    };
    // Both screens have the reference's proportions, so the width and height ratios agree and the
    // scale does not depend on how the canvas blends them.
    for (const Screen screen : {Screen{1080, 1920, 1.0f}, Screen{540, 960, 0.5f}}) {
        SetScreen(screen.width, screen.height);
        for (const PlacementCase& c : kPlacements) {
            SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(screen.width));
            Canvas* canvas = MakeCanvas();
            // Fatal, because the expected screen rectangles below are built from this scale.
            ASSERT_FLOAT_EQ(canvas->scaleFactor(), screen.scale);
            RectTransform* rt = MakeRect("Box", *canvas, c.box);
            const Rect& e = c.onReference;
            ExpectRect(rt->ScreenRect(), {e.x * screen.scale, e.y * screen.scale, e.width * screen.scale,
                                          e.height * screen.scale});
            // The local rectangle is in canvas units, the pivot at the origin, whatever the screen.
            ExpectRect(rt->rect(), {-c.box.pivot.x * e.width, -c.box.pivot.y * e.height, e.width, e.height});
            // Clears the scene so that each case starts with a single canvas. The screen size has
            // to outlive this call, as it is set once per screen and not once per case.
            Runtime::Get().Reset();
        }
    }
}

TEST_F(RectTransformTest, ScaleFactorFollowsMatchWidthOrHeight) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // A match of 0 takes the width ratio, 1 the height ratio, and values between blend their
    // logarithms. At 1080 x 1080 the ratios are 1 and 1080 / 1920 = 0.5625, and halfway gives
    // sqrt(1 * 0.5625) = 0.75, where a plain average would give 0.78.
    const Case cases[] = {
        {1080, 1080, 0.0f, 1.0f}, {1080, 1080, 1.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f},
        {540, 960, 0.0f, 0.5f},   {540, 960, 0.7f, 0.5f},      {2160, 3840, 0.5f, 2.0f},
        {2160, 960, 0.5f, 1.0f}, // twice as wide, half as tall: the log blend evens out
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SetScreen(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
        // The canvas size is the screen divided by the scale, so multiplying back must return the
        // pixel width.
        EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), static_cast<float>(c.width), 1e-2f);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParent) {
    Canvas* canvas = MakeCanvas();
    // The centre lands at (540 + 100, 960 - 200) = (640, 760), which puts the lower left corner at
    // (440, 610).
    RectTransform* panel = MakeRect("Panel", *canvas, {.position = {100, -200}, .size = {400, 300}});
    RectTransform* inner =
        MakeRect("Inner", *panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}});
    RectTransform* half =
        MakeRect("Half", *inner, {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    ExpectRect(panel->ScreenRect(), {440, 610, 400, 300});
    ExpectRect(inner->ScreenRect(), {450, 620, 380, 280});
    ExpectRect(half->ScreenRect(), {640, 620, 190, 280});

    // Only the panel changes, yet both descendants must follow. It now spans 340 to 940 across;
    // the inner box keeps 10 units clear on each side, giving 350 and 580, and the half starts at
    // its middle, 350 + 290 = 640.
    panel->sizeDelta = {600, 100};
    ExpectRect(inner->ScreenRect(), {350, 720, 580, 80});
    ExpectRect(half->ScreenRect(), {640, 720, 290, 80});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForStretch) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {.size = {400, 300}});
    RectTransform* child =
        MakeRect("Child", *panel, {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .size = {0, 0}});
    // The setter takes the final size and stores the difference from the anchored span. The
    // anchors span 200 x 300 of the panel, so the deltas become 50 - 200 = -150 and 500 - 300 =
    // 200.
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
    child->SetSizeWithCurrentAnchors(Axis::Vertical, 500);
    EXPECT_FLOAT_EQ(child->rect().width, 50);
    EXPECT_FLOAT_EQ(child->rect().height, 500);
    EXPECT_FLOAT_EQ(child->sizeDelta.x, -150);
    EXPECT_FLOAT_EQ(child->sizeDelta.y, 200);
}

TEST_F(RectTransformTest, ScreenSizeIsReadOnEveryCall) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Box", *canvas, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}});
    ExpectRect(rt->ScreenRect(), {980, 1820, 100, 100});
    // No frame runs between the two reads, so a rectangle cached from the first one would fail
    // here.
    SetScreen(540, 960);
    ExpectRect(rt->ScreenRect(), {490, 910, 50, 50});
}

TEST_F(RectTransformTest, OneByOneScreenStaysFinite) {
    SetScreen(1, 1);
    Canvas* canvas = MakeCanvas();
    RectTransform* band =
        MakeRect("Band", *canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .size = {-10, 40}});
    RectTransform* rt = MakeRect("Box", *band, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}});
    for (const Rect& r : {band->ScreenRect(), rt->ScreenRect(), rt->rect()}) {
        for (float v : {r.x, r.y, r.width, r.height})
            EXPECT_TRUE(std::isfinite(v));
        // The band is 10 units narrower than the canvas, but at this scale, at most 1 / 1080, that
        // is under a hundredth of a pixel, so its width stays positive.
        EXPECT_GT(r.width, 0.0f);
    }
    // The band spans the screen, whatever the scale.
    EXPECT_NEAR(band->ScreenRect().width + 10 * canvas->scaleFactor(), 1.0f, 1e-5f);
    // Both ratios are zero here, and a logarithm of zero would spread infinities or NaN into the
    // layout; the test asks only for finite values, not for particular ones.
    SetScreen(0, 0); // a minimised window
    EXPECT_TRUE(std::isfinite(canvas->scaleFactor()));
    EXPECT_TRUE(std::isfinite(rt->ScreenRect().x));
}

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* row = MakeRect("Row", *canvas, {.pivot = {0, 0}, .size = {200, 100}});
    RectTransform* icon =
        MakeRect("Icon", *row, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {20, 20}});
    // The pivot is the lower left corner, so (540, 960) stays put while the row grows to 300 x
    // 200. The icon grows to 30 x 40 and stays in the far corner: 540 + 300 - 30 = 810 and 960 +
    // 200 - 40 = 1120.
    row->transform().SetLocalScale({1.5f, 2.0f, 1.0f});
    ExpectRect(row->ScreenRect(), {540, 960, 300, 200});
    ExpectRect(icon->ScreenRect(), {810, 1120, 30, 40});
    EXPECT_FLOAT_EQ(row->rect().width, 200); // layout keeps the unscaled size
}

TEST_F(RectTransformTest, PlainObjectsPassTheirParentsRectangleOn) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {.size = {400, 300}});
    // The group is created without a rectangle of its own, so the child's anchors must resolve
    // against the panel above it.
    GameObject* group = Scene::Create("Group", &panel->transform());
    RectTransform* child =
        MakeRect("Child", *group, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    ExpectRect(child->ScreenRect(), panel->ScreenRect());
}

TEST_F(RectTransformTest, NestedCanvasIsAPlainRectangleOfTheOuterOne) {
    Canvas* outer = MakeCanvas();
    SetScreen(540, 960);
    RectTransform* panel = MakeRect("Panel", *outer, {.position = {100, 0}, .size = {400, 300}});
    // Sharing the panel's object, the nested canvas must neither take the whole screen as its
    // rectangle nor apply a second scale. The child still fills the panel: 400 x 300 units at 0.5
    // is 200 x 150 pixels.
    auto* nested = panel->gameObject().AddComponent<Canvas>();
    nested->matchWidthOrHeight = 0.0f;
    RectTransform* child =
        MakeRect("Child", *panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    ExpectRect(child->ScreenRect(), {220, 405, 200, 150});
}

TEST_F(RectTransformTest, SafeAreaRectanglesKeepClearOfTheCoveredStrip) {
    SetScreen(540, 960); // half the reference: 0.5 pixels per canvas unit
    Canvas* canvas = MakeCanvas();
    struct Case {
        const char* name;
        Box box;
        float inset; // screen pixels covered at the bottom
        bool safe;
        Rect expected; // on screen
    };
    const Box panel{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
    const Box footer{.anchorMin = {0.5f, 0},
                     .anchorMax = {0.5f, 0},
                     .pivot = {0.5f, 0},
                     .position = {0, 40},
                     .size = {400, 100}};
    const Box high{.position = {0, 0}, .size = {400, 100}};
    const Box low{.position = {0, -900}, .size = {400, 100}};
    // The anchors decide how a box avoids the strip: a stretched one loses height, a bottom one
    // moves up by the full inset (20 + 75 = 95), and a centred one moves only as far as needed.
    // The low box would cover 5 to 55 pixels, so its lower edge goes to 75.
    const Case cases[] = {
        {"a stretched panel gives the strip up", panel, 75, true, {0, 75, 540, 885}},
        {"a footer rises by it, keeping its gap", footer, 75, true, {170, 95, 200, 50}},
        {"a centred box reaching into it rises just clear", low, 75, true, {170, 75, 200, 50}},
        {"a rectangle above the strip stays", high, 75, true, {170, 455, 200, 50}},
        {"nothing covered", footer, 0, true, {170, 20, 200, 50}},
        {"not marked safe", footer, 75, false, {170, 20, 200, 50}},
        {"a bad inset counts as none",
         footer,
         std::numeric_limits<float>::quiet_NaN(),
         true,
         {170, 20, 200, 50}},
        {"a negative inset counts as none", footer, -30, true, {170, 20, 200, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(c.name, *canvas, c.box);
        rt->safeArea = c.safe;
        UI::SetBottomInset(c.inset);
        ExpectRect(rt->ScreenRect(), c.expected);
        // Cleared after each case so that no strip is left behind for later code.
        UI::SetBottomInset(0.0f);
    }
}

TEST_F(RectTransformTest, ChildrenOfARisenFooterRiseWithIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* footer =
        MakeRect("Footer", *canvas,
                 {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {600, 200}});
    footer->safeArea = true;
    RectTransform* caption =
        MakeRect("Caption", *footer, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}});
    // Only the footer is marked safe; the caption rises because it is laid out inside the moved
    // footer, and it is not shifted a second time.
    UI::SetBottomInset(150.0f);
    ExpectRect(footer->ScreenRect(), {240, 150, 600, 200});
    ExpectRect(caption->ScreenRect(), {250, 160, 580, 180});
    // The shift must not be stored in the boxes: with the strip gone, the caption returns to its
    // 10 unit margin.
    UI::SetBottomInset(0.0f);
    ExpectRect(caption->ScreenRect(), {250, 10, 580, 180});
}

} // namespace
} // namespace aisle::uitest
