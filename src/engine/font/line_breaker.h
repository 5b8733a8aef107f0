#pragma once
// Line breaking shared by measuring and layout, so a width measured for a UI
// rectangle and the glyphs later drawn in it come from the same arithmetic.
#include "engine/font/font_face.h"
#include "engine/font/utf8.h"

#include <string_view>

namespace aisle::font {

// Widths may miss the wrap width by float rounding when a caller wraps at a
// width it measured itself; this much overshoot still counts as fitting.
inline constexpr float kFitSlack = 0.01f;

enum class CharKind { Glyph, Space, LineBreak, Ignored };

// Tabs read as spaces; other control characters (a '\r' before '\n', stray
// bytes from data files) take no room and draw nothing.
inline CharKind Classify(uint32_t codepoint) {
    if (codepoint == '\n') return CharKind::LineBreak;
    if (codepoint == ' ' || codepoint == '\t') return CharKind::Space;
    if (codepoint < 0x20 || codepoint == 0x7F) return CharKind::Ignored;
    return CharKind::Glyph;
}

// Advances a pen along one line with kerning between neighbours.
class PenWalker {
  public:
    PenWalker(const FontFace& face, float scale) : face_(face), scale_(scale) {}

    struct Step {
        GlyphMetrics glyph;
        float x;     // where the glyph starts, kerning applied
        float after; // the pen once the glyph is placed
    };
    Step Peek(uint32_t codepoint) const {
        Step step;
        step.glyph = face_.Glyph(codepoint);
        const int kern = hasPrevious_ ? face_.KerningUnits(previous_, step.glyph) : 0;
        step.x = pen_ + static_cast<float>(kern) * scale_;
        step.after = step.x + static_cast<float>(step.glyph.advance) * scale_;
        return step;
    }
    void Commit(const Step& step) {
        pen_ = step.after;
        previous_ = step.glyph;
        hasPrevious_ = true;
    }
    float Pen() const { return pen_; }

  private:
    const FontFace& face_;
    float scale_;
    float pen_ = 0.0f;
    GlyphMetrics previous_;
    bool hasPrevious_ = false;
};

struct LineBreak {
    size_t end = 0;     // after the line's last non-space character
    size_t next = 0;    // where the following line starts
    float width = 0.0f; // pen after the last non-space glyph
    bool last = false;  // the text ends on this line
};

// Finds the end of the line starting at begin. With wrapWidth > 0 a glyph that
// would pass it moves, with the rest of its word, to the next line; a word
// alone on its line and still too wide is split before that glyph. The spaces
// where a line wraps belong to neither line.
inline LineBreak FindLineEnd(const FontFace& face, std::string_view text, size_t begin, float scale,
                             float wrapWidth) {
    const bool wrapping = wrapWidth > 0.0f;
    PenWalker pen(face, scale);
    LineBreak content{begin, begin, 0.0f, false}; // the line if it ended after the last glyph so far
    LineBreak atSpaces{};                         // the line if it wrapped at the last run of spaces
    bool canWrapAtSpaces = false;
    bool previousWasSpace = false;

    size_t pos = begin;
    while (pos < text.size()) {
        const DecodedChar c = DecodeUtf8(text, pos);
        const CharKind kind = Classify(c.codepoint);
        if (kind == CharKind::LineBreak) {
            content.next = pos + c.length;
            return content;
        }
        if (kind == CharKind::Ignored) {
            pos += c.length;
            continue;
        }
        if (kind == CharKind::Space) {
            // Only spaces after some glyph are a wrap point: wrapping leading
            // spaces would leave an empty line.
            if (!previousWasSpace && content.end > begin) {
                atSpaces = content;
                canWrapAtSpaces = true;
            }
            atSpaces.next = pos + c.length;
            previousWasSpace = true;
            pen.Commit(pen.Peek(' '));
            pos += c.length;
            continue;
        }
        const PenWalker::Step step = pen.Peek(c.codepoint);
        if (wrapping && step.after > wrapWidth + kFitSlack) {
            if (canWrapAtSpaces) return atSpaces;
            if (content.end > begin) {
                content.next = pos;
                return content;
            }
        }
        pen.Commit(step);
        content.end = pos + c.length;
        content.width = pen.Pen();
        previousWasSpace = false;
        pos += c.length;
    }
    content.next = text.size();
    content.last = true;
    return content;
}

// Calls onLine(begin, const LineBreak&) for every line in order; there is
// always at least one.
template <class OnLine>
void ForEachLine(const FontFace& face, std::string_view text, float scale, float wrapWidth, OnLine&& onLine) {
    size_t begin = 0;
    for (;;) {
        const LineBreak line = FindLineEnd(face, text, begin, scale, wrapWidth);
        onLine(begin, line);
        if (line.last) return;
        begin = line.next;
    }
}

// Calls onGlyph(codepoint, byteOffset, const PenWalker::Step&) for each glyph
// of text[begin, end), skipping spaces, with x relative to the line start.
template <class OnGlyph>
void ForEachGlyph(const FontFace& face, std::string_view text, size_t begin, size_t end, float scale,
                  OnGlyph&& onGlyph) {
    PenWalker pen(face, scale);
    size_t pos = begin;
    while (pos < end) {
        const DecodedChar c = DecodeUtf8(text, pos);
        const CharKind kind = Classify(c.codepoint);
        if (kind == CharKind::Space) {
            pen.Commit(pen.Peek(' '));
        } else if (kind == CharKind::Glyph) {
            const PenWalker::Step step = pen.Peek(c.codepoint);
            onGlyph(c.codepoint, pos, step);
            pen.Commit(step);
        }
        pos += c.length;
    }
}

} // namespace aisle::font
