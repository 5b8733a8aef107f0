/*
 * Rasterises glyphs on demand and packs them into shelves, rows filled from left to right, of one
 * single-channel texture. A lookup rounds the size, searches the map and, on a miss, reserves a
 * rectangle and uploads the bitmap there. When no room is left, the map, the texture and the pen
 * are reset together, since map entries hold texture coordinates.
 */
#include "window/glyph_atlas.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace aisle {

namespace {
constexpr int kPadding = 1;    // between glyphs, so filtering never bleeds a neighbour in
constexpr int kSolidBlock = 4; // the solid texels at the origin
} // namespace

GlyphAtlas::GlyphAtlas() : texture_(gl::MakeTexture()) {
    gl::BindForUpload(texture_.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Clear();
}

float GlyphAtlas::QuantizedSize(float fontSize) {
    // 12.3 becomes 49 steps, or 12.25; the lower bound keeps tiny sizes from rounding to 0.
    return std::max(std::round(fontSize / kSizeStep) * kSizeStep, kSizeStep);
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    gl::BindForUpload(texture_.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<uint8_t> empty(static_cast<size_t>(kSize) * kSize, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    const std::vector<uint8_t> solid(kSolidBlock * kSolidBlock, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSolidBlock, kSolidBlock, GL_RED, GL_UNSIGNED_BYTE, solid.data());
    // The first shelf starts right of the solid block and is at least as tall, so no glyph
    // overwrites it.
    penX_ = kSolidBlock + kPadding;
    penY_ = 0;
    rowHeight_ = kSolidBlock;
}

// Gives the top-left texel of a free rectangle, or false when none is left. With the pen at 1010,
// a glyph 20 wide would end at 1030, past 1024, so it opens a new shelf.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width > kSize || height > kSize) return false;
    if (penX_ + width > kSize) { // next shelf
        penX_ = 0;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + height > kSize) return false;
    x = penX_;
    y = penY_;
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

// The returned reference outlives later insertions but not a Clear, which another call may
// trigger.
const AtlasGlyph& GlyphAtlas::Glyph(uint32_t codepoint, float fontSize) {
    const float size = QuantizedSize(fontSize);
    // Step count in the high half, codepoint in the low: size 12.25 stores 49 above the codepoint.
    const uint64_t key = (static_cast<uint64_t>(std::lround(size / kSizeStep)) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph glyph;
    // A glyph that fails to rasterise or has no pixels, such as a space, is cached as blank.
    if (Font::Default().RasterizeGlyph(codepoint, size, bitmap_) && bitmap_.width > 0 && bitmap_.height > 0) {
        int x = 0, y = 0;
        if (!Reserve(bitmap_.width, bitmap_.height, x, y)) {
            if (!reportedFull_) Debug::LogWarning("Glyph atlas full: starting it afresh");
            reportedFull_ = true;
            Clear();
            // The retry needs the pen that Clear has just reset. If it fails too, the blank entry
            // is stored under the key.
            if (!Reserve(bitmap_.width, bitmap_.height, x, y))
                return glyphs_[key]; // too big for any atlas: blank
        }
        gl::BindForUpload(texture_.id());
        // Rows are packed bytes of any width; with the default alignment of 4, a glyph 7 wide
        // would be read 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap_.width, bitmap_.height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap_.pixels.data());
        glyph.uvMin = {static_cast<float>(x) / kSize, static_cast<float>(y) / kSize};
        glyph.uvMax = {static_cast<float>(x + bitmap_.width) / kSize,
                       static_cast<float>(y + bitmap_.height) / kSize};
        glyph.width = bitmap_.width;
        glyph.height = bitmap_.height;
        glyph.xOffset = bitmap_.xOffset;
        glyph.yOffset = bitmap_.yOffset;
    }
    return glyphs_.emplace(key, glyph).first->second;
}

} // namespace aisle
