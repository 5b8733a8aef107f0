// The wardrobe's icons: a piece's silhouette in its own colours on its
// rarity's background, rarity backgrounds for the cells, the score panel's
// crowns; names that do not parse still draw.
#include "window/garment_icons.h"

#include <gtest/gtest.h>

#include <string>

namespace aisle {
namespace {

// Pixels within a small distance of `c`.
int CountNear(const PixelImage& image, Color c) {
    // The distance is the sum of the three channel differences, so 0.06 allows about 15 steps of
    // 255 shared between red, green and blue. The alpha test leaves out see-through pixels,
    // whatever colour they carry.
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color p = image.At(x, y);
            if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.06f && p.a > 0.9f)
                ++count;
        }
    return count;
}

// Compares the pixel bytes alone; the sprites' sizes and borders play no part in the answer.
bool SamePicture(const SpriteImage& a, const SpriteImage& b) {
    return a.image.rgba == b.image.rgba;
}

TEST(GarmentIcons, PieceIconShowsItsMainAndTrimColours) {
    // The same colours as the d62828 and ffffff fields in the names below, divided by 255 to match
    // what At returns.
    const Color red{0xd6 / 255.0f, 0x28 / 255.0f, 0x28 / 255.0f, 1.0f};
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        const char* name;
        int mainAtLeast;
    };
    // Hats, hair and shoes fill less of the icon than tops, trousers and dresses, hence their
    // lower floor of 800 pixels.
    for (const Case& c : {Case{"garment_TopTee_mass_d62828_ffffff", 2000},
                          {"garment_PantsJeans_brand_d62828_ffffff", 2000},
                          {"garment_DressGown_unique_d62828_ffffff", 2000},
                          {"garment_HatSun_limited_d62828_ffffff", 800},
                          {"garment_HairPonytail_mass_d62828_ffffff", 800},
                          {"garment_ShoesBoots_mass_d62828_ffffff", 800}}) {
        const SpriteImage icon = GenerateWardrobeIcon(c.name);
        ASSERT_EQ(icon.image.width, 128) << c.name;
        EXPECT_GE(CountNear(icon.image, red), c.mainAtLeast) << c.name;
        EXPECT_GT(CountNear(icon.image, white), 20) << c.name;
    }
}

TEST(GarmentIcons, EachStyleAndRarityDrawsItsOwnPicture) {
    const SpriteImage tee = GenerateWardrobeIcon("garment_TopTee_mass_3f8efc_ffffff");
    // Each name departs from the tee's in a single field: style, rarity or trim colour. A field
    // the generator ignored would give identical bytes and fail here.
    for (const char* other : {"garment_TopSweater_mass_3f8efc_ffffff", "garment_TopJacket_mass_3f8efc_ffffff",
                              "garment_TopTee_unique_3f8efc_ffffff", "garment_TopTee_mass_3f8efc_000000",
                              "garment_SkirtMini_mass_3f8efc_ffffff"})
        EXPECT_FALSE(SamePicture(tee, GenerateWardrobeIcon(other))) << other;
    const SpriteImage mass = GenerateWardrobeIcon("rarity_mass");
    for (const char* other : {"rarity_brand", "rarity_limited", "rarity_unique"})
        EXPECT_FALSE(SamePicture(mass, GenerateWardrobeIcon(other))) << other;
    EXPECT_FALSE(SamePicture(GenerateWardrobeIcon("fashioncrown_0"), GenerateWardrobeIcon("fashioncrown_3")));
}

TEST(GarmentIcons, SpriteLibraryHandsWardrobeNamesOverAndLeavesOthers) {
    EXPECT_TRUE(IsWardrobeIcon("garment_TopTee_mass_ffffff_ffffff"));
    EXPECT_TRUE(IsWardrobeIcon("rarity_unique"));
    EXPECT_TRUE(IsWardrobeIcon("fashioncrown_2"));
    // The bare word is not enough: a crown needs the fashioncrown_ form to count as a wardrobe
    // icon.
    EXPECT_FALSE(IsWardrobeIcon("crown"));
    EXPECT_FALSE(IsWardrobeIcon("task_milk"));
    // Equal bytes show that GenerateSprite reaches the wardrobe drawing for such a name instead of
    // making a picture of its own.
    EXPECT_TRUE(SamePicture(GenerateSprite("rarity_brand"), GenerateWardrobeIcon("rarity_brand")));
}

// In order, the names have a main colour that is not hex, a short colour with no trim, no colours
// at all, a field too many, and empty style and colours. All keep brand as their rarity, which is
// why one background serves for the comparison.
TEST(GarmentIcons, DamagedNamesDrawTheBackgroundAlone) {
    const SpriteImage background = GenerateWardrobeIcon("rarity_brand");
    for (const char* damaged :
         {"garment_TopTee_brand_zzzzzz_ffffff", "garment_TopTee_brand_d628", "garment_TopTee_brand",
          "garment_TopTee_brand_d62828_ffffff_extra_fields", "garment__brand__"}) {
        const SpriteImage icon = GenerateWardrobeIcon(damaged);
        EXPECT_EQ(icon.image.width, 128) << damaged;
        // The name with extra fields is held only to the icon's width; whether a garment appears
        // on it is left open.
        if (std::string(damaged).find("extra") == std::string::npos) {
            EXPECT_TRUE(SamePicture(icon, background)) << damaged;
        }
    }
    // An unknown rarity or style falls back without failing.
    EXPECT_EQ(GenerateWardrobeIcon("rarity_").image.width, 128);
    EXPECT_EQ(GenerateWardrobeIcon("garment_Unknown_mass_ffffff_ffffff").image.width, 128);
    EXPECT_EQ(GenerateWardrobeIcon("fashioncrown_").image.width, 128);
    // A number past the last crown draws the same picture as 7, so 99 does not fail or come out
    // blank.
    EXPECT_TRUE(SamePicture(GenerateWardrobeIcon("fashioncrown_99"), GenerateWardrobeIcon("fashioncrown_7")));
}

} // namespace
} // namespace aisle
