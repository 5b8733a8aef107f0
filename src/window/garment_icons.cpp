// The wardrobe's icons, drawn from the catalogue's own data: a piece's icon
// name "garment_<style>_<rarity>_<main>_<trim>" (colours as six hex digits)
// becomes its garment's silhouette in those colours on the rarity's
// background, "rarity_<rarity>" is that background alone, for the cells, and
// "fashioncrown_<step>" the score panel's crown of that 100-point step.
#include "window/garment_icons.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace aisle {

namespace {

// Both sides of an icon. The garment coordinates below are plain pixel positions on a 128-pixel
// square with y growing downwards, so changing this alone would move the background's edges but
// not the drawings.
constexpr int kSize = 128;
constexpr Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr Color kOutline{0.12f, 0.1f, 0.14f, 0.55f};
constexpr std::string_view kGarmentPrefix = "garment_";
constexpr std::string_view kRarityPrefix = "rarity_";
constexpr std::string_view kCrownPrefix = "fashioncrown_";

// The score panel's crowns, one per 100 points: bronze, silver, gold, then
// jewel colours, each step with one more gem.
constexpr std::array<Color, 8> kCrownMetals{{{0.8f, 0.5f, 0.25f, 1},
                                             {0.75f, 0.78f, 0.82f, 1},
                                             {1.0f, 0.78f, 0.15f, 1},
                                             {0.95f, 0.45f, 0.6f, 1},
                                             {0.2f, 0.75f, 0.45f, 1},
                                             {0.3f, 0.5f, 0.95f, 1},
                                             {0.65f, 0.35f, 0.9f, 1},
                                             {0.55f, 0.9f, 0.98f, 1}}};

// The name must equal the rarity field of an icon name exactly, in lower case.
struct RarityLook {
    std::string_view name;
    Color outer, inner;
};
// Grey-blue, green, violet and gold, lighter towards the middle.
constexpr std::array<RarityLook, 4> kRarities{{{"mass", {0.5f, 0.6f, 0.7f, 1}, {0.78f, 0.85f, 0.92f, 1}},
                                               {"brand", {0.25f, 0.62f, 0.38f, 1}, {0.62f, 0.88f, 0.68f, 1}},
                                               {"limited", {0.5f, 0.3f, 0.75f, 1}, {0.8f, 0.66f, 0.95f, 1}},
                                               {"unique", {0.85f, 0.6f, 0.1f, 1}, {1.0f, 0.88f, 0.5f, 1}}}};

// Returns null for an unknown name; the callers then use the first entry, "mass".
const RarityLook* FindRarity(std::string_view name) {
    for (const RarityLook& r : kRarities)
        if (r.name == name) return &r;
    return nullptr;
}

// The insets of 2 and 10 leave an 8-pixel frame of the outer colour around the inner panel.
void Background(PixelImage& image, const RarityLook& rarity) {
    FillRoundedRect(image, {2, 2}, {kSize - 2, kSize - 2}, 22.0f, rarity.outer);
    FillRoundedRect(image, {10, 10}, {kSize - 10, kSize - 10}, 16.0f, rarity.inner);
}

bool ParseHex(std::string_view hex, Color& out) {
    unsigned value = 0;
    // The length test is needed because from_chars would also accept a shorter or longer number.
    if (hex.size() != 6) return false;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops without an error at the first character that is not a hex digit, so "12g456"
    // is caught only by the end test. On failure out is left untouched.
    if (error != std::errc() || end != hex.data() + hex.size()) return false;
    // "ff8000" gives red 1, green 128 / 255, about 0.5, and blue 0.
    out = {static_cast<float>((value >> 16) & 0xff) / 255.0f,
           static_cast<float>((value >> 8) & 0xff) / 255.0f, static_cast<float>(value & 0xff) / 255.0f, 1.0f};
    return true;
}

// A filled outline: the shape a little larger in the outline colour first.
void Shape(PixelImage& image, std::span<const glm::vec2> points, Color c) {
    // Each point moves 5% away from the mean of the corners, so one 40 pixels out moves 2 pixels:
    // the border is wider on long shapes and at far corners. The list must not be empty, since the
    // mean divides by its length.
    std::vector<glm::vec2> grown(points.begin(), points.end());
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : points)
        centre += p;
    centre /= static_cast<float>(points.size());
    for (glm::vec2& p : grown)
        p = centre + (p - centre) * 1.05f;
    FillPolygon(image, grown, kOutline);
    FillPolygon(image, points, c);
}

void Head(PixelImage& image) {
    FillCircle(image, {64, 66}, 26, kOutline);
    FillCircle(image, {64, 66}, 24, kSkin);
    FillCircle(image, {55, 68}, 3, {0.15f, 0.1f, 0.1f, 1});
    FillCircle(image, {73, 68}, 3, {0.15f, 0.1f, 0.1f, 1});
}

// The loose hair is drawn before the head so that the head covers its middle. The style tests
// after the crown only add details, so an unknown Hair style still gets the plain crown.
void Hair(PixelImage& image, std::string_view style, Color main, Color trim) {
    if (style == "HairLong" || style == "HairBob") {
        const float end = style == "HairLong" ? 112.0f : 92.0f;
        const std::array<glm::vec2, 6> fall{glm::vec2{34, 60}, {40, 34}, {64, 26},
                                            {88, 34},          {94, 60}, {96, end}};
        // The six points of fall run from the left side over the top to the lower right. The last
        // two come back along the bottom, the middle one 6 pixels higher, which gives the ends a
        // shallow notch.
        std::array<glm::vec2, 8> back{};
        std::copy(fall.begin(), fall.end(), back.begin());
        back[6] = {64, end - 6};
        back[7] = {32, end};
        Shape(image, back, main);
    }
    Head(image);
    FillCircle(image, {64, 52}, 27, main); // the crown over the forehead
    FillRoundedRect(image, {37, 56}, {91, 60}, 2, main);
    if (style == "HairBun") FillCircle(image, {64, 24}, 14, main);
    if (style == "HairPonytail") {
        FillCircle(image, {92, 44}, 10, main);
        StrokeLine(image, {96, 48}, {104, 84}, 12, main);
        FillCircle(image, {93, 44}, 5, trim);
    }
    // Seven circles 9.3 pixels apart, from x 36 to about 92, with every second one 6 pixels lower.
    // With a radius of 11 they overlap into one wavy row.
    if (style == "HairCurls")
        for (int i = 0; i < 7; ++i)
            FillCircle(image, {36.0f + 9.3f * static_cast<float>(i), 40.0f + (i % 2) * 6.0f}, 11, main);
    if (style == "HairCrop") FillCircle(image, {70, 34}, 12, main);
}

// The head goes first and the hat over it, with the trim after the part it decorates. A style that
// matches none of the names takes the last branch.
void Hat(PixelImage& image, std::string_view style, Color main, Color trim) {
    Head(image);
    if (style == "HatCap") {
        FillCircle(image, {64, 56}, 28, main);
        FillRoundedRect(image, {36, 54}, {100, 64}, 4, main);
        FillRoundedRect(image, {60, 58}, {112, 66}, 4, trim);
    } else if (style == "HatBeanie") {
        FillCircle(image, {64, 56}, 28, main);
        FillRoundedRect(image, {34, 52}, {94, 66}, 5, trim);
        FillCircle(image, {64, 26}, 9, trim);
    } else if (style == "HatSun") {
        FillRoundedRect(image, {10, 52}, {118, 62}, 5, main);
        FillCircle(image, {64, 52}, 24, main);
        FillRoundedRect(image, {40, 46}, {88, 54}, 2, trim);
    } else { // the fedora
        FillRoundedRect(image, {20, 54}, {108, 62}, 4, main);
        FillRoundedRect(image, {40, 22}, {88, 58}, 8, main);
        FillRoundedRect(image, {40, 44}, {88, 52}, 2, trim);
    }
}

// A top's body with sleeves to `sleeve` (0 none, 1 short, 2 long).
void TopShape(PixelImage& image, Color main, int sleeve, float hem = 108.0f) {
    // The height of the sleeve's lower end; it has no effect when sleeve is 0.
    const float cuff = sleeve == 2 ? 96.0f : 58.0f;
    // Sleeves come before the body so that the body covers their shoulder ends and outlines.
    if (sleeve > 0) {
        const std::array<glm::vec2, 4> left{glm::vec2{40, 26}, {24, 30}, {12, cuff}, {30, cuff + 4}};
        const std::array<glm::vec2, 4> right{glm::vec2{88, 26}, {104, 30}, {116, cuff}, {98, cuff + 4}};
        Shape(image, left, main);
        Shape(image, right, main);
    }
    // The neckline is the dip to (64,30) between the two collar points at y 20.
    const std::array<glm::vec2, 8> body{glm::vec2{36, 24}, {52, 20},  {64, 30},  {76, 20},
                                        {92, 24},          {94, hem}, {34, hem}, {34, 40}};
    Shape(image, body, main);
}

void Top(PixelImage& image, std::string_view style, Color main, Color trim) {
    const bool longSleeves = style == "TopSweater" || style == "TopHoodie" || style == "TopShirt" ||
                             style == "TopJacket" || style == "TopBlazer" || style == "TopPuffer";
    // A style that is in neither list, known or not, gets short sleeves.
    const int sleeve = style == "TopTank" || style == "TopVest" ? 0 : (longSleeves ? 2 : 1);
    TopShape(image, main, sleeve);
    if (style == "TopJacket" || style == "TopBlazer" || style == "TopVest") {
        // Open at the front over a white tee.
        const std::array<glm::vec2, 4> opening{glm::vec2{56, 26}, {72, 26}, {70, 108}, {58, 108}};
        // Filled without Shape, so no dark outline splits the opening from the garment around it.
        FillPolygon(image, opening, {0.97f, 0.97f, 0.95f, 1});
        StrokeLine(image, {56, 28}, {52, 66}, 5, trim);
        StrokeLine(image, {72, 28}, {76, 66}, 5, trim);
    } else if (style == "TopShirt") {
        // Four buttons down the middle, at y 44, 60, 76 and 92.
        for (int i = 0; i < 4; ++i)
            FillCircle(image, {64, 44.0f + 16.0f * static_cast<float>(i)}, 3, trim);
        StrokeLine(image, {52, 22}, {62, 34}, 5, trim);
        StrokeLine(image, {76, 22}, {66, 34}, 5, trim);
    } else if (style == "TopHoodie") {
        FillRoundedRect(image, {48, 76}, {80, 96}, 6, trim);
        StrokeLine(image, {58, 30}, {58, 52}, 3, trim);
        StrokeLine(image, {70, 30}, {70, 52}, 3, trim);
    } else if (style == "TopPuffer") {
        // Seams at y 41, 58, 75 and 92; starting at 1 skips the one that would fall on the
        // shoulder line at 24.
        for (int i = 1; i < 5; ++i)
            StrokeLine(image, {36, 24.0f + 17.0f * static_cast<float>(i)},
                       {92, 24.0f + 17.0f * static_cast<float>(i)}, 2.5f, trim);
        StrokeLine(image, {64, 30}, {64, 106}, 3, trim);
    } else {
        // The plain tops get a neck line and a hem band. The band ends at y 108, the default hem
        // of TopShape, so the two must change together.
        StrokeLine(image, {54, 22}, {74, 22}, 4, trim);
        FillRoundedRect(image, {34, 100}, {94, 108}, 3, trim);
    }
}

void Legs(PixelImage& image, std::string_view style, Color main, Color trim) {
    if (style == "SkirtMini" || style == "SkirtMidi") {
        const float hem = style == "SkirtMini" ? 76.0f : 110.0f;
        // The waist and the hem's width are the same for both lengths; only the hem's height
        // changes, so the longer skirt flares less steeply.
        const std::array<glm::vec2, 4> skirt{glm::vec2{44, 24}, {84, 24}, {104, hem}, {24, hem}};
        Shape(image, skirt, main);
        FillRoundedRect(image, {44, 22}, {84, 30}, 3, trim);
        return;
    }
    // Any style but the shorts gets full-length legs.
    const float hem = style == "PantsShorts" ? 66.0f : 114.0f;
    // The point (64,50) is where the legs part; the two inner hem points at x 70 and 58 leave a
    // gap that widens towards the bottom.
    const std::array<glm::vec2, 7> pants{glm::vec2{38, 20}, {90, 20},  {96, hem}, {70, hem},
                                         {64, 50},          {58, hem}, {32, hem}};
    Shape(image, pants, main);
    FillRoundedRect(image, {38, 18}, {90, 26}, 3, trim);
    // The pockets mirror each other about x 64 and stick out past the outer seams.
    if (style == "PantsCargo") {
        FillRoundedRect(image, {30, 62}, {44, 80}, 3, trim);
        FillRoundedRect(image, {84, 62}, {98, 80}, 3, trim);
    }
}

void TwoSlot(PixelImage& image, std::string_view style, Color main, Color trim) {
    if (style == "Overalls") {
        // The main colour is passed as the trim as well, so the waistband does not show as a
        // stripe where the bib joins the trousers.
        Legs(image, "PantsJeans", main, main);
        FillRoundedRect(image, {46, 8}, {82, 40}, 4, main);
        FillCircle(image, {52, 14}, 3, trim);
        FillCircle(image, {76, 14}, 3, trim);
        return;
    }
    const float hem = style == "DressGown" ? 120.0f : 96.0f;
    const std::array<glm::vec2, 8> dress{glm::vec2{46, 12}, {52, 12}, {64, 22},   {76, 12},
                                         {82, 12},          {84, 50}, {108, hem}, {20, hem}};
    // The ninth point is the left waist, opposite (84,50). Without it the left side would run
    // straight from the hem to the shoulder.
    std::array<glm::vec2, 9> outline{};
    std::copy(dress.begin(), dress.end(), outline.begin());
    outline[8] = {44, 50};
    Shape(image, outline, main);
    // Centred on y 50, so the belt covers both waist corners.
    FillRoundedRect(image, {44, 46}, {84, 54}, 3, trim);
}

void Shoes(PixelImage& image, std::string_view style, Color main, Color trim) {
    // The top of the boot's shaft; 64 stands for a shoe without one, which the test in the loop
    // relies on.
    const float top = style == "ShoesTallBoots" ? 14.0f : (style == "ShoesBoots" ? 44.0f : 64.0f);
    // The pair is the same drawing twice, centred on x 42 and 86, not mirrored: each reaches
    // further left than right, so both point left.
    for (float dx : {-22.0f, 22.0f}) {
        const float x = 64.0f + dx;
        if (style == "ShoesSandals") {
            FillRoundedRect(image, {x - 30, 92}, {x + 12, 100}, 4, trim);
            StrokeLine(image, {x - 24, 86}, {x + 4, 86}, 5, main);
            StrokeLine(image, {x - 6, 86}, {x + 8, 74}, 5, main);
            // Sandals are only a sole and two straps, so the closed shoe below is skipped.
            continue;
        }
        if (top < 64.0f) FillRoundedRect(image, {x - 6, top}, {x + 14, 90}, 5, main); // the shaft
        FillRoundedRect(image, {x - 30, 72}, {x + 14, 98}, 12, main);
        // A narrow post near the right end, where the back of the shoe is, takes the place of the
        // full sole.
        if (style == "ShoesHeels") {
            FillRoundedRect(image, {x + 6, 92}, {x + 12, 112}, 2, trim);
        } else {
            FillRoundedRect(image, {x - 32, 94}, {x + 16, 102}, 4, trim); // the sole
        }
        if (style == "ShoesSneakers") StrokeLine(image, {x - 12, 78}, {x + 4, 78}, 3, trim);
    }
}

SpriteImage FashionCrown(std::string_view step) {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    int index = 0;
    // from_chars leaves index at 0 when the text does not start with a number, so a damaged step
    // gives the first crown. The clamp then brings 12 down to 7 and a negative step up to 0.
    std::from_chars(step.data(), step.data() + step.size(), index);
    index = std::clamp(index, 0, static_cast<int>(kCrownMetals.size()) - 1);
    const Color metal = kCrownMetals[static_cast<size_t>(index)];
    const std::array<glm::vec2, 7> points{glm::vec2{10, 106}, {10, 38},  {38, 68},  {64, 22},
                                          {90, 68},           {118, 38}, {118, 106}};
    Shape(s.image, points, metal);
    // The base band is the crown's own metal, a quarter of the way to black, so it suits every
    // step.
    FillRoundedRect(s.image, {10, 92}, {118, 106}, 3, Color::Lerp(metal, Color::Black(), 0.25f));
    for (int gem = 0; gem <= index; ++gem) {
        // The row is centred on x 64 with 13 pixels between gems: index 2 puts three at 51, 64 and
        // 77. The longest row, eight gems, runs from 18.5 to 109.5 and still fits inside the
        // crown.
        const float x = 64.0f + (static_cast<float>(gem) - static_cast<float>(index) * 0.5f) * 13.0f;
        FillCircle(s.image, {x, 80}, 5, {1, 1, 1, 0.9f});
    }
    return s;
}

} // namespace

// Looks at the prefix only, so a damaged name with a known prefix is still claimed here and drawn
// as far as it can be read.
bool IsWardrobeIcon(std::string_view name) {
    return name.starts_with(kGarmentPrefix) || name.starts_with(kRarityPrefix) ||
           name.starts_with(kCrownPrefix);
}

// Expects a name that IsWardrobeIcon accepts: whatever is not a crown or a rarity is cut as a
// garment name, and substr throws if the name is shorter than that prefix.
SpriteImage GenerateWardrobeIcon(std::string_view name) {
    if (name.starts_with(kCrownPrefix)) return FashionCrown(name.substr(kCrownPrefix.size()));
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    if (name.starts_with(kRarityPrefix)) {
        const RarityLook* rarity = FindRarity(name.substr(kRarityPrefix.size()));
        Background(s.image, rarity ? *rarity : kRarities[0]);
        return s;
    }
    // garment_<style>_<rarity>_<main>_<trim>; a damaged name still draws a plain background.
    std::array<std::string_view, 4> fields{};
    std::string_view rest = name.substr(kGarmentPrefix.size());
    // Missing fields stay empty and text after the fourth is ignored. "garment_TopTank_brand"
    // gives "TopTank", "brand" and two empty colours, which ParseHex refuses, so only the green
    // background is drawn.
    for (std::string_view& field : fields) {
        const size_t cut = rest.find('_');
        field = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    const RarityLook* rarity = FindRarity(fields[1]);
    Background(s.image, rarity ? *rarity : kRarities[0]);
    Color main, trim;
    if (!ParseHex(fields[2], main) || !ParseHex(fields[3], trim)) return s;
    const std::string_view style = fields[0];
    // No name can match two of these prefixes, so the order of the tests is free. Overalls are
    // named in full because they lack the Dress prefix. An unknown style leaves the background
    // alone.
    if (style.starts_with("Hair"))
        Hair(s.image, style, main, trim);
    else if (style.starts_with("Hat"))
        Hat(s.image, style, main, trim);
    else if (style.starts_with("Top"))
        Top(s.image, style, main, trim);
    else if (style.starts_with("Dress") || style == "Overalls")
        TwoSlot(s.image, style, main, trim);
    else if (style.starts_with("Pants") || style.starts_with("Skirt"))
        Legs(s.image, style, main, trim);
    else if (style.starts_with("Shoes"))
        Shoes(s.image, style, main, trim);
    return s;
}

} // namespace aisle
