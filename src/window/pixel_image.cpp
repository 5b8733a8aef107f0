/*
 * Paints antialiased shapes and text into an RGBA byte buffer on the CPU. The circle, line and
 * rounded rectangle functions each supply a signed distance, which is turned into a pixel's
 * coverage; polygons count samples and text takes its coverage from glyph bitmaps. All of them end
 * in Blend, which drops pixels outside the image, so shapes may hang over its edges. Later calls
 * paint over earlier ones, so the order of calls is the stacking order.
 */
#include "window/pixel_image.h"

#include "platform/font.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace aisle {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Coverage of a pixel whose centre lies `distance` outside a shape's edge.
float Coverage(float distance) {
    // A ramp one pixel wide centred on the edge: a distance of -0.5 or less is full cover, 0 is
    // half, and 0.5 or more is none.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Tests every pixel of the image at its centre, so the cost follows the image's size, not the
// shape's. `distance` must be in pixels and negative inside.
template <class Distance> void FillByDistance(PixelImage& image, Color c, Distance&& distance) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float cover =
                Coverage(distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
            if (cover > 0.0f) image.Blend(x, y, c, cover);
        }
}
} // namespace

// Sizes below 1 become 1. The buffer is sized from the clamped members, which relies on width and
// height being declared before rgba.
PixelImage::PixelImage(int w, int h, Color fill)
    : width(std::max(w, 1)), height(std::max(h, 1)),
      rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Fill(fill);
}

Color PixelImage::At(int x, int y) const {
    // No bounds check here: the caller must pass a pixel inside the image, as Blend does.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void PixelImage::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const Color d = At(x, y);
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Source-over with straight alpha, so the colour is divided by the resulting alpha. Opaque
    // white at half coverage on a clear pixel stays white with alpha 0.5, rather than turning
    // grey.
    const float outA = a + d.a * (1.0f - a);
    const auto mix = [&](float s, float t) {
        return outA > 0.0f ? (s * a + t * d.a * (1.0f - a)) / outA : 0.0f;
    };
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    rgba[i] = ToByte(mix(c.r, d.r));
    rgba[i + 1] = ToByte(mix(c.g, d.g));
    rgba[i + 2] = ToByte(mix(c.b, d.b));
    rgba[i + 3] = ToByte(outA);
}

void PixelImage::Fill(Color c) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = ToByte(c.r);
        rgba[i + 1] = ToByte(c.g);
        rgba[i + 2] = ToByte(c.b);
        rgba[i + 3] = ToByte(c.a);
    }
}

void FillRoundedRect(PixelImage& image, glm::vec2 min, glm::vec2 max, float radius, Color c) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // A radius over half the shorter side is cut to it, which gives a pill or a circle.
    radius = std::min({radius, half.x, half.y});
    FillByDistance(image, c, [&](glm::vec2 p) {
        // Folds the point into one quadrant and measures from the box shrunk by the radius.
        // Outside that box the length term counts, inside it the min term: the centre of a 10 by
        // 10 box with radius 2 gives -3 - 2 = -5.
        const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

void FillCircle(PixelImage& image, glm::vec2 center, float radius, Color c) {
    FillByDistance(image, c, [&](glm::vec2 p) { return glm::length(p - center) - radius; });
}

void StrokeCircle(PixelImage& image, glm::vec2 center, float radius, float thickness, Color c) {
    FillByDistance(
        image, c, [&](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - thickness * 0.5f; });
}

void StrokeLine(PixelImage& image, glm::vec2 a, glm::vec2 b, float thickness, Color c) {
    const glm::vec2 ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; the line then becomes a round
    // dot.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    FillByDistance(image, c, [&](glm::vec2 p) {
        // Clamping to the segment makes the nearest point an end beyond either tip, hence round
        // caps.
        const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - thickness * 0.5f;
    });
}

void FillPolygon(PixelImage& image, std::span<const glm::vec2> points, Color c) {
    const auto inside = [&](glm::vec2 p) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[i], b = points[j];
            // Toggles for each edge crossed to the right of the point. Comparing with > on both
            // ends counts a shared vertex once and skips horizontal edges, so the division never
            // meets zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    if (points.size() < 3) return;
    constexpr int kSamples = 4;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside({static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples});
            // The share of samples inside is the coverage: 8 hits of 16 blend at 0.5.
            if (hits) image.Blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
        }
}

void DrawTextCentered(PixelImage& image, std::string_view text, glm::vec2 boxMin, glm::vec2 boxMax,
                      float maxFontSize, Color c) {
    const Font& font = Font::Default();
    const glm::vec2 box = boxMax - boxMin;
    TextSettings settings;
    settings.align = TextAlign::Center;
    settings.fontSize = 100.0f;
    // Metrics scale with the size, so one measure at 100 gives the size that fits.
    const TextExtent at100 = font.Measure(text, settings);
    float size = maxFontSize;
    // The tighter of width and height wins: text 400 wide at size 100 in a box 200 wide gets at
    // most size 50.
    if (at100.width > 0.0f) size = std::min(size, box.x / at100.width * 100.0f);
    if (at100.height > 0.0f) size = std::min(size, box.y / at100.height * 100.0f);
    // Rounding down keeps the fit; the minimum of 1 means text can still overflow a tiny box.
    settings.fontSize = std::floor(std::max(size, 1.0f));
    std::vector<GlyphPlacement> glyphs;
    const TextLayout layout = font.Layout(text, settings, &glyphs);
    const glm::vec2 origin = boxMin + (box - glm::vec2(layout.width, layout.height)) * 0.5f;
    GlyphBitmap bitmap;
    for (const GlyphPlacement& g : glyphs) {
        // A glyph that yields no bitmap is skipped without shifting the others, whose places are
        // already laid out.
        if (!font.RasterizeGlyph(g.codepoint, settings.fontSize, bitmap)) continue;
        const int left = static_cast<int>(std::lround(origin.x + g.x)) + bitmap.xOffset;
        const int top = static_cast<int>(std::lround(origin.y + g.y)) + bitmap.yOffset;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                const uint8_t cover =
                    bitmap.pixels[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) +
                                  static_cast<size_t>(x)];
                if (cover) image.Blend(left + x, top + y, c, cover / 255.0f);
            }
    }
}

} // namespace aisle
