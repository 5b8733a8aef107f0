#pragma once
// The game's font: text metrics, line breaking and glyph bitmaps.
//
// Headless layout (sizing text clouds and labels) and the renderer both read
// their numbers from here, so what the game measures is what gets drawn.
//
// Units: a font size is the pixel height of one em, like a UI label's "font
// size"; every length returned is in the same canvas units. Layout coordinates
// have their origin at the top-left of the text block with y growing downward.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

namespace font {
class FontFace;
}

enum class TextAlign { Left, Center, Right };

struct TextSettings {
    float fontSize = 16.0f;
    // Lines longer than this break at spaces, or inside a word that alone is
    // too long. Zero or less: lines break only at '\n'.
    float wrapWidth = 0.0f;
    // Distance between baselines as a multiple of Font::LineHeight.
    float lineSpacing = 1.0f;
    // Lines are aligned within the widest line of the block, so the block
    // always spans x in [0, width]; place the block in its rectangle with the
    // same alignment.
    TextAlign align = TextAlign::Left;
};

struct TextLine {
    size_t begin = 0; // byte range in the source text: no line break, no trailing spaces
    size_t end = 0;
    float x = 0.0f;        // left edge after alignment
    float baseline = 0.0f; // y of the baseline
    float width = 0.0f;    // advance width, trailing spaces excluded
};

// One visible glyph. Spaces are not listed; other blank glyphs have an empty quad.
struct GlyphPlacement {
    uint32_t codepoint = 0; // after decoding, so a bad byte reads U+FFFD
    size_t byteOffset = 0;  // where the character starts in the source text
    float x = 0.0f;         // pen position on the baseline, kerning applied
    float y = 0.0f;         // the baseline
    float advance = 0.0f;
    // The glyph's bitmap box relative to (x, y), y downward: exactly the
    // offsets and size RasterizeGlyph gives at this font size.
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

struct TextExtent {
    float width = 0.0f;  // the widest line
    float height = 0.0f; // top of the first line to the bottom of the last
    size_t lineCount = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    size_t LineCount() const { return lines.size(); }
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int xOffset = 0; // top-left corner relative to the pen on the baseline, y downward
    int yOffset = 0;
    std::vector<uint8_t> pixels; // width * height coverage values, rows top to bottom
};

class Font {
  public:
    // The game's font, loaded on first use. A missing or broken file is
    // reported once and leaves a font with fixed-advance metrics.
    static const Font& Default();
    // The file Default() loads: $AISLE_FONT_FILE when set, else the build's default.
    static std::string DefaultFontPath();
    static Font FromFile(const std::string& path);
    // Where font problems are written; the one place to redirect them.
    static void ReportFontError(std::string_view message);

    Font(); // no font file: fixed-advance metrics
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    ~Font();

    bool IsLoaded() const;

    // Vertical metrics from the font's horizontal header. Ascent and Descent
    // are both distances from the baseline, so both are positive.
    float Ascent(float fontSize) const;
    float Descent(float fontSize) const;
    float LineHeight(float fontSize) const; // ascent + descent + line gap

    // Width of the widest line with kerning, breaking only at '\n'; the same
    // number as Measure with no wrapping. Does not allocate.
    float MeasureWidth(std::string_view utf8, float fontSize) const;
    // The block's size without building it. Does not allocate.
    TextExtent Measure(std::string_view utf8, const TextSettings& settings) const;

    // Breaks text into lines. Every text has at least one line: an empty text
    // is one empty line, and each '\n' starts a new one. The block is
    // LineHeight + (lines - 1) * LineHeight * lineSpacing tall. Glyph
    // placements are written to *glyphs when given (cleared first).
    TextLayout Layout(std::string_view utf8, const TextSettings& settings,
                      std::vector<GlyphPlacement>* glyphs = nullptr) const;
    // Same, reusing the buffers of out and glyphs, for per-frame use.
    void LayoutInto(std::string_view utf8, const TextSettings& settings, TextLayout& out,
                    std::vector<GlyphPlacement>* glyphs = nullptr) const;

    // The largest whole size in [minSize, maxSize] whose layout fits in the
    // box (wrapping at the box width when wrap is set); minSize if none does.
    int BestFitSize(std::string_view utf8, float boxWidth, float boxHeight, int minSize, int maxSize,
                    bool wrap, float lineSpacing = 1.0f) const;

    // 8-bit coverage of one glyph at the size; a codepoint the font lacks
    // draws the font's missing glyph. A blank glyph succeeds with an empty
    // bitmap. False without a loaded font or for an unusable size.
    bool RasterizeGlyph(uint32_t codepoint, float fontSize, GlyphBitmap& out) const;

  private:
    explicit Font(std::unique_ptr<font::FontFace> face);
    const font::FontFace& Face() const;

    std::unique_ptr<font::FontFace> face_;
};

} // namespace aisle
