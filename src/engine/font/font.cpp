/*
 * Measures, lays out and rasterises text on top of a FontFace. Every query goes through Face(),
 * which puts the fixed-width fallback in place of an absent face, so measuring works after a
 * failed load while rasterising returns false. Measure and LayoutInto walk the lines with the same
 * ForEachLine and the same cleaned settings, so their sizes agree, and BestFitSize searches by
 * calling Measure. Unusable sizes are reported, then replaced by 0 when measuring or refused when
 * rasterising.
 */
#include "platform/font.h"
#include "platform/log.h"

#include "engine/font/font_face.h"
#include "engine/font/line_breaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace aisle {
namespace {

// Past this a glyph bitmap is megabytes; nothing on a phone screen needs it.
constexpr float kMaxRasterSize = 1024.0f;

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Infinity or NaN would spread into every width and position, while 0 collapses the text instead.
// A size of 0 is itself valid and is not reported.
float SanitizedSize(float fontSize) {
    if (std::isfinite(fontSize) && fontSize >= 0.0f) return fontSize;
    Font::ReportFontError("Font: unusable font size " + Number(fontSize) + ", using 0");
    return 0.0f;
}

float SanitizedSpacing(float lineSpacing) {
    if (std::isfinite(lineSpacing) && lineSpacing >= 0.0f) return lineSpacing;
    Font::ReportFontError("Font: unusable line spacing " + Number(lineSpacing) + ", using 1");
    return 1.0f;
}

// The first line takes its full height and spacing applies only to the steps after it: three lines
// of 20 at spacing 1.5 give 20 + 2 * 30 = 80. There must be at least one line, since the unsigned
// subtraction wraps at 0.
float BlockHeight(float lineHeight, size_t lines, float lineSpacing) {
    return lineHeight + static_cast<float>(lines - 1) * lineHeight * lineSpacing;
}

// Lines are aligned within the widest line, not within the wrap width. In a block 100 wide, a line
// of 60 starts at 20 when centred and at 40 when right-aligned.
float AlignedX(TextAlign align, float blockWidth, float lineWidth) {
    switch (align) {
    case TextAlign::Center:
        return (blockWidth - lineWidth) * 0.5f;
    case TextAlign::Right:
        return blockWidth - lineWidth;
    case TextAlign::Left:
        break;
    }
    return 0.0f;
}

} // namespace

Font::Font() = default;
Font::Font(std::unique_ptr<font::FontFace> face) : face_(std::move(face)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

const Font& Font::Default() {
    // Loaded on first use and kept for the life of the process, so a later change of the
    // environment variable has no effect and a failed load is not retried.
    static const Font font = FromFile(DefaultFontPath());
    return font;
}

std::string Font::DefaultFontPath() {
    const char* overridden = std::getenv("AISLE_FONT_FILE");
    // A variable that is set but empty counts as unset.
    if (overridden && *overridden) return overridden;
    return AISLE_DEFAULT_FONT_FILE;
}

Font Font::FromFile(const std::string& path) {
    return Font(font::FontFace::Load(path));
}

void Font::ReportFontError(std::string_view message) {
    Debug::LogError(message);
}

const font::FontFace& Font::Face() const {
    // The face is null in a default-constructed or moved-from Font and after a failed load. The
    // fallback is a static object, so the reference stays valid in that case too.
    return face_ ? *face_ : font::FontFace::Fallback();
}

bool Font::IsLoaded() const {
    return Face().IsLoaded();
}

float Font::Ascent(float fontSize) const {
    const font::FontFace& face = Face();
    return static_cast<float>(face.AscentUnits()) * face.Scale(SanitizedSize(fontSize));
}

float Font::Descent(float fontSize) const {
    const font::FontFace& face = Face();
    return static_cast<float>(face.DescentUnits()) * face.Scale(SanitizedSize(fontSize));
}

float Font::LineHeight(float fontSize) const {
    const font::FontFace& face = Face();
    // Descent is stored as a positive number, so it is added. The fallback's 800 + 200 + 0 units
    // at 1000 to the em make the line height equal to the font size.
    const int units = face.AscentUnits() + face.DescentUnits() + face.LineGapUnits();
    return static_cast<float>(units) * face.Scale(SanitizedSize(fontSize));
}

float Font::MeasureWidth(std::string_view utf8, float fontSize) const {
    return Measure(utf8, TextSettings{.fontSize = fontSize}).width;
}

TextExtent Font::Measure(std::string_view utf8, const TextSettings& settings) const {
    // Cleaned once here and passed on, so that LineHeight receives a good value and a bad size is
    // reported once per call, not twice.
    const float size = SanitizedSize(settings.fontSize);
    const float spacing = SanitizedSpacing(settings.lineSpacing);
    TextExtent extent;
    font::ForEachLine(Face(), utf8, Face().Scale(size), settings.wrapWidth,
                      [&](size_t, const font::LineBreak& line) {
                          extent.width = std::max(extent.width, line.width);
                          ++extent.lineCount;
                      });
    extent.height = BlockHeight(LineHeight(size), extent.lineCount, spacing);
    return extent;
}

TextLayout Font::Layout(std::string_view utf8, const TextSettings& settings,
                        std::vector<GlyphPlacement>* glyphs) const {
    TextLayout layout;
    LayoutInto(utf8, settings, layout, glyphs);
    return layout;
}

void Font::LayoutInto(std::string_view utf8, const TextSettings& settings, TextLayout& out,
                      std::vector<GlyphPlacement>* glyphs) const {
    const font::FontFace& face = Face();
    const float size = SanitizedSize(settings.fontSize);
    const float spacing = SanitizedSpacing(settings.lineSpacing);
    const float scale = face.Scale(size);
    const float lineHeight = LineHeight(size);

    out.lines.clear();
    out.width = 0.0f;
    font::ForEachLine(face, utf8, scale, settings.wrapWidth, [&](size_t begin, const font::LineBreak& line) {
        out.lines.push_back({.begin = begin, .end = line.end, .width = line.width});
        out.width = std::max(out.width, line.width);
    });
    const float ascent = Ascent(size);
    // Needs a second pass: the alignment depends on the widest line, which is known only when all
    // the lines have been broken.
    for (size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        line.x = AlignedX(settings.align, out.width, line.width);
        // With an ascent of 16, a line height of 20 and spacing 1.5, the baselines fall at 16, 46
        // and 76.
        line.baseline = ascent + static_cast<float>(i) * lineHeight * spacing;
    }
    out.height = BlockHeight(lineHeight, out.lines.size(), spacing);

    if (!glyphs) return;
    // Clearing keeps the vector's capacity, so a caller that passes the same one again can avoid
    // new allocations.
    glyphs->clear();
    for (const TextLine& line : out.lines) {
        font::ForEachGlyph(face, utf8, line.begin, line.end, scale,
                           [&](uint32_t codepoint, size_t byteOffset, const font::PenWalker::Step& step) {
                               const font::FontFace::Box box = face.BitmapBox(step.glyph.glyph, scale);
                               // x and y give the pen position in the block, while x0 to y1 stay
                               // relative to that pen. To place a bitmap, add the two.
                               glyphs->push_back({
                                   .codepoint = codepoint,
                                   .byteOffset = byteOffset,
                                   .x = line.x + step.x,
                                   .y = line.baseline,
                                   .advance = step.after - step.x,
                                   .x0 = static_cast<float>(box.x0),
                                   .y0 = static_cast<float>(box.y0),
                                   .x1 = static_cast<float>(box.x1),
                                   .y1 = static_cast<float>(box.y1),
                               });
                           });
    }
}

int Font::BestFitSize(std::string_view utf8, float boxWidth, float boxHeight, int minSize, int maxSize,
                      bool wrap, float lineSpacing) const {
    minSize = std::max(minSize, 1);
    if (maxSize < minSize) {
        ReportFontError("Font: best fit between " + std::to_string(minSize) + " and " +
                        std::to_string(maxSize) + " is an empty range, using " + std::to_string(minSize));
        return minSize;
    }
    const auto fits = [&](int size) {
        TextSettings settings{.fontSize = static_cast<float>(size), .lineSpacing = lineSpacing};
        if (wrap) settings.wrapWidth = boxWidth;
        const TextExtent extent = Measure(utf8, settings);
        return extent.width <= boxWidth + font::kFitSlack && extent.height <= boxHeight + font::kFitSlack;
    };
    // Bigger text needs more room, so the sizes that fit form a prefix of the range.
    if (!fits(minSize)) return minSize;
    int low = minSize;
    int high = maxSize;
    while (low < high) {
        // Rounded up, because with low 10 and high 11 rounding down would try 10 again and never
        // finish. If 14 is the largest fit in 10 to 20, the sizes tried are 15, 12, 13 and 14.
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

bool Font::RasterizeGlyph(uint32_t codepoint, float fontSize, GlyphBitmap& out) const {
    // Reset before any return, so a reused bitmap never keeps the previous glyph's pixels or size.
    out.width = out.height = out.xOffset = out.yOffset = 0;
    out.pixels.clear();
    const font::FontFace& face = Face();
    if (!face.IsLoaded()) return false;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(fontSize > 0.0f && fontSize <= kMaxRasterSize)) {
        ReportFontError("Font: cannot rasterise at size " + Number(fontSize));
        return false;
    }
    const float scale = face.Scale(fontSize);
    const int glyph = face.Glyph(codepoint).glyph;
    const font::FontFace::Box box = face.BitmapBox(glyph, scale);
    const int width = box.x1 - box.x0;
    const int height = box.y1 - box.y0;
    // A glyph with nothing to draw, such as a space, is a success with an empty bitmap; false is
    // kept for an absent font or a bad size.
    if (width <= 0 || height <= 0) return true;
    out.width = width;
    out.height = height;
    out.xOffset = box.x0;
    out.yOffset = box.y0;
    out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The stride equals the width, so rows are packed with no padding. The scale must be the one
    // the box was computed with, or the outline would not match the buffer.
    stbtt_MakeGlyphBitmap(face.Info(), out.pixels.data(), width, height, width, scale, scale, glyph);
    return true;
}

} // namespace aisle
