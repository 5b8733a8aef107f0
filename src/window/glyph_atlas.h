#pragma once
// Glyph bitmaps of the game's font packed into one single-channel texture,
// rasterised on first use at each size. The texel block at the origin is
// solid, so plain rectangles draw from the same texture as text and a whole
// interface batches into few draws.
#include "platform/font.h"
#include "window/gl.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>

namespace aisle {

struct AtlasGlyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f}; // v grows downwards, as the bitmap's rows do
    int width = 0, height = 0;          // the bitmap in pixels; zero for a blank glyph
    int xOffset = 0, yOffset = 0;       // top-left relative to the pen on the baseline, y down
};

class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;
    // Sizes are rounded to this step, so a slowly growing label reuses glyphs.
    static constexpr float kSizeStep = 0.25f;

    GlyphAtlas();

    // The glyph at the size, rasterised and packed if it is new. A full atlas
    // is emptied and refilled from then on, with one log line.
    const AtlasGlyph& Glyph(uint32_t codepoint, float fontSize);
    // Texture coordinates of a solid texel, for plain rectangles.
    glm::vec2 solidUv() const { return {1.0f / kSize, 1.0f / kSize}; }
    GLuint texture() const { return texture_.id(); }
    size_t glyphCount() const { return glyphs_.size(); }
    static float QuantizedSize(float fontSize);

  private:
    void Clear();
    bool Reserve(int width, int height, int& x, int& y);

    gl::Texture texture_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    GlyphBitmap bitmap_; // reused for every glyph
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool reportedFull_ = false;
};

} // namespace aisle
