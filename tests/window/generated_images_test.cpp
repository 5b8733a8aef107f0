// Sprites and textures drawn by code: the right kind for a name, the same
// every run, and seamless where they tile.
#include "window/sprite_library.h"
#include "window/texture_library.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

// Alpha is every fourth byte, starting at index 3. A pixel counts once its alpha passes 128, so
// softened edge pixels fall in or out about evenly and the count stays close to the true area.
int OpaquePixels(const PixelImage& image) {
    int n = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        n += image.rgba[i] > 128;
    return n;
}

TEST(GeneratedImages, ShapeNamesGiveTheirShapes) {
    const SpriteImage circle = GenerateSprite("icon_circle");
    // A circle covers pi/4 of its square.
    const float share =
        static_cast<float>(OpaquePixels(circle.image)) / (circle.image.width * circle.image.height);
    // The share must lie between about 0.755 and 0.815, so the circle may be inset by only about
    // 1% of the width on each side.
    EXPECT_NEAR(share, 3.14159f / 4.0f, 0.03f);
    EXPECT_EQ(circle.image.At(0, 0).a, 0.0f);

    const SpriteImage panel = GenerateSprite("PanelBackground");
    EXPECT_GT(panel.border, 0.0f);
    EXPECT_EQ(panel.image.At(panel.image.width / 2, panel.image.height / 2), Color::White());
}

TEST(GeneratedImages, AGiftBoxIsABoxWithARibbonThatItsColourTints) {
    const SpriteImage gift = GenerateSprite("gift_box");
    const PixelImage& image = gift.image;
    const int w = image.width, h = image.height;
    EXPECT_EQ(image.At(2, 2).a, 0.0f) << "clear around the box";
    // Rows count down from the top. Both samples share one row, three quarters down, so only the
    // ribbon can make them differ.
    const Color body = image.At(w / 4, h * 3 / 4), ribbon = image.At(w / 2, h * 3 / 4);
    EXPECT_EQ(body.a, 1.0f);
    EXPECT_EQ(ribbon, Color::White()) << "the ribbon takes the tint at full strength";
    EXPECT_LT(body.r, 0.8f) << "the box is a shade darker than its ribbon";
    EXPECT_NEAR(body.r, body.b, 1e-6f) << "grey, so the image's colour decides its hue";
    // The 17 is in pixels, not a share of the width: at another sprite size this sample lands
    // elsewhere on the bow.
    EXPECT_GT(image.At(w / 2 - 17, h / 4).a, 0.5f) << "a bow on top";
}

TEST(GeneratedImages, APadlockHasAShackleOverABodyWithADarkerKeyhole) {
    const PixelImage& image = GenerateSprite("padlock").image;
    const int w = image.width, h = image.height;
    EXPECT_EQ(image.At(2, 2).a, 0.0f) << "clear around the lock";
    // Heights are given in 128ths of the image. The multiplication has to come first, as 40 / 128
    // alone is 0 in integers; with h = 64 this reads row 20.
    EXPECT_EQ(image.At(w / 2, h * 40 / 128).a, 0.0f) << "open inside the shackle";
    EXPECT_GT(image.At(w / 2, h * 23 / 128).a, 0.5f) << "the shackle's arch";
    EXPECT_EQ(image.At(w / 4, h * 3 / 4), Color::White()) << "the body takes the tint at full strength";
    const Color hole = image.At(w / 2, h * 80 / 128);
    EXPECT_EQ(hole.a, 1.0f);
    EXPECT_LT(hole.r, 0.7f) << "the keyhole is darker than the body";
}

TEST(GeneratedImages, OtherNamesBecomeBadgesOfTheirOwnColour) {
    const SpriteImage milk = GenerateSprite("Milk");
    const SpriteImage milkAgain = GenerateSprite("Milk");
    const SpriteImage bread = GenerateSprite("Bread");
    EXPECT_EQ(milk.image.rgba, milkAgain.image.rgba);
    EXPECT_NE(ColorForName("Milk"), ColorForName("Bread"));
    // The badge's colour fills it, with the initials printed over it in white.
    const Color edge = milk.image.At(10, milk.image.height / 2);
    // Channels are stored as bytes, in steps of about 0.004, so the colour read back can't match
    // exactly.
    EXPECT_NEAR(edge.r, ColorForName("Milk").r, 0.01f);
    EXPECT_NE(milk.image.rgba, bread.image.rgba);
}

TEST(GeneratedImages, BadgeLettersComeFromTheNamesLastWord) {
    // "face_mom" and "icon_mom" print the same letters, differently coloured.
    const SpriteImage a = GenerateSprite("face_mom"), b = GenerateSprite("icon_mom");
    const Color ca = ColorForName("face_mom"), cb = ColorForName("icon_mom");
    // With equal colours the comparison below would say nothing about letters staying the same on
    // different badges, so the test stops here.
    ASSERT_NE(ca, cb);
    int same = 0, inked = 0;
    for (int y = 0; y < a.image.height; ++y)
        for (int x = 0; x < a.image.width; ++x) {
            // Only pure white counts as ink: a softened letter edge blends with the badge's colour
            // and so differs between the two images.
            const bool inkA = a.image.At(x, y) == Color::White(), inkB = b.image.At(x, y) == Color::White();
            inked += inkA;
            same += inkA && inkB;
        }
    EXPECT_GT(inked, 100);
    // Equality means each white pixel of the first badge is white in the second too. The count
    // above keeps two blank badges from passing as 0 == 0.
    EXPECT_EQ(same, inked);
}

TEST(GeneratedImages, SurfacesTileSeamlessly) {
    for (const char* name : {"Belt", "Checker", "FloorTiles", "Grid", "Wood", "Ceiling", "LightPanel",
                             "Terrazzo", "WallPanels"}) {
        const SurfaceImage surface = GenerateSurface(name);
        EXPECT_TRUE(surface.repeat) << name;
        const PixelImage& image = surface.image;
        // Across the wrap, neighbours differ no more than neighbours inside do.
        float wrapJump = 0.0f, insideJump = 0.0f;
        for (int x = 0; x < image.width; ++x) {
            // The sum of the red, green and blue differences, from 0 to 3; alpha is left out.
            const auto jump = [&](int y0, int y1) {
                const Color a = image.At(x, y0), b = image.At(x, y1);
                return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            };
            // The bottom row meets row 0 when the image repeats vertically.
            wrapJump = std::max(wrapJump, jump(image.height - 1, 0));
            for (int y = 0; y + 1 < image.height; ++y)
                insideJump = std::max(insideJump, jump(y, y + 1));
        }
        // The limit is the pattern's own hardest edge: if that is 0.6, a wrap jump of 0.6 passes
        // and 0.7 fails.
        EXPECT_LE(wrapJump, insideJump + 1e-6f) << name;
    }
}

TEST(GeneratedImages, UnknownTextureIsAProductPrintWithItsName) {
    const SurfaceImage print = GenerateSurface("Cornflakes");
    EXPECT_FALSE(print.repeat);
    EXPECT_GT(print.image.width, print.image.height);
    // White lettering across the coloured band.
    int white = 0;
    // One row through the middle is enough, provided the lettering crosses it.
    const int y = print.image.height / 2;
    for (int x = 0; x < print.image.width; ++x)
        white += print.image.At(x, y) == Color::White();
    EXPECT_GT(white, 5);
}

TEST(GeneratedImages, LabelHasTheAreaShapeAndKeepsItsMargins) {
    const PixelImage label = GenerateLabel("1.49$", 3.0f);
    EXPECT_EQ(label.height, 64);
    // The width is the height times the requested aspect: 64 * 3 = 192.
    EXPECT_EQ(label.width, 192);
    int inked = 0;
    for (int y = 0; y < label.height; ++y)
        for (int x = 0; x < label.width; ++x) {
            // Even the faintest pixel counts as ink here, so soft letter edges must keep to rows 6
            // to 57 as well.
            if (label.At(x, y).a == 0.0f) continue;
            ++inked;
            EXPECT_GE(y, 6);
            EXPECT_LT(y, label.height - 6);
        }
    // A blank label would pass the margin checks without testing any pixel.
    EXPECT_GT(inked, 200);
    // Absurd shapes are held to something drawable.
    EXPECT_LE(GenerateLabel("x", 1e9f).width, 1024);
    // Comparisons with NaN are false, so a plain minimum and maximum check can let it through to
    // the conversion to an integer width.
    EXPECT_GE(GenerateLabel("x", std::numeric_limits<float>::quiet_NaN()).width, 16);
}

} // namespace
} // namespace aisle
