// The --autoplay option of the command line.
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace aisle {
namespace {

// Both spellings of the option, with a space and with an equals sign, must give the same kind of
// result, wherever the option stands among the others. Without the option the count stays 0.
TEST(AutoplayOptionsTest, TakesAWholeNumberOfRuns) {
    struct Case {
        std::vector<std::string_view> args;
        int runs;
        // Rows that leave this out expect a headless run; only the last row overrides it.
        bool headless = true;
    };
    // 100000 is the largest count accepted; the next test refuses 100001.
    const Case cases[] = {
        {{"--headless"}, 0},
        {{"--headless", "--autoplay", "20"}, 20},
        {{"--autoplay=1", "--headless", "--data-dir", "/tmp/d"}, 1},
        {{"--headless", "--autoplay", "100000"}, 100000},
        {{"--autoplay", "3"}, 3, false}, // in the window, where there is one
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // A refused row ends the test here and prints the parser's own reason, since the fields
        // would mean nothing.
        ASSERT_TRUE(ParseOptions(c.args, o, error)) << error;
        EXPECT_EQ(o.autoplayRuns, c.runs);
        EXPECT_EQ(o.headless, c.headless);
    }
}

TEST(AutoplayOptionsTest, BadRunCountsAndCombinationsSayWhy) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // 0 and 100001 lie just outside the range on either side. A last argument of --gallery lacks a
    // value, while --gallery= gives an empty one, and the two have different messages. A gallery
    // without --autoplay is refused, as is --autoplay together with a script.
    const Case cases[] = {
        {{"--headless", "--autoplay"}, "--autoplay needs a value"},
        {{"--headless", "--autoplay", "0"}, "--autoplay needs a number of runs from 1 to 100000, got '0'"},
        {{"--headless", "--autoplay=-3"}, "--autoplay needs a number of runs from 1 to 100000, got '-3'"},
        {{"--headless", "--autoplay", "ten"},
         "--autoplay needs a number of runs from 1 to 100000, got 'ten'"},
        {{"--headless", "--autoplay", "100001"},
         "--autoplay needs a number of runs from 1 to 100000, got '100001'"},
        {{"--headless", "--autoplay", "5", "--script", "-"}, "--autoplay plays without a --script"},
        {{"--gallery", "docs"}, "--gallery photographs the runs of --autoplay"},
        {{"--autoplay", "1", "--gallery="}, "--gallery needs a folder"},
        {{"--autoplay", "1", "--gallery"}, "--gallery needs a value"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, o, error));
        // The whole text is compared, so rewording a message in the parser means changing its row
        // too.
        EXPECT_EQ(error, c.error);
    }
}

TEST(AutoplayOptionsTest, TheGalleryFolderGoesWithTheRuns) {
    Options o;
    std::string error;
    const std::vector<std::string_view> args{"--autoplay", "2", "--gallery", "docs/gallery"};
    ASSERT_TRUE(ParseOptions(args, o, error)) << error;
    EXPECT_EQ(o.autoplayRuns, 2);
    EXPECT_EQ(o.galleryDir, "docs/gallery");
}

TEST(AutoplayOptionsTest, UsageNamesIt) {
    // The placeholder is part of the searched text, so the help must show that the option takes a
    // value.
    EXPECT_NE(Usage().find("--autoplay N"), std::string::npos);
    EXPECT_NE(Usage().find("--gallery DIR"), std::string::npos);
}

} // namespace
} // namespace aisle
