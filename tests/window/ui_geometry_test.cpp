// Interface geometry: fills, slices, fitted images and text placement.
#include "window/ui_geometry.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace aisle {
namespace {

// Feeds hand-built draw items, sprite sizes and text layouts to AppendImage, FitAspect and
// PlaceText and compares the resulting numbers, with no window or font involved. AppendImage adds
// to a flat list with three vertices per triangle, which the tests examine by count, by bounds or
// through Area. Area sums half the absolute cross product of two edges, so winding does not
// matter, but overlapping triangles count twice. Screen y grows upwards throughout.
float Area(const std::vector<UiVertex>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// The rectangle spans x 100 to 180 and y 200 to 280, with its centre at (140, 240); the fill
// tests' expected numbers derive from these values.
UiDrawItem Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
    UiDrawItem item;
    item.rect = {100, 200, 80, 80};
    item.imageType = ImageType::Filled;
    item.fillMethod = method;
    item.fillOrigin = origin;
    item.fillAmount = amount;
    item.fillClockwise = clockwise;
    return item;
}

struct LinearCase {
    FillMethod method;
    int origin;
    float amount;
    Rect shown;
    UvRect uv;
};

TEST(UiGeometry, LinearFillsShowTheirShareFromTheirOrigin) {
    // Origin 1 measures from the far edge: a quarter of 80 is 20, so the horizontal strip starts
    // at 180 - 20 = 160 and its uv at 0.75. The uv is cut along with the rectangle, so the picture
    // is revealed rather than squeezed.
    const LinearCase cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {100, 200, 20, 80}, {{0, 0}, {0.25f, 1}}},
        {FillMethod::Horizontal, 1, 0.25f, {160, 200, 20, 80}, {{0.75f, 0}, {1, 1}}},
        {FillMethod::Vertical, 0, 0.5f, {100, 200, 80, 40}, {{0, 0}, {1, 0.5f}}},
        {FillMethod::Vertical, 1, 0.5f, {100, 240, 80, 40}, {{0, 0.5f}, {1, 1}}},
    };
    for (const LinearCase& c : cases) {
        std::vector<UiVertex> out;
        AppendImage(out, Filled(c.method, c.origin, c.amount), {}, {});
        ASSERT_EQ(out.size(), 6u);
        // Opposite extremes let the first vertex set both bounds.
        glm::vec2 lo(1e9f), hi(-1e9f), uvLo(1e9f), uvHi(-1e9f);
        for (const UiVertex& v : out) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            uvLo = glm::min(uvLo, v.uv);
            uvHi = glm::max(uvHi, v.uv);
        }
        EXPECT_EQ((Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}), c.shown) << "origin " << c.origin;
        EXPECT_EQ(uvLo, c.uv.min);
        EXPECT_EQ(uvHi, c.uv.max);
    }
}

TEST(UiGeometry, EmptyFillDrawsNothing) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        std::vector<UiVertex> out;
        // A zero amount must add no vertices at all, not even triangles without area.
        AppendImage(out, Filled(method, 0, 0.0f), {}, {});
        EXPECT_TRUE(out.empty());
    }
}

TEST(UiGeometry, RadialFillCoversItsShareOfASquare) {
    // On a square the pie's area follows the amount at every eighth of a turn.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f})
        for (int origin = 0; origin < 4; ++origin) {
            std::vector<UiVertex> out;
            AppendImage(out, Filled(FillMethod::Radial360, origin, amount), {}, {});
            // From the middle of a side to a corner is an eighth of a turn, and that triangle
            // covers 40 * 40 / 2 = 800, an eighth of 6400. Between such angles area and amount
            // differ, so other amounts would fail here.
            EXPECT_NEAR(Area(out), amount * 80 * 80, 0.5f) << amount << " from " << origin;
        }
}

TEST(UiGeometry, RadialFillTurnsTheWayAsked) {
    // A quarter from the bottom: clockwise on screen (y up) goes over the left, the other way over the right.
    for (bool clockwise : {true, false}) {
        std::vector<UiVertex> out;
        AppendImage(out, Filled(FillMethod::Radial360, 0, 0.25f, clockwise), {}, {});
        // A quarter turn from the bottom ends level with the centre, so x = 140 and y = 240 bound
        // it; the small slack absorbs rounding.
        for (const UiVertex& v : out) {
            if (clockwise)
                EXPECT_LE(v.position.x, 140.0f + 1e-3f);
            else
                EXPECT_GE(v.position.x, 140.0f - 1e-3f);
            EXPECT_LE(v.position.y, 240.0f + 1e-3f); // the lower half
        }
    }
}

TEST(UiGeometry, SlicedKeepsCornersAtTheirScaledSize) {
    UiDrawItem item;
    item.rect = {0, 0, 200, 100};
    item.imageType = ImageType::Sliced;
    item.scale = 0.5f;
    const SpriteMetrics sprite{64, 64, 20};
    std::vector<UiVertex> out;
    AppendImage(out, item, sprite, {});
    ASSERT_EQ(out.size(), 9u * 6u);
    // The bottom-left cell: 10 pixels (20 sprite pixels at half scale), the sprite's border in uv.
    glm::vec2 hi(0.0f), uvHi(0.0f);
    // Relies on the bottom-left cell being the first of the nine appended. Scale shrinks the
    // corner on screen, not its share of the sprite: uv still reaches 20 / 64.
    for (size_t i = 0; i < 6; ++i) {
        hi = glm::max(hi, out[i].position);
        uvHi = glm::max(uvHi, out[i].uv);
    }
    EXPECT_EQ(hi, glm::vec2(10, 10));
    EXPECT_NEAR(uvHi.x, 20.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(Area(out), 200 * 100, 1e-2f);
}

TEST(UiGeometry, SlicedBordersShrinkInASmallRectangle) {
    UiDrawItem item;
    item.rect = {0, 0, 16, 100};
    item.imageType = ImageType::Sliced;
    std::vector<UiVertex> out;
    // Two borders of 20 cannot fit across 16. The area check also catches cells that cross over,
    // since Area would count the overlap twice.
    AppendImage(out, item, {64, 64, 20}, {});
    for (const UiVertex& v : out)
        EXPECT_LE(v.position.x, 16.0f);
    EXPECT_NEAR(Area(out), 16 * 100, 1e-2f);
}

TEST(UiGeometry, FitAspectCentresTheSpriteShape) {
    // Height limits the first case: 100 wide, leaving 50 on either side. Width limits the second:
    // 100 / 2 = 50 tall, 75 up. A zero aspect gives the whole rectangle back.
    EXPECT_EQ(FitAspect({0, 0, 200, 100}, 1.0f), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(FitAspect({0, 0, 100, 200}, 2.0f), (Rect{0, 75, 100, 50}));
    EXPECT_EQ(FitAspect({0, 0, 100, 100}, 0.0f), (Rect{0, 0, 100, 100}));
}

struct PlacementCase {
    TextAnchor anchor;
    glm::vec2 topLeft;
};

TEST(UiGeometry, TextBlockSitsWhereItsAlignmentSays) {
    // A 60 x 20 block (one line of height 20) in a 100 x 100 rectangle at (10, 10).
    TextLayout layout;
    layout.lines.resize(1);
    layout.width = 60;
    layout.height = 20;
    // The top edge is expected, with y up: 10 + 100 = 110 for upper, 60 + 10 = 70 for middle, 10 +
    // 20 = 30 for lower. Right alignment starts at 110 - 60 = 50.
    const PlacementCase cases[] = {
        {TextAnchor::UpperLeft, {10, 110}},   {TextAnchor::UpperRight, {50, 110}},
        {TextAnchor::MiddleCenter, {30, 70}}, {TextAnchor::LowerLeft, {10, 30}},
        {TextAnchor::LowerRight, {50, 30}},
    };
    for (const PlacementCase& c : cases) {
        UiDrawItem item;
        item.rect = {10, 10, 100, 100};
        item.alignment = c.anchor;
        const TextPlacement p = PlaceText(item, layout, 20.0f);
        EXPECT_EQ(p.topLeft, c.topLeft) << static_cast<int>(c.anchor);
        EXPECT_EQ(p.visibleLines, 1u);
    }
}

TEST(UiGeometry, TruncatedTextDrawsOnlyTheLinesThatFit) {
    TextLayout layout;
    layout.lines.resize(3);
    layout.width = 50;
    layout.height = 60; // three lines of 20
    UiDrawItem item;
    item.rect = {0, 0, 100, 45};
    item.alignment = TextAnchor::MiddleCenter;
    // Truncation is already on by default here. Only two whole lines of 20 fit in 45, and the
    // spare 5 is split into 2.5 above and below.
    TextPlacement p = PlaceText(item, layout, 20.0f);
    EXPECT_EQ(p.visibleLines, 2u);
    EXPECT_FLOAT_EQ(p.height, 40.0f);
    EXPECT_FLOAT_EQ(p.topLeft.y, 45.0f - 2.5f); // the two lines centred
    // Without truncation all three lines stay, though their 60 exceeds the height of 45.
    item.truncate = false;
    p = PlaceText(item, layout, 20.0f);
    EXPECT_EQ(p.visibleLines, 3u);
}

} // namespace
} // namespace aisle
