/*
 * Reads a font file into memory, checks its table bounds and answers metric queries through
 * stb_truetype. Load fetches the bytes, then Init validates them, sets up stb, stores the vertical
 * metrics and fills the caches; if a step fails, the face is dropped and the caller gets null.
 * Glyph and KerningUnits answer from the caches where they can and ask stb otherwise. The fallback
 * is a face on which Init never ran, so it works from the field defaults.
 */
#include "engine/font/font_face.h"

#include "platform/font.h"

#include <fstream>
#include <limits>

namespace aisle::font {
namespace {

// Anything bigger is not a UI font; refusing it keeps a wrong path from
// pulling a huge file into memory.
constexpr size_t kMaxFontFileBytes = 64u << 20;

// Font files are big-endian: bytes 0x01 0x02 read as 258. There is no bounds check here, so
// callers must first make sure the bytes exist.
uint32_t ReadU16(const std::vector<unsigned char>& d, size_t at) {
    return (uint32_t{d[at]} << 8) | d[at + 1];
}
uint32_t ReadU32(const std::vector<unsigned char>& d, size_t at) {
    return (ReadU16(d, at) << 16) | ReadU16(d, at + 2);
}

// stb_truetype trusts the file and has no idea of its length, so before
// handing the data over we check that the table directory and every table it
// lists lie inside the file. Returns the offset of the first font, or -1.
long FindCheckedFontStart(const std::vector<unsigned char>& d) {
    if (d.size() < 12) return -1;
    size_t start = 0;
    if (ReadU32(d, 0) == 0x74746366) { // "ttcf": a collection, use its first font
        if (d.size() < 16) return -1;
        start = ReadU32(d, 12);
    }
    if (start + 12 > d.size()) return -1;
    const uint32_t version = ReadU32(d, start);
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F)
        return -1; // 1.0, "true", "OTTO"
    const uint64_t tables = ReadU16(d, start + 4);
    // The directory is a 12-byte header followed by 16 bytes per table, so a font at offset 0 with
    // 10 tables needs at least 172 bytes.
    if (start + 12 + tables * 16 > d.size()) return -1;
    for (uint64_t i = 0; i < tables; ++i) {
        const size_t record = start + 12 + i * 16;
        const uint64_t offset = ReadU32(d, record + 8);
        const uint64_t length = ReadU32(d, record + 12);
        // The sum is done in 64 bits because in 32 it could wrap: 0xFFFFFFF0 + 0x20 would come out
        // as 0x10 and pass. Offsets count from the beginning of the file even in a collection, so
        // start is not added.
        if (offset + length > d.size()) return -1;
    }
    return static_cast<long>(start);
}

} // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Font::ReportFontError("Font: cannot open " + path + ", using fixed-width metrics");
        return nullptr;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    // A failed tellg returns -1, which the first test catches before the cast to an unsigned type.
    if (size <= 0 || static_cast<size_t>(size) > kMaxFontFileBytes) {
        Font::ReportFontError("Font: " + path + " has an unusable size, using fixed-width metrics");
        return nullptr;
    }
    std::vector<unsigned char> data(static_cast<size_t>(size));
    if (!file.read(reinterpret_cast<char*>(data.data()), size)) {
        Font::ReportFontError("Font: cannot read " + path + ", using fixed-width metrics");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FontFace> face(new FontFace());
    if (!face->Init(std::move(data), path)) return nullptr;
    return face;
}

const FontFace& FontFace::Fallback() {
    static const FontFace fallback;
    return fallback;
}

bool FontFace::Init(std::vector<unsigned char> data, const std::string& path) {
    data_ = std::move(data);
    const long start = FindCheckedFontStart(data_);
    if (start < 0 || !stbtt_InitFont(&info_, data_.data(), static_cast<int>(start))) {
        Font::ReportFontError("Font: " + path + " is not a TrueType font, using fixed-width metrics");
        return false;
    }
    const float pixelsPerUnit = stbtt_ScaleForMappingEmToPixels(&info_, 1.0f);
    // An em size of 0 in the file makes the scale infinite, and the negated comparison also
    // rejects NaN. A font with 2048 units to the em gives 1/2048.
    if (!(pixelsPerUnit > 0.0f) || pixelsPerUnit == std::numeric_limits<float>::infinity()) {
        Font::ReportFontError("Font: " + path + " has no usable em size, using fixed-width metrics");
        return false;
    }
    pixelsPerUnitAtSizeOne_ = pixelsPerUnit;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &lineGap);
    ascent_ = ascent;
    // stb reports descent as negative below the baseline; -200 is stored as 200, so that line
    // heights are plain sums.
    descent_ = -descent;
    lineGap_ = lineGap;
    hasKerning_ = info_.gpos != 0 || info_.kern != 0;
    loaded_ = true;
    BuildCaches();
    return true;
}

void FontFace::BuildCaches() {
    for (uint32_t cp = 0; cp < latin1_.size(); ++cp) {
        GlyphMetrics& m = latin1_[cp];
        m.glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(cp));
        int leftSideBearing = 0;
        stbtt_GetGlyphHMetrics(&info_, m.glyph, &m.advance, &leftSideBearing);
        const bool kerned = cp >= kFirstKerned && cp < kFirstKerned + kKernedCount;
        // The slot is the offset from the space character: 'A' (0x41) gets 33. Characters outside
        // the printable range get -1 and take the slow path in KerningUnits.
        m.kernSlot = kerned ? static_cast<int>(cp - kFirstKerned) : -1;
    }
    // The table stays empty without kerning data. KerningUnits tests the same flag before it
    // indexes, and the two must stay in step.
    if (!hasKerning_) return;
    asciiKerning_.resize(kKernedCount * kKernedCount);
    for (uint32_t left = 0; left < kKernedCount; ++left) {
        for (uint32_t right = 0; right < kKernedCount; ++right) {
            const int kern = stbtt_GetGlyphKernAdvance(&info_, latin1_[kFirstKerned + left].glyph,
                                                       latin1_[kFirstKerned + right].glyph);
            // Rows are the left glyph and columns the right, since kerning depends on order. 'A'
            // then 'V' is 33 * 95 + 54 = 3189.
            asciiKerning_[left * kKernedCount + right] = static_cast<int16_t>(kern);
        }
    }
}

GlyphMetrics FontFace::Glyph(uint32_t codepoint) const {
    if (!loaded_) return {0, fallbackAdvance_, -1};
    if (codepoint < latin1_.size()) return latin1_[codepoint];
    // kernSlot keeps its default of -1 here, so a pair with such a glyph is looked up in stb.
    GlyphMetrics m;
    m.glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
    int leftSideBearing = 0;
    stbtt_GetGlyphHMetrics(&info_, m.glyph, &m.advance, &leftSideBearing);
    return m;
}

int FontFace::KerningUnits(const GlyphMetrics& left, const GlyphMetrics& right) const {
    // This also covers the fallback face, whose info_ was never set up and must not reach stb.
    if (!hasKerning_) return 0;
    if (left.kernSlot >= 0 && right.kernSlot >= 0) {
        return asciiKerning_[static_cast<size_t>(left.kernSlot) * kKernedCount + right.kernSlot];
    }
    return stbtt_GetGlyphKernAdvance(&info_, left.glyph, right.glyph);
}

FontFace::Box FontFace::BitmapBox(int glyph, float scale) const {
    Box box;
    // With no font or no outline the box stays all zero, which RasterizeGlyph takes as nothing to
    // draw.
    if (!loaded_ || stbtt_IsGlyphEmpty(&info_, glyph)) return box;
    stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

} // namespace aisle::font
