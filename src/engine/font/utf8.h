#pragma once
// UTF-8 decoding for text layout. Text comes from scene data and save files, so
// anything that is not well-formed UTF-8 becomes U+FFFD instead of failing.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace aisle::font {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

struct DecodedChar {
    uint32_t codepoint;
    uint32_t length; // bytes consumed, always at least 1
};

// Decodes the character starting at text[pos] (pos < text.size()). An ill-formed
// sequence yields U+FFFD and consumes its maximal valid prefix, as Unicode
// recommends, so a truncated "\xE2\x82" reads as one replacement, not two.
inline DecodedChar DecodeUtf8(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) return {lead, 1};

    uint32_t length;
    uint32_t codepoint;
    // The allowed range of the second byte excludes overlong forms, surrogates
    // and values past U+10FFFF up front.
    uint8_t secondMin = 0x80;
    uint8_t secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codepoint = lead & 0x0F;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codepoint = lead & 0x07;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return {kReplacementCharacter, 1};
    }

    for (uint32_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return {kReplacementCharacter, i};
        const uint8_t next = byte(pos + i);
        const uint8_t low = i == 1 ? secondMin : 0x80;
        const uint8_t high = i == 1 ? secondMax : 0xBF;
        if (next < low || next > high) return {kReplacementCharacter, i};
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    return {codepoint, length};
}

} // namespace aisle::font
