/*
 * Checks how text is measured, broken into lines, aligned, placed as glyphs and rasterised. The
 * tests built on FontTest share one default font and compare its results mostly with each other,
 * such as a line's width with MeasureWidth of the same piece, so few pixel values are written
 * down. Parameterised suites run tables of cases for line breaks, alignment, UTF-8 decoding and
 * best fit. The last tests load fonts from files and check the fixed-width metrics used when
 * loading fails. Messages are read from the engine's log history, which is shared, so a capture
 * has to be made before the call whose message it looks for.
 */
#include "platform/font.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace aisle {
namespace {

// The engine log lines written while the capture lives, one per line.
class ErrorCapture {
  public:
    // Clearing happens on the history that all captures read, so making a second capture also
    // empties what the first one would return.
    ErrorCapture() { Debug::ClearHistory(); }
    std::string Text() const {
        std::string text;
        for (const std::string& line : Debug::History())
            text += line + "\n";
        return text;
    }
};

// Lines hold byte offsets, not text, so the text passed here must be the same one the layout was
// made from.
std::vector<std::string> LineTexts(std::string_view text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines)
        lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

// Spaces dropped at a break belong to no line, so wrapped text can be compared with its source
// only once the spaces are gone from both.
std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ') kept += c;
    }
    return kept;
}

class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test
        // measures with the fallback metrics by mistake.
        ASSERT_TRUE(font.IsLoaded()) << "DejaVu Sans is needed: " << Font::DefaultFontPath();
    }
    const Font& font = Font::Default();
};

TEST_F(FontTest, FontSizeIsTheEmHeight) {
    // DejaVu Sans: 2048 units per em, ascender 1901, descender 483, no line gap.
    EXPECT_NEAR(font.Ascent(40), 40.0f * 1901 / 2048, 1e-3);
    // Descent is a positive distance below the baseline, so it adds to the ascent: 1901 + 483 =
    // 2384 units, or about 46.6 pixels at size 40.
    EXPECT_NEAR(font.Descent(40), 40.0f * 483 / 2048, 1e-3);
    EXPECT_NEAR(font.LineHeight(40), 40.0f * 2384 / 2048, 1e-3);
}

TEST_F(FontTest, LongerTextIsWider) {
    EXPECT_GT(font.MeasureWidth("Hello", 40), font.MeasureWidth("Hi", 40));
    EXPECT_GT(font.MeasureWidth("Hi", 40), 0.0f);
    // Both texts have three letters, so the difference can only come from the widths of the glyphs
    // themselves.
    EXPECT_GT(font.MeasureWidth("WWW", 20), font.MeasureWidth("iii", 20));
}

// Width divided by size must be the same at every size tried. Rounding advances to whole pixels
// would break this, most visibly at size 7.
TEST_F(FontTest, WidthScalesLinearlyWithSize) {
    const std::string text = "Grocery list: 3) Apples";
    const float perPixel = font.MeasureWidth(text, 10) / 10.0f;
    for (float size : {7.0f, 16.0f, 40.0f, 123.0f}) {
        EXPECT_NEAR(font.MeasureWidth(text, size) / size, perPixel, perPixel * 1e-5) << "size " << size;
    }
}

TEST_F(FontTest, KerningTightensPairs) {
    // \xC3\x80 is U+00C0, outside the ASCII pairs looked up in advance.
    for (const auto& [left, right] :
         {std::pair<std::string, std::string>{"A", "V"}, {"T", "o"}, {"\xC3\x80", "V"}}) {
        // Measured apart, the two letters have no neighbour to be kerned with, so their sum is the
        // width without kerning and the pair must come out narrower.
        EXPECT_LT(font.MeasureWidth(left + right, 40),
                  font.MeasureWidth(left, 40) + font.MeasureWidth(right, 40))
            << left << right;
    }
    // The counterpart: a pair without kerning is exactly as wide as its two letters.
    EXPECT_FLOAT_EQ(font.MeasureWidth("Hi", 40), font.MeasureWidth("H", 40) + font.MeasureWidth("i", 40));
}

TEST_F(FontTest, MeasureWidthIsTheWidestLine) {
    // The widest line stands in the middle, so neither the first nor the last line's width would
    // pass, and neither would the sum.
    EXPECT_FLOAT_EQ(font.MeasureWidth("Hi\nHello\nHey", 30), font.MeasureWidth("Hello", 30));
}

TEST_F(FontTest, EmptyTextIsOneEmptyLine) {
    EXPECT_EQ(font.MeasureWidth("", 40), 0.0f);
    const TextLayout layout = font.Layout("", {.fontSize = 40});
    ASSERT_EQ(layout.LineCount(), 1u);
    EXPECT_EQ(layout.width, 0.0f);
    EXPECT_FLOAT_EQ(layout.height, font.LineHeight(40));
}

TEST_F(FontTest, NewlinesMakeLinesOfFullLineHeight) {
    const std::string text = "Hello\nWorld";
    const TextLayout layout = font.Layout(text, {.fontSize = 24});
    ASSERT_EQ(layout.LineCount(), 2u);
    EXPECT_FLOAT_EQ(layout.height, 2 * font.LineHeight(24));
    EXPECT_EQ(LineTexts(text, layout), (std::vector<std::string>{"Hello", "World"}));
    EXPECT_FLOAT_EQ(layout.lines[1].width, font.MeasureWidth("World", 24));
    // Baselines are measured down from the top of the layout, so the first lies one ascent below
    // it.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, font.Ascent(24));
    EXPECT_FLOAT_EQ(layout.lines[1].baseline - layout.lines[0].baseline, font.LineHeight(24));
}

TEST_F(FontTest, LineSpacingSpreadsBaselinesButNotTheLastLine) {
    const TextLayout layout = font.Layout("a\nb\nc", {.fontSize = 20, .lineSpacing = 1.5f});
    ASSERT_EQ(layout.LineCount(), 3u);
    const float lineHeight = font.LineHeight(20);
    EXPECT_FLOAT_EQ(layout.lines[2].baseline - layout.lines[1].baseline, 1.5f * lineHeight);
    // The last line takes its plain height and only the two steps between baselines are stretched:
    // 1 + 2 * 1.5 = 4 line heights.
    EXPECT_FLOAT_EQ(layout.height, lineHeight + 2 * 1.5f * lineHeight);
}

// One text and the lines it must break into. The wrap width is given as a text to measure rather
// than in pixels, so a case can say "just wide enough for these words" without knowing the font's
// metrics.
struct BreakCase {
    const char* name;
    std::string text;
    std::string wrapAt; // wrap width: the measured width of this text plus extra
    float extra;
    std::vector<std::string> lines;
    // Found by the test framework when it prints a parameter, so a failure shows the case's name
    // instead of raw bytes.
    friend void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }
};

// FontTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class LineBreakTest : public FontTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreakTest, BreaksWhereExpected) {
    const BreakCase& c = GetParam();
    const float size = 20;
    // An empty wrapAt gives width 0, which turns wrapping off. With "one two" and no extra, both
    // words fit exactly on the first line; half a pixel less sends "two" to the next.
    const float wrap = c.wrapAt.empty() ? 0.0f : font.MeasureWidth(c.wrapAt, size) + c.extra;
    const TextLayout layout = font.Layout(c.text, {.fontSize = size, .wrapWidth = wrap});
    EXPECT_EQ(LineTexts(c.text, layout), c.lines);
    // Each width is checked against the line's own bytes, so trailing spaces left out of the range
    // must be left out of the width too.
    for (const TextLine& line : layout.lines) {
        const std::string_view piece = std::string_view(c.text).substr(line.begin, line.end - line.begin);
        EXPECT_FLOAT_EQ(line.width, font.MeasureWidth(piece, size)) << piece;
    }
}

// A break swallows the whole run of spaces, but spaces at the start of the text stay. Each newline
// opens another line, so "\n\n" makes three empty ones. A word wider than the limit is moved to
// its own line first and then split, and a limit below one glyph still places one glyph per line.
// The lambda turns the case name into part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakTest,
    ::testing::Values(BreakCase{"FitsExactly", "one two three", "one two", 0, {"one two", "three"}},
                      BreakCase{"JustTooNarrow", "one two three", "one two", -0.5f, {"one", "two", "three"}},
                      BreakCase{"SpaceRunIsDropped", "a    b", "a", 0, {"a", "b"}},
                      BreakCase{"TrailingSpacesHang", "ab   ", "ab", 0, {"ab"}},
                      BreakCase{"LeadingSpacesKept", "  ab", "", 0, {"  ab"}},
                      BreakCase{"TrailingNewline", "1) Milk\n", "", 0, {"1) Milk", ""}},
                      BreakCase{"OnlyNewlines", "\n\n", "", 0, {"", "", ""}},
                      BreakCase{"CarriageReturnIgnored", "ab\r\ncd", "", 0, {"ab", "cd"}},
                      BreakCase{"NewlineInWrappedText", "aa bb\ncc dd", "aa bb", 0, {"aa bb", "cc dd"}},
                      BreakCase{"LongWordSplit", "abcdefgh", "abc", 0, {"abc", "def", "gh"}},
                      BreakCase{"LongWordStartsOwnLine", "Hi abcdefgh", "abcd", 0, {"Hi", "abcd", "efgh"}},
                      BreakCase{"NarrowerThanAGlyph", "abc", "a", -5, {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(FontTest, WrappedLinesStayWithinWidthAndKeepEveryCharacter) {
    const std::string text = "Hi! I need a few things for the party tonight: chips, two bottles of lemonade, "
                             "paper cups and some extraordinarilylongnamedsnacks. Thanks!";
    // At 40 pixels the long run-together word cannot fit on a line, so splitting inside a word is
    // covered as well as breaking at spaces.
    for (float wrap : {40.0f, 95.5f, 160.0f, 333.0f}) {
        const TextLayout layout = font.Layout(text, {.fontSize = 18, .wrapWidth = wrap});
        EXPECT_GT(layout.LineCount(), 1u) << wrap;
        std::string rejoined;
        for (const TextLine& line : layout.lines) {
            // The hundredth of a pixel allows for rounding when advances are summed as floats.
            EXPECT_LE(line.width, wrap + 0.01f) << "wrap " << wrap;
            rejoined += text.substr(line.begin, line.end - line.begin);
        }
        EXPECT_EQ(WithoutSpaces(rejoined), WithoutSpaces(text)) << wrap;
        EXPECT_LE(layout.width, wrap + 0.01f);
    }
}

TEST_F(FontTest, MeasureMatchesLayout) {
    const std::string text = "Two apples and\na bunch of bananas, please";
    // Newline, wrapping and spacing are used together because Measure reports only the extent and
    // must still break the text just as Layout does.
    const TextSettings settings{.fontSize = 22, .wrapWidth = 120, .lineSpacing = 1.2f};
    const TextExtent extent = font.Measure(text, settings);
    const TextLayout layout = font.Layout(text, settings);
    EXPECT_EQ(extent.lineCount, layout.LineCount());
    EXPECT_FLOAT_EQ(extent.width, layout.width);
    EXPECT_FLOAT_EQ(extent.height, layout.height);
}

struct AlignCase {
    TextAlign align;
    float shortLineShare; // share of the free room left of the short line
};

class AlignTest : public FontTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, LinesAlignWithinTheWidestLine) {
    const std::string text = "Hi\nHello there";
    std::vector<GlyphPlacement> glyphs;
    // No wrap width is given, so the lines are aligned against the widest one and not against a
    // box.
    const TextLayout layout = font.Layout(text, {.fontSize = 30, .align = GetParam().align}, &glyphs);
    ASSERT_EQ(layout.LineCount(), 2u);
    const float room = layout.width - layout.lines[0].width;
    EXPECT_GT(room, 0.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].x, room * GetParam().shortLineShare);
    // The widest line has no free room, so it starts at 0 whatever the alignment.
    EXPECT_FLOAT_EQ(layout.lines[1].x, 0.0f);
    ASSERT_FALSE(glyphs.empty());
    // Glyph positions already include the line's offset; adding the line's x again would shift the
    // text twice.
    EXPECT_FLOAT_EQ(glyphs[0].x, layout.lines[0].x);
}

INSTANTIATE_TEST_SUITE_P(Alignments, AlignTest,
                         ::testing::Values(AlignCase{TextAlign::Left, 0.0f},
                                           AlignCase{TextAlign::Center, 0.5f},
                                           AlignCase{TextAlign::Right, 1.0f}));

TEST_F(FontTest, GlyphPlacementsFollowThePen) {
    const std::string text = "Hello world";
    std::vector<GlyphPlacement> glyphs;
    const TextLayout layout = font.Layout(text, {.fontSize = 32}, &glyphs);
    ASSERT_EQ(glyphs.size(), 10u); // the space is not drawn
    EXPECT_EQ(glyphs[0].codepoint, uint32_t{'H'});
    EXPECT_EQ(glyphs[5].codepoint, uint32_t{'w'});
    // The offset counts bytes of the source text, so the undrawn space still counts: 'w' is glyph
    // 5 but byte 6.
    EXPECT_EQ(glyphs[5].byteOffset, 6u);
    for (size_t i = 1; i < glyphs.size(); ++i)
        EXPECT_GT(glyphs[i].x, glyphs[i - 1].x);
    for (const GlyphPlacement& g : glyphs)
        EXPECT_FLOAT_EQ(g.y, font.Ascent(32));
    EXPECT_FLOAT_EQ(glyphs.back().x + glyphs.back().advance, layout.width);
    // The pen position before 'w' is the width up to and including it, less its own advance, so
    // the space's advance is in there although it has no placement.
    EXPECT_FLOAT_EQ(glyphs[5].x, font.MeasureWidth("Hello w", 32) - glyphs[5].advance);
}

TEST_F(FontTest, GlyphQuadsMatchRasterisedBitmaps) {
    std::vector<GlyphPlacement> glyphs;
    // The last three bytes are U+20AC, so five bytes give three glyphs.
    font.Layout("Ag\xE2\x82\xAC", {.fontSize = 27}, &glyphs);
    ASSERT_EQ(glyphs.size(), 3u);
    GlyphBitmap bitmap;
    for (const GlyphPlacement& g : glyphs) {
        ASSERT_TRUE(font.RasterizeGlyph(g.codepoint, 27, bitmap));
        // The quad's corners are relative to the glyph's pen position on the baseline, as the
        // bitmap's offsets are, so the two can be compared without adding x and y.
        EXPECT_FLOAT_EQ(g.x0, bitmap.xOffset);
        EXPECT_FLOAT_EQ(g.y0, bitmap.yOffset);
        EXPECT_FLOAT_EQ(g.x1 - g.x0, bitmap.width);
        EXPECT_FLOAT_EQ(g.y1 - g.y0, bitmap.height);
    }
    EXPECT_LT(glyphs[0].y0, 0.0f); // 'A' rises above the baseline...
    EXPECT_GT(glyphs[1].y1, 0.0f); // ...'g' hangs below it
}

TEST_F(FontTest, LayoutIntoReusesAndClearsBuffers) {
    TextLayout layout;
    std::vector<GlyphPlacement> glyphs;
    // The longer text comes first so that both buffers grow; the short one after it must then fit
    // in the room they already have.
    font.LayoutInto("first line\nsecond line\nthird", {.fontSize = 16}, layout, &glyphs);
    const size_t lineCapacity = layout.lines.capacity();
    const size_t glyphCapacity = glyphs.capacity();
    const GlyphPlacement* glyphData = glyphs.data();

    font.LayoutInto("ok", {.fontSize = 16}, layout, &glyphs);
    EXPECT_EQ(layout.LineCount(), 1u);
    // Two, not the old glyphs plus two: the buffers are emptied before they are filled.
    EXPECT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.width, font.MeasureWidth("ok", 16));
    EXPECT_EQ(layout.lines.capacity(), lineCapacity);
    EXPECT_EQ(glyphs.capacity(), glyphCapacity);
    // An unchanged address shows that the storage was kept, not replaced by another block of equal
    // size.
    EXPECT_EQ(glyphs.data(), glyphData);
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<uint32_t> codepoints;
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8Test : public FontTest, public ::testing::WithParamInterface<Utf8Case> {};

// The decoded codepoints are read back from the glyph placements. That works only for cases
// without spaces, since a space is not drawn and would be absent from the list.
TEST_P(Utf8Test, DecodesOrReplaces) {
    const Utf8Case& c = GetParam();
    std::vector<GlyphPlacement> glyphs;
    font.Layout(c.bytes, {.fontSize = 20}, &glyphs);
    std::vector<uint32_t> decoded;
    for (const GlyphPlacement& g : glyphs)
        decoded.push_back(g.codepoint);
    EXPECT_EQ(decoded, c.codepoints);
    const float width = font.MeasureWidth(c.bytes, 20);
    EXPECT_TRUE(std::isfinite(width));
    EXPECT_GT(width, 0.0f);
}

constexpr uint32_t kBad = 0xFFFD;
// A sequence that starts well and is cut short becomes one replacement, so E2 82 at the end gives
// one. Bytes that cannot form a valid sequence are replaced one by one, so the three bytes of an
// encoded surrogate give three. Some literals are written in two parts because a hex escape takes
// in all hex digits after it: "\xFFb" would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(Utf8Case{"Valid", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
                      Utf8Case{"InvalidLead",
                               "a\xFF"
                               "b",
                               {'a', kBad, 'b'}},
                      Utf8Case{"StrayContinuations", "\x80\xBF", {kBad, kBad}},
                      Utf8Case{"Overlong", "\xC0\xAF", {kBad, kBad}},
                      Utf8Case{"TruncatedAtEnd", "x\xE2\x82", {'x', kBad}},
                      Utf8Case{"TruncatedBeforeAscii",
                               "\xF0\x9F"
                               "a",
                               {kBad, 'a'}},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

TEST_F(FontTest, InvalidBytesMeasureAsReplacementCharacters) {
    // EF BF BD is U+FFFD in UTF-8, so two invalid bytes must be as wide as two replacement
    // characters written out.
    EXPECT_FLOAT_EQ(font.MeasureWidth("\xFF\xFE", 20), font.MeasureWidth("\xEF\xBF\xBD\xEF\xBF\xBD", 20));
}

TEST_F(FontTest, MissingGlyphsUseTheFontsMissingGlyph) {
    // Private-use codepoints that DejaVu Sans has no glyph for.
    const std::string first = "\xEE\x80\x80";  // U+E000
    const std::string second = "\xEE\x80\x81"; // U+E001
    const float width = font.MeasureWidth(first, 20);
    EXPECT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(font.MeasureWidth(second, 20), width);
    GlyphBitmap missing, other;
    ASSERT_TRUE(font.RasterizeGlyph(0xE000, 20, missing));
    ASSERT_TRUE(font.RasterizeGlyph(0xE001, 20, other));
    EXPECT_GT(missing.width, 0);
    EXPECT_EQ(missing.pixels, other.pixels);
}

TEST_F(FontTest, RasterizedGlyphHasCoverage) {
    GlyphBitmap bitmap;
    ASSERT_TRUE(font.RasterizeGlyph('A', 40, bitmap));
    EXPECT_GT(bitmap.width, 10);
    EXPECT_GT(bitmap.height, 20);
    // One byte of coverage per pixel with no padding between rows, so a pixel is found at y *
    // width + x.
    ASSERT_EQ(bitmap.pixels.size(), static_cast<size_t>(bitmap.width * bitmap.height));
    EXPECT_LT(bitmap.yOffset, 0);
    EXPECT_NEAR(bitmap.yOffset + bitmap.height, 0, 1); // 'A' stands on the baseline
    int solid = 0, empty = 0;
    for (uint8_t p : bitmap.pixels) {
        // The comparison counts as 0 or 1. An 'A' must have both fully covered and untouched
        // pixels within its box.
        solid += p == 255;
        empty += p == 0;
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(empty, 0);

    // A space succeeds with an empty bitmap, which differs from failure. The bitmap still held the
    // 'A', so the call must also clear old pixels.
    ASSERT_TRUE(font.RasterizeGlyph(' ', 40, bitmap));
    EXPECT_EQ(bitmap.width, 0);
    EXPECT_TRUE(bitmap.pixels.empty());
}

struct FitCase {
    const char* name;
    std::string text;
    float boxWidth, boxHeight;
    bool wrap;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class BestFitTest : public FontTest, public ::testing::WithParamInterface<FitCase> {};

// The answer fits and the next size up does not: the largest fitting size.
TEST_P(BestFitTest, FindsTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    const int size = font.BestFitSize(c.text, c.boxWidth, c.boxHeight, 8, 72, c.wrap, 1.0f);
    // The answer must lie strictly between the limits. At 8 it might not fit at all, and at 72 the
    // size above would say nothing about the search.
    ASSERT_GT(size, 8);
    ASSERT_LT(size, 72);
    const auto extentAt = [&](int s) {
        return font.Measure(c.text, {.fontSize = float(s), .wrapWidth = c.wrap ? c.boxWidth : 0.0f});
    };
    // Measured again through Measure, independently of the search, with the same wrapping as the
    // search was told to use.
    const TextExtent fitting = extentAt(size);
    EXPECT_LE(fitting.width, c.boxWidth + 0.01f);
    EXPECT_LE(fitting.height, c.boxHeight + 0.01f);
    const TextExtent tooBig = extentAt(size + 1);
    // One dimension overflowing is enough, since each case is limited by width, by height or by
    // the wrapped lines' total height.
    EXPECT_TRUE(tooBig.width > c.boxWidth + 0.01f || tooBig.height > c.boxHeight + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestFitTest,
    ::testing::Values(FitCase{"WidthBound", "Limited collection!", 200, 500, false},
                      FitCase{"HeightBound", "x", 500, 30, false},
                      FitCase{"TwoLines", "Brand\nclothes!", 400, 60, false},
                      FitCase{"Wrapped", "Buy three red apples and a loaf of bread", 150, 90, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(FontTest, BestFitShrinksWithTheBox) {
    const std::string text = "Take it!";
    // The box has room to spare, so the upper limit decides.
    EXPECT_EQ(font.BestFitSize(text, 1000, 1000, 10, 60, false, 1.0f), 60);
    const int smaller = font.BestFitSize(text, 100, 1000, 10, 60, false, 1.0f);
    EXPECT_LT(smaller, 60);
    EXPECT_GT(smaller, 10);
    // Nothing in the range fits a 5 by 5 box, and the minimum is returned even so; a caller cannot
    // take the result as proof that the text fits.
    EXPECT_EQ(font.BestFitSize(text, 5, 5, 10, 60, false, 1.0f), 10);
    EXPECT_EQ(font.BestFitSize(text, 5, 5, 10, 60, true, 1.0f), 10);
}

TEST_F(FontTest, BestFitWithAnEmptyRangeLogsAndReturnsMinimum) {
    ErrorCapture errors;
    // The minimum of 30 lies above the maximum of 20, and the minimum wins.
    EXPECT_EQ(font.BestFitSize("Sell it", 100, 100, 30, 20, false, 1.0f), 30);
    EXPECT_NE(errors.Text().find("Font: best fit between 30 and 20 is an empty range, using 30"),
              std::string::npos)
        << errors.Text();
}

TEST_F(FontTest, UnusableSizesAreLoggedAndMeasureAsZero) {
    ErrorCapture errors;
    // A size that is not a number is replaced by 0, so the layout has finite zero extents instead
    // of spreading nan to whatever is placed next to it.
    const TextLayout layout = font.Layout("NEW!", {.fontSize = std::nanf("")});
    EXPECT_EQ(layout.width, 0.0f);
    EXPECT_EQ(layout.height, 0.0f);
    EXPECT_NE(errors.Text().find("Font: unusable font size nan, using 0"), std::string::npos)
        << errors.Text();

    GlyphBitmap bitmap;
    // Layout accepts size 0, but rasterising refuses it and reports failure through the return
    // value.
    EXPECT_FALSE(font.RasterizeGlyph('A', 0.0f, bitmap));
    EXPECT_NE(errors.Text().find("Font: cannot rasterise at size 0"), std::string::npos) << errors.Text();
}

TEST(FontFileTest, DefaultPathHonoursTheEnvironment) {
    const char* before = std::getenv("AISLE_FONT_FILE");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // environment is changed below.
    const std::string saved = before ? before : "";
    setenv("AISLE_FONT_FILE", "/tmp/other.ttf", 1);
    EXPECT_EQ(Font::DefaultFontPath(), "/tmp/other.ttf");
    unsetenv("AISLE_FONT_FILE");
    EXPECT_NE(Font::DefaultFontPath(), "/tmp/other.ttf");
    EXPECT_FALSE(Font::DefaultFontPath().empty());
    // The variable belongs to the whole process, so later tests need it put back. If it was not
    // set before, the unsetenv above has already restored that state.
    if (before) setenv("AISLE_FONT_FILE", saved.c_str(), 1);
}

TEST(FontFileTest, MissingFileFallsBackToFixedAdvances) {
    ErrorCapture errors;
    const Font font = Font::FromFile("/nonexistent/shop.ttf");
    EXPECT_EQ(errors.Text(), "Font: cannot open /nonexistent/shop.ttf, using fixed-width metrics\n");
    EXPECT_FALSE(font.IsLoaded());
    // Without a font each character is half the size wide: 3 * 5 = 15.
    EXPECT_FLOAT_EQ(font.MeasureWidth("abc", 10), 15.0f);
    EXPECT_FLOAT_EQ(font.LineHeight(10), 10.0f);
    // The nine characters need 45 pixels and one word needs 20, so a width of 25 breaks at the
    // space and the widest line is 20.
    const TextLayout layout = font.Layout("aaaa aaaa", {.fontSize = 10, .wrapWidth = 25});
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_FLOAT_EQ(layout.width, 20.0f);
    GlyphBitmap bitmap;
    EXPECT_FALSE(font.RasterizeGlyph('a', 10, bitmap));
    // Four characters at half the size are 2 * size wide, so a box 40 wide allows 20; the height
    // of 100 is not reached.
    EXPECT_EQ(font.BestFitSize("abcd", 40, 100, 5, 50, false, 1.0f), 20);
}

// The unnamed stream closes before the function returns, so the file is complete when the caller
// opens it. Removing it is left to the caller.
std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(FontFileTest, FilesThatAreNotFontsAreRefused) {
    std::ifstream real(Font::DefaultFontPath(), std::ios::binary);
    std::string head(4096, '\0');
    real.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A read that gets fewer than 4096 bytes also sets the fail state, so this catches a short
    // file as well as a missing one.
    ASSERT_TRUE(real) << "DejaVu Sans is needed: " << Font::DefaultFontPath();

    // A cut-off font still has a valid header, but its tables point past the end.
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"aisle_text.ttf", "just some text"},
                                      {"aisle_truncated.ttf", head}}) {
        const std::string path = WriteTempFile(name, bytes);
        // Made anew for each file, which empties the log and lets the text below be compared as a
        // whole.
        ErrorCapture errors;
        const Font font = Font::FromFile(path);
        EXPECT_EQ(errors.Text(), "Font: " + path + " is not a TrueType font, using fixed-width metrics\n");
        EXPECT_FALSE(font.IsLoaded());
        EXPECT_FLOAT_EQ(font.MeasureWidth("ab", 10), 10.0f);
        std::remove(path.c_str());
    }
}

} // namespace
} // namespace aisle
