#pragma once
// One loaded font file and the per-glyph numbers that layout reads on every
// character. Immutable once built, so any thread may measure with it.
#include <stb_truetype.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace aisle::font {

// Metrics are kept in font units and scaled per call, which keeps widths
// exactly proportional to the font size.
struct GlyphMetrics {
    int glyph = 0;     // index in the font; 0 is its missing glyph
    int advance = 0;   // font units
    int kernSlot = -1; // row in the printable-ASCII kerning table, -1 outside it
};

class FontFace {
  public:
    // Null, with the reason reported, when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    // Fixed-advance metrics for when no font could be loaded.
    static const FontFace& Fallback();

    bool IsLoaded() const { return loaded_; }
    // Pixels per font unit: the size is the em height
    // (stbtt_ScaleForMappingEmToPixels), as UI font sizes are.
    float Scale(float fontSize) const { return fontSize * pixelsPerUnitAtSizeOne_; }
    int AscentUnits() const { return ascent_; }
    int DescentUnits() const { return descent_; } // positive, below the baseline
    int LineGapUnits() const { return lineGap_; }

    GlyphMetrics Glyph(uint32_t codepoint) const;
    int KerningUnits(const GlyphMetrics& left, const GlyphMetrics& right) const;

    // Integer pixel box of the glyph's bitmap relative to the pen, y downward.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Box BitmapBox(int glyph, float scale) const;
    const stbtt_fontinfo* Info() const { return loaded_ ? &info_ : nullptr; }

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

  private:
    FontFace() = default;
    bool Init(std::vector<unsigned char> data, const std::string& path);
    void BuildCaches();

    static constexpr uint32_t kFirstKerned = 0x20;
    static constexpr uint32_t kKernedCount = 0x7F - kFirstKerned;
    static constexpr int kFallbackUnitsPerEm = 1000;

    bool loaded_ = false;
    std::vector<unsigned char> data_; // stbtt_fontinfo points into this
    stbtt_fontinfo info_{};
    bool hasKerning_ = false;
    float pixelsPerUnitAtSizeOne_ = 1.0f / kFallbackUnitsPerEm;
    int ascent_ = 800;
    int descent_ = 200;
    int lineGap_ = 0;
    int fallbackAdvance_ = 500;
    // Latin-1 is looked up on almost every character, so it is resolved once.
    std::array<GlyphMetrics, 256> latin1_{};
    std::vector<int16_t> asciiKerning_; // kKernedCount x kKernedCount, font units
};

} // namespace aisle::font
