// The browser build's float text against the standard library's: the same
// save-file lines on both, read back to the same values.
#include "web/charconv_floats.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace aisle {
namespace {

// With no format given, to_chars picks the shortest text that reads back to the same float. It
// writes no terminator, so the string is built from the returned end.
std::string Standard(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string Web(float value) {
    char buffer[64];
    const auto [end, ec] = web_charconv::ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(ec, std::errc{});
    return std::string(buffer, end);
}

TEST(WebCharconvTest, WritesFloatsAsTheStandardLibraryDoes) {
    // The values fall on both sides of the choice between plain and exponent form. 100000 becomes
    // 1e+05, one character shorter, while 0.001 ties with 1e-03 and stays plain. 123456789 is
    // stored as 123456792 and is written so.
    for (const float value : {0.0f,
                              1.0f,
                              -2.5f,
                              10.0f,
                              100.0f,
                              0.1f,
                              0.15f,
                              0.001f,
                              1e-7f,
                              3.14159f,
                              46.150002f,
                              34.650013f,
                              1e20f,
                              100000.0f,
                              1234.5f,
                              -0.0625f,
                              16777216.0f,
                              123456789.0f,
                              3e9f,
                              -98765.0f,
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::max()})
        EXPECT_EQ(Web(value), Standard(value)) << value;
}

TEST(WebCharconvTest, EveryWrittenFloatReadsBack) {
    // A sweep over magnitudes and mantissas, as the game's money, times and positions spread.
    for (int exponent = -20; exponent <= 20; ++exponent)
        for (int step = 1; step < 1000; step += 37) {
            // The step gives a mantissa from 1.001 to 1.963, below 2, so each exponent covers its
            // own range. Step 38 with exponent 3 gives about 1.038 * 8 = 8.304.
            const float value = std::ldexp(static_cast<float>(step) / 1000.0f + 1.0f, exponent);
            const std::string text = Web(value);
            float back = 0.0f;
            const auto [end, ec] = web_charconv::FromChars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(ec, std::errc{}) << text;
            // The reader must take the whole text; stopping early could still give a close value.
            EXPECT_EQ(end, text.data() + text.size()) << text;
            // Exact equality is meant: a saved float may not drift by even its last bit.
            EXPECT_EQ(back, value) << text;
        }
}

// For a text that must be refused, ok is false and the value and used fields are not looked at.
struct ReadCase {
    const char* text;
    bool ok;
    float value;
    size_t used; // characters taken
};

// A number may be followed by other text, which is left unread: 12abc gives 12 after two
// characters, and 0x10 gives 0 and stops at the x. A leading space or plus sign is refused, as is
// empty text.
TEST(WebCharconvTest, ReadsAsStrictlyAsTheStandardLibrary) {
    for (const ReadCase c :
         {ReadCase{"1.5", true, 1.5f, 3}, ReadCase{"-0.25", true, -0.25f, 5},
          ReadCase{"1e+05", true, 1e5f, 5}, ReadCase{"12abc", true, 12.0f, 2}, ReadCase{"", false, 0.0f, 0},
          ReadCase{" 1", false, 0.0f, 0}, ReadCase{"+1", false, 0.0f, 0}, ReadCase{"abc", false, 0.0f, 0},
          ReadCase{"0x10", true, 0.0f, 1}}) {
        const std::string text = c.text;
        float value = 0.0f;
        const auto [end, ec] = web_charconv::FromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(ec == std::errc{}, c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(static_cast<size_t>(end - text.data()), c.used) << c.text;
        // The standard library agrees.
        float standard = 0.0f;
        // Run on the same text, so value and stopping point can be compared directly; the end
        // pointers refer to the same string.
        const auto [standardEnd, standardEc] =
            std::from_chars(text.data(), text.data() + text.size(), standard);
        EXPECT_EQ(standardEc, std::errc{}) << c.text;
        EXPECT_EQ(standard, value) << c.text;
        EXPECT_EQ(standardEnd, end) << c.text;
    }
}

} // namespace
} // namespace aisle
