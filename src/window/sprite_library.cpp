#include "window/sprite_library.h"

#include "platform/strings.h"
#include "window/garment_icons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>

namespace aisle {

namespace {

constexpr int kSize = 128;
constexpr float kS = static_cast<float>(kSize);
constexpr Color kInk = Color::White();

// Panels and buttons: corners round enough to read as soft at phone size.
SpriteImage RoundedPanel() {
    SpriteImage s{PixelImage(96, 96), 34.0f};
    FillRoundedRect(s.image, {0, 0}, {96, 96}, 30.0f, kInk);
    return s;
}

// The soft shadow a panel casts: a rounded rectangle kShadowSpread in from
// every edge, fading to nothing over that spread. Sliced, its solid middle
// covers the panel and the fade runs round it.
SpriteImage Shadow() {
    constexpr float kRadius = 26.0f;
    const float spread = kShadowSpread;
    SpriteImage s{PixelImage(kSize, kSize), spread + kRadius + 4.0f};
    const glm::vec2 half(kS / 2 - spread - kRadius);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - kS / 2) - half;
            const float outside = glm::length(glm::max(p, glm::vec2(0.0f))) - kRadius;
            const float fade = std::clamp(1.0f - outside / spread, 0.0f, 1.0f);
            s.image.Blend(x, y, Color::Black(), fade * fade);
        }
    return s;
}

// A film camera: the video a button plays, on a round red badge.
SpriteImage Video() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    FillCircle(s.image, {kS / 2, kS / 2}, kS / 2 - 2, {0.86f, 0.16f, 0.2f, 1.0f});
    FillRoundedRect(s.image, {24, 42}, {82, 86}, 9.0f, kInk);
    const std::array<glm::vec2, 3> lens{glm::vec2{80, 64}, {106, 44}, {106, 84}};
    FillPolygon(s.image, lens, kInk);
    return s;
}

// An empty tick box: a rounded square's outline.
SpriteImage OutlineBox() {
    constexpr float kRadius = 24.0f, kThickness = 14.0f;
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const glm::vec2 half(kS / 2 - 8.0f - kRadius);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 q = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - kS / 2) - half;
            const float d =
                glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - kRadius;
            // d runs from 0 at the outer edge inwards (negative); the ring is kThickness deep
            const float coverage =
                std::clamp(0.5f - d, 0.0f, 1.0f) * std::clamp(d + kThickness + 0.5f, 0.0f, 1.0f);
            s.image.Blend(x, y, kInk, coverage);
        }
    return s;
}

// Three bars: the menu.
SpriteImage Menu() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    for (float y : {34.0f, 64.0f, 94.0f})
        StrokeLine(s.image, {26, y}, {102, y}, 16.0f, kInk);
    return s;
}

SpriteImage Circle() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    FillCircle(s.image, {kS / 2, kS / 2}, kS / 2 - 1, kInk);
    return s;
}

SpriteImage Ring() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    StrokeCircle(s.image, {kS / 2, kS / 2}, kS / 2 - 10, 14.0f, kInk);
    return s;
}

SpriteImage Star() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    std::array<glm::vec2, 10> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
        const float r = (i % 2 ? 0.22f : 0.5f) * kS;
        points[i] = {kS / 2 + std::cos(angle) * r, kS * 0.53f + std::sin(angle) * r};
    }
    FillPolygon(s.image, points, kInk);
    return s;
}

SpriteImage Arrow() {
    // Points up; interface code turns it where it needs.
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const std::array<glm::vec2, 7> points{glm::vec2{64, 6}, {120, 64}, {86, 64}, {86, 122},
                                          {42, 122},        {42, 64},  {8, 64}};
    FillPolygon(s.image, points, kInk);
    return s;
}

// A hand pointing up and to the left with its index finger, the tip at the
// top-left corner, white with a dark outline so it reads over any colour.
SpriteImage Hand() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const Color outline{0.1f, 0.1f, 0.12f, 1.0f};
    const auto finger = [&](glm::vec2 a, glm::vec2 b, float width) {
        StrokeLine(s.image, a, b, width + 8.0f, outline);
        StrokeLine(s.image, a, b, width, kInk);
    };
    FillRoundedRect(s.image, {44, 52}, {122, 124}, 22.0f, outline);
    finger({14, 14}, {58, 58}, 20.0f); // the index finger
    finger({66, 58}, {72, 78}, 18.0f); // the curled fingers
    finger({86, 60}, {92, 80}, 18.0f);
    finger({104, 66}, {108, 84}, 16.0f);
    finger({50, 96}, {34, 78}, 18.0f); // the thumb
    FillRoundedRect(s.image, {48, 56}, {118, 120}, 18.0f, kInk);
    return s;
}

// The picture turned a quarter clockwise `turns` times (square pictures).
SpriteImage Turned(SpriteImage s, int turns) {
    for (int t = 0; t < turns; ++t) {
        PixelImage turned(s.image.height, s.image.width);
        for (int y = 0; y < s.image.height; ++y)
            for (int x = 0; x < s.image.width; ++x)
                turned.Blend(s.image.height - 1 - y, x, s.image.At(x, y), 1.0f);
        s.image = std::move(turned);
    }
    return s;
}

// Quarter turns from up for a pointing shape's name: "arrow_down", "triangle_right".
int TurnsOf(const std::string& key) {
    if (key.find("right") != std::string::npos) return 1;
    if (key.find("down") != std::string::npos) return 2;
    if (key.find("left") != std::string::npos) return 3;
    return 0;
}

SpriteImage Tick() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    StrokeLine(s.image, {22, 66}, {52, 96}, 18.0f, kInk);
    StrokeLine(s.image, {52, 96}, {108, 32}, 18.0f, kInk);
    return s;
}

SpriteImage Cross() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    StrokeLine(s.image, {26, 26}, {102, 102}, 18.0f, kInk);
    StrokeLine(s.image, {102, 26}, {26, 102}, 18.0f, kInk);
    return s;
}

SpriteImage Heart() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    FillCircle(s.image, {42, 46}, 30, kInk);
    FillCircle(s.image, {86, 46}, 30, kInk);
    const std::array<glm::vec2, 4> point{glm::vec2{15, 58}, {113, 58}, {64, 114}, {64, 114}};
    FillPolygon(s.image, point, kInk);
    return s;
}

SpriteImage Coin() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    FillCircle(s.image, {kS / 2, kS / 2}, kS / 2 - 2, {1.0f, 0.78f, 0.15f, 1.0f});
    StrokeCircle(s.image, {kS / 2, kS / 2}, kS / 2 - 16, 6.0f, {0.85f, 0.58f, 0.05f, 1.0f});
    DrawTextCentered(s.image, "$", {36, 30}, {92, 98}, 70.0f, {0.85f, 0.58f, 0.05f, 1.0f});
    return s;
}

// A wrapped present, tone on tone so the image's colour tints it: a shaded
// box under a lighter lid, a ribbon down the middle and a bow on top.
SpriteImage GiftBox() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const Color body{0.72f, 0.72f, 0.72f, 1.0f}, lid{0.88f, 0.88f, 0.88f, 1.0f}, ribbon = Color::White();
    FillRoundedRect(s.image, {18, 58}, {110, 120}, 8.0f, body);
    FillRoundedRect(s.image, {10, 42}, {118, 64}, 6.0f, lid);
    FillRoundedRect(s.image, {56, 42}, {72, 120}, 2.0f, ribbon);
    for (float side : {-1.0f, 1.0f})
        FillCircle(s.image, {64 + side * 17, 30}, 13, ribbon);
    FillCircle(s.image, {64, 36}, 9, lid);
    return s;
}

// A padlock for what is not won yet: a white shackle over a white body
// with a grey keyhole, so the image's colour tints the lock and the hole
// stays a shade darker.
SpriteImage Padlock() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const Color hole{0.55f, 0.55f, 0.6f, 1.0f};
    StrokeCircle(s.image, {64, 50}, 27, 13.0f, kInk);
    FillRoundedRect(s.image, {24, 54}, {104, 120}, 12.0f, kInk);
    FillCircle(s.image, {64, 80}, 10, hole);
    FillRoundedRect(s.image, {59, 82}, {69, 104}, 3.0f, hole);
    return s;
}

SpriteImage Crown() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const std::array<glm::vec2, 7> points{glm::vec2{10, 104}, {10, 36},  {38, 66},  {64, 22},
                                          {90, 66},           {118, 36}, {118, 104}};
    FillPolygon(s.image, points, kInk);
    return s;
}

SpriteImage Triangle() {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    const std::array<glm::vec2, 3> points{glm::vec2{64, 8}, {122, 118}, {6, 118}};
    FillPolygon(s.image, points, kInk);
    return s;
}

SpriteImage Gradient() {
    // White at the top fading to clear at the bottom: shades and glows.
    SpriteImage s{PixelImage(4, kSize), 0.0f};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < 4; ++x)
            s.image.Blend(x, y, kInk, 1.0f - static_cast<float>(y) / (kS - 1));
    return s;
}

// The first letters of the name's last word ("face_mom" reads "Mo") on a
// badge of the name's own colour.
SpriteImage Badge(std::string_view name) {
    SpriteImage s{PixelImage(kSize, kSize), 0.0f};
    FillRoundedRect(s.image, {4, 4}, {kS - 4, kS - 4}, 26.0f, ColorForName(name));
    std::string_view word = name;
    if (const size_t cut = name.find_last_of("_- ./"); cut != std::string_view::npos && cut + 1 < name.size())
        word = name.substr(cut + 1);
    std::string letters;
    for (char ch : word) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) continue;
        letters +=
            letters.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ToLower(ch);
        if (letters.size() == 2) break;
    }
    if (!letters.empty()) DrawTextCentered(s.image, letters, {18, 18}, {kS - 18, kS - 18}, 80.0f, kInk);
    return s;
}

} // namespace

Color ColorForName(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name)
        h = (h ^ ch) * 16777619u;
    return Color::HSVToRGB(static_cast<float>(h % 360u) / 360.0f, 0.55f, 0.85f);
}

SpriteImage GenerateSprite(std::string_view name) {
    if (IsWardrobeIcon(name)) return GenerateWardrobeIcon(name);
    const std::string key = ToLower(name);
    struct Entry {
        std::string_view word;
        SpriteImage (*make)();
    };
    // Longer words first where one contains another ("ring" in "string" is rare enough).
    if (key.find("hand") != std::string::npos) return Hand();
    if (key == kShadowSprite) return Shadow();
    if (key.find("video") != std::string::npos) return Video();
    if (key.find("menu") != std::string::npos) return Menu();
    if (key.find("outline") != std::string::npos) return OutlineBox();
    if (key.find("gift") != std::string::npos) return GiftBox();
    if (key.find("padlock") != std::string::npos) return Padlock();
    // Arrows and triangles point up unless the name says otherwise.
    if (key.find("arrow") != std::string::npos) return Turned(Arrow(), TurnsOf(key));
    if (key.find("triangle") != std::string::npos) return Turned(Triangle(), TurnsOf(key));
    static constexpr std::array<Entry, 16> kShapes{{{"circle", Circle},
                                                    {"round", RoundedPanel},
                                                    {"panel", RoundedPanel},
                                                    {"button", RoundedPanel},
                                                    {"frame", RoundedPanel},
                                                    {"ring", Ring},
                                                    {"star", Star},
                                                    {"arrow", Arrow},
                                                    {"tick", Tick},
                                                    {"check", Tick},
                                                    {"cross", Cross},
                                                    {"close", Cross},
                                                    {"heart", Heart},
                                                    {"coin", Coin},
                                                    {"crown", Crown},
                                                    {"triangle", Triangle}}};
    for (const Entry& e : kShapes)
        if (key.find(e.word) != std::string::npos) return e.make();
    if (key.find("gradient") != std::string::npos || key.find("shade") != std::string::npos)
        return Gradient();
    return Badge(name);
}

} // namespace aisle
