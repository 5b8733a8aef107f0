#pragma once
// A CPU-side RGBA picture and the few drawing operations the generated
// textures and sprites are made with. Rows run top to bottom.
#include "platform/color.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace aisle {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4

    PixelImage() = default;
    PixelImage(int w, int h, Color fill = Color::Clear());

    Color At(int x, int y) const;
    // Paints `c` over the pixel with the given coverage (0..1), blending by alpha.
    void Blend(int x, int y, Color c, float coverage);
    void Fill(Color c);
};

// Shapes in pixel coordinates (x right, y down, pixel centres at +0.5),
// antialiased by their signed distance.
void FillRoundedRect(PixelImage& image, glm::vec2 min, glm::vec2 max, float radius, Color c);
void FillCircle(PixelImage& image, glm::vec2 center, float radius, Color c);
void StrokeCircle(PixelImage& image, glm::vec2 center, float radius, float thickness, Color c);
void StrokeLine(PixelImage& image, glm::vec2 a, glm::vec2 b, float thickness, Color c);
// A simple polygon, even-odd filled, antialiased by 4 x 4 samples a pixel.
void FillPolygon(PixelImage& image, std::span<const glm::vec2> points, Color c);

// Text from the game's font, as large as fits the box (at most maxFontSize),
// centred in it. Lines break at '\n' only.
void DrawTextCentered(PixelImage& image, std::string_view text, glm::vec2 boxMin, glm::vec2 boxMax,
                      float maxFontSize, Color c);

} // namespace aisle
