// Text measuring runs on UI hot paths (labels re-measured as they change), so
// these track the cost per call of measuring, laying out and fitting.
#include "platform/font.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::string kLabel = "Limited collection!";
// Holds both a sentence too long for one 300-wide line and explicit newlines, so layout has to
// handle both kinds of break.
const std::string kMessage = "Hi! I need a few things for the party tonight: chips, two bottles of lemonade, "
                             "paper cups and some napkins. Thanks!\n1) Chips\n2) Lemonade\n3) Paper cups\n";

void BM_MeasureWidthLabel(benchmark::State& state) {
    // Fetched before the loop, which keeps any first-use cost out of the timing.
    const aisle::Font& font = aisle::Font::Default();
    for (auto _ : state)
        benchmark::DoNotOptimize(font.MeasureWidth(kLabel, 36));
    // Items are bytes, 19 per pass for this label, so the reported rate is bytes measured per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLabel.size()));
}
BENCHMARK(BM_MeasureWidthLabel);

void BM_MeasureWidthNonLatin(benchmark::State& state) {
    const aisle::Font& font = aisle::Font::Default();
    // Two- and three-byte UTF-8 sequences mixed with ASCII, so the time includes multi-byte
    // decoding. The escapes keep the bytes independent of the source file's encoding.
    const std::string text =
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80 \xE2\x82\xAC";
    for (auto _ : state)
        benchmark::DoNotOptimize(font.MeasureWidth(text, 36));
}
BENCHMARK(BM_MeasureWidthNonLatin);

void BM_LayoutWrappedWithGlyphs(benchmark::State& state) {
    const aisle::Font& font = aisle::Font::Default();
    // The layout and the glyph vector outlive the passes, so storage they already hold can be used
    // again instead of being built anew inside the timed loop.
    aisle::TextLayout layout;
    std::vector<aisle::GlyphPlacement> glyphs;
    const aisle::TextSettings settings{.fontSize = 24, .wrapWidth = 300, .align = aisle::TextAlign::Center};
    for (auto _ : state) {
        font.LayoutInto(kMessage, settings, layout, &glyphs);
        benchmark::DoNotOptimize(glyphs.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMessage.size()));
}
BENCHMARK(BM_LayoutWrappedWithGlyphs);

// Uses the same message as the layout benchmark, so the two times can be set side by side.
void BM_BestFitSizeWrapped(benchmark::State& state) {
    const aisle::Font& font = aisle::Font::Default();
    for (auto _ : state)
        benchmark::DoNotOptimize(font.BestFitSize(kMessage, 300, 400, 8, 72, true, 1.0f));
}
BENCHMARK(BM_BestFitSizeWrapped);

void BM_RasterizeGlyph(benchmark::State& state) {
    const aisle::Font& font = aisle::Font::Default();
    // One bitmap serves every pass, and the glyph and size stay fixed, so this times repeated
    // calls for the same glyph.
    aisle::GlyphBitmap bitmap;
    for (auto _ : state)
        benchmark::DoNotOptimize(font.RasterizeGlyph('g', 48, bitmap));
}
BENCHMARK(BM_RasterizeGlyph);

} // namespace
