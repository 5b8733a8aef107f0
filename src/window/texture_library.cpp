#include "window/texture_library.h"

#include "platform/strings.h"
#include "window/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace aisle {

namespace {

constexpr int kSize = 128;

// Bands across v: the belt moves along its texture's v, so a scrolled offset
// is plainly visible as the bands travelling.
PixelImage Belt() {
    PixelImage image(kSize, kSize, {0.22f, 0.22f, 0.24f, 1.0f});
    for (int y = 0; y < kSize; ++y) {
        if (y % 32 >= 8) continue;
        for (int x = 0; x < kSize; ++x)
            image.Blend(x, y, {0.55f, 0.55f, 0.58f, 1.0f}, 1.0f);
    }
    return image;
}

PixelImage Checker() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (((x / 64) + (y / 64)) % 2) image.Blend(x, y, {0.75f, 0.75f, 0.75f, 1.0f}, 1.0f);
    return image;
}

PixelImage Tiles() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (x % 64 < 3 || y % 64 < 3) image.Blend(x, y, {0.7f, 0.7f, 0.72f, 1.0f}, 1.0f);
    return image;
}

PixelImage Grid() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (x % 32 < 2 || y % 32 < 2) image.Blend(x, y, {0.55f, 0.55f, 0.55f, 1.0f}, 1.0f);
    return image;
}

PixelImage Wood() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Grain along u, wavering slowly; whole periods keep it seamless.
            const float t = static_cast<float>(y) / kSize * 6.2831853f * 6.0f +
                            std::sin(static_cast<float>(x) / kSize * 6.2831853f * 2.0f) * 1.5f;
            const float shade = 0.82f + 0.18f * std::sin(t);
            image.Blend(x, y, {shade, shade * 0.97f, shade * 0.94f, 1.0f}, 1.0f);
        }
    return image;
}

// Ceiling tiles: a light grid of T-bars over finely speckled boards.
PixelImage Ceiling() {
    PixelImage image(kSize, kSize, {0.95f, 0.95f, 0.93f, 1.0f});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (x % 64 < 2 || y % 64 < 2) {
                image.Blend(x, y, {0.78f, 0.79f, 0.8f, 1.0f}, 1.0f);
                continue;
            }
            // A fixed scatter of darker pores: the hash of the pixel, not a generator, so it stays the same.
            const unsigned h =
                (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            if (h % 23 == 0) image.Blend(x, y, {0.82f, 0.82f, 0.8f, 1.0f}, 1.0f);
        }
    return image;
}

// A lamp's diffuser: bright, with a fine prism grid and a soft frame. Pair it
// with the material property "_Emission" so it glows whatever the light.
PixelImage LightPanel() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int edge = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
            if (edge < 6)
                image.Blend(x, y, {0.82f, 0.84f, 0.86f, 1.0f}, 1.0f);
            else if (x % 8 == 0 || y % 8 == 0)
                image.Blend(x, y, {0.93f, 0.95f, 0.97f, 1.0f}, 1.0f);
        }
    return image;
}

// A terrazzo floor: cream with chips of grey and warm stone, in big tiles.
PixelImage Terrazzo() {
    PixelImage image(kSize, kSize, {0.96f, 0.94f, 0.9f, 1.0f});
    const Color chips[] = {{0.7f, 0.7f, 0.72f, 1.0f}, {0.85f, 0.72f, 0.6f, 1.0f}, {0.55f, 0.56f, 0.6f, 1.0f}};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (x % 64 < 2 || y % 64 < 2) {
                image.Blend(x, y, {0.8f, 0.78f, 0.74f, 1.0f}, 1.0f);
                continue;
            }
            const unsigned h =
                (static_cast<unsigned>(x / 3) * 2654435761u) ^ (static_cast<unsigned>(y / 3) * 40503u);
            if (h % 11 == 0) image.Blend(x, y, chips[(h / 11) % 3], 0.8f);
        }
    return image;
}

// Wall cladding: tall panels with a shadowed joint between them.
PixelImage WallPanels() {
    PixelImage image(kSize, kSize, Color::White());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int j = x % 64;
            if (j < 2)
                image.Blend(x, y, {0.72f, 0.72f, 0.72f, 1.0f}, 1.0f);
            else if (j < 4)
                image.Blend(x, y, {0.88f, 0.88f, 0.88f, 1.0f}, 1.0f);
        }
    return image;
}

// A pack's printed front: a coloured band with the name across it.
PixelImage ProductPrint(std::string_view name) {
    PixelImage image(2 * kSize, kSize, Color::White());
    const Color band = ColorForName(name);
    FillRoundedRect(image, {0, 28}, {2.0f * kSize, kSize - 28.0f}, 0.0f, band);
    DrawTextCentered(image, name, {12, 32}, {2.0f * kSize - 12, kSize - 32.0f}, 48.0f, Color::White());
    return image;
}

} // namespace

SurfaceImage GenerateSurface(std::string_view name) {
    const std::string key = ToLower(name);
    const auto has = [&](std::string_view word) { return key.find(word) != std::string::npos; };
    if (has("belt") || has("stripe")) return {Belt(), true};
    if (has("lightpanel") || has("lamp")) return {LightPanel(), true};
    if (has("ceiling")) return {Ceiling(), true};
    if (has("terrazzo")) return {Terrazzo(), true};
    if (has("wall")) return {WallPanels(), true};
    if (has("checker")) return {Checker(), true};
    if (has("tile") || has("floor")) return {Tiles(), true};
    if (has("grid")) return {Grid(), true};
    if (has("wood")) return {Wood(), true};
    return {ProductPrint(name), false};
}

PixelImage GenerateLabel(std::string_view text, float aspect) {
    constexpr int kHeight = 64;
    aspect = std::isfinite(aspect) ? std::clamp(aspect, 0.25f, 16.0f) : 1.0f;
    const int width = std::clamp(static_cast<int>(std::lround(kHeight * aspect)), 16, 1024);
    PixelImage image(width, kHeight);
    // A margin all round so the text never touches the label's edges.
    const float margin = kHeight * 0.12f;
    DrawTextCentered(image, text, {margin, margin}, {width - margin, kHeight - margin}, kHeight * 0.7f,
                     Color::White());
    return image;
}

} // namespace aisle
