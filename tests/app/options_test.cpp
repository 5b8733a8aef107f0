/*
 * Feeds tables of command lines to ParseOptions and compares the resulting Options, or the exact
 * error text, with what each row expects. Every row parses into a fresh Options and error string,
 * so no setting carries over from the row before. The data folder test calls DefaultDataDir
 * directly with the two environment values as arguments, so it neither reads nor changes the real
 * environment.
 */
#include "app/options.h"
#include "platform/application.h"

#include <gtest/gtest.h>

#include <vector>

namespace aisle {
namespace {

// Taking a vector lets a test pass a braced list such as {"--headless"}. The vector holds only
// views, here of string literals, which outlive the call.
bool Parse(std::vector<std::string_view> args, Options& out, std::string& error) {
    return ParseOptions(args, out, error);
}

TEST(OptionsTest, GoodCommandLines) {
    struct Case {
        std::vector<std::string_view> args;
        bool headless;
        std::optional<std::string> script;
        std::string dataDir;
        int width, height;
        std::optional<uint32_t> seed;
    };
    // The first row pins the defaults, 1080 by 1920 with no script and no seed. Later rows mix the
    // "--name value" and "--name=value" spellings, which must mean the same. When an option is
    // repeated the last one wins: 640x480 then 800x600 gives 800x600. The seed 4294967295 is the
    // largest a uint32_t holds.
    const Case cases[] = {
        {{}, false, std::nullopt, "", 1080, 1920, std::nullopt},
        {{"--headless"}, true, std::nullopt, "", 1080, 1920, std::nullopt},
        {{"--headless", "--script", "-"}, true, "-", "", 1080, 1920, std::nullopt},
        {{"--script=run.txt", "--data-dir", "/tmp/d"}, false, "run.txt", "/tmp/d", 1080, 1920, std::nullopt},
        {{"--screen", "720x1280", "--seed", "42"}, false, std::nullopt, "", 720, 1280, 42u},
        {{"--seed=4294967295", "--screen=1x1"}, false, std::nullopt, "", 1, 1, 4294967295u},
        {{"--screen", "640x480", "--screen", "800x600"}, false, std::nullopt, "", 800, 600, std::nullopt},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // A failed parse ends the test here, since the field checks below would only compare
        // leftovers.
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.script, c.script);
        EXPECT_EQ(o.dataDir, c.dataDir);
        EXPECT_EQ(o.screenWidth, c.width);
        EXPECT_EQ(o.screenHeight, c.height);
        EXPECT_EQ(o.seed, c.seed);
        EXPECT_FALSE(o.help);
    }
}

TEST(OptionsTest, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // "--script" has no value at all while "--script=" has an empty one, so they get different
    // messages. The seed 4294967296 is one past the uint32_t range and would wrap to 0 if merely
    // narrowed. Month 13 and 31 June have the right shape but name no real day; 2602-12-24 is a
    // real day and is still refused, so shape and calendar are not the only checks.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--script"}, "--script needs a value"},
        {{"--script="}, "--script needs a file name or '-'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--show-fps=1"}, "--show-fps takes no value"},
        {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920, got '1080'"},
        {{"--screen", "0x1920"}, "--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920, got '0x1920'"},
        {{"--screen", "-5x10"}, "--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920, got '-5x10'"},
        {{"--screen", "99999x10"},
         "--screen needs WIDTHxHEIGHT in pixels, such as 1080x1920, got '99999x10'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 4294967295, got '12abc'"},
        {{"--clock", "tomorrow"}, "--clock needs a local time as YYYY-MM-DDTHH:MM:SS, got 'tomorrow'"},
        {{"--clock", "2026-13-01T10:00:00"},
         "--clock needs a local time as YYYY-MM-DDTHH:MM:SS, got '2026-13-01T10:00:00'"},
        {{"--clock", "2026-06-31T10:00:00"},
         "--clock needs a local time as YYYY-MM-DDTHH:MM:SS, got '2026-06-31T10:00:00'"},
        {{"--clock", "2602-12-24T12:05:00"},
         "--clock needs a local time as YYYY-MM-DDTHH:MM:SS, got '2602-12-24T12:05:00'"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.error;
        // The whole message is compared, so rewording an error in the parser means changing its
        // row too.
        EXPECT_EQ(error, c.error);
    }
}

TEST(OptionsTest, TheFrameTimeReadoutIsOffUnlessAsked) {
    struct Case {
        std::vector<std::string_view> args;
        bool shown;
    };
    const Case cases[] = {{{}, false}, {{"--show-fps"}, true}, {{"--headless", "--show-fps"}, true}};
    for (const Case& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.showFrameTime, c.shown);
    }
}

TEST(OptionsTest, TheClockStartsAtTheLocalTimeGiven) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--clock", "2026-12-24T18:05:09"}, o, error)) << error;
    // Must come before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(o.clockStart);
    // Comparing local text, not a count of seconds, keeps the expected value independent of the
    // machine's time zone.
    EXPECT_EQ(Clock::ToLocalText(*o.clockStart), "2026-12-24 18:05:09");
    Options none;
    ASSERT_TRUE(Parse({"--headless"}, none, error));
    EXPECT_FALSE(none.clockStart);
}

TEST(OptionsTest, HelpIsRecognised) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    EXPECT_NE(Usage().find("--script FILE|-"), std::string::npos);
}

// The first argument wins only when it is an absolute path: null, empty and "relative" all fall
// through to the home folder's .local/share. With neither value the result is a relative path, so
// it depends on the working directory.
TEST(OptionsTest, DataFolderFollowsXdgThenHome) {
    EXPECT_EQ(DefaultDataDir("/xdg", "/home/p"), std::filesystem::path("/xdg/aisle"));
    EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), std::filesystem::path("/home/p/.local/share/aisle"));
    EXPECT_EQ(DefaultDataDir("", "/home/p"), std::filesystem::path("/home/p/.local/share/aisle"));
    EXPECT_EQ(DefaultDataDir("relative", "/home/p"), std::filesystem::path("/home/p/.local/share/aisle"));
    EXPECT_EQ(DefaultDataDir(nullptr, nullptr), std::filesystem::path("aisle-data"));
}

} // namespace
} // namespace aisle
