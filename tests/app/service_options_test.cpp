/*
 * Checks how command-line options fill the service part of Options: the defaults, one setting at a
 * time, refused values with their exact messages, and the usage text. Parsing goes through
 * ParseOptions, and nothing here starts a service; the tests look only at the settings it would be
 * given.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace aisle {
namespace {

bool Parse(std::vector<std::string_view> args, Options& out, std::string& error) {
    return ParseOptions(args, out, error);
}

// With no arguments everything is available and no cohort is chosen, so a run has to ask for each
// restriction.
TEST(ServiceOptionsTest, DefaultsLeaveEveryPathOpen) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_TRUE(o.service.videoAvailable);
    EXPECT_TRUE(o.service.bannerAvailable);
    EXPECT_TRUE(o.service.purchasesEnabled);
    EXPECT_FALSE(o.service.cohort);
    EXPECT_FLOAT_EQ(o.service.startupDelay, 1.0f);
    EXPECT_FLOAT_EQ(o.service.videoSeconds, 5.0f);
    EXPECT_FLOAT_EQ(o.service.interstitialSeconds, 3.0f);
}

TEST(ServiceOptionsTest, EachOptionSetsItsSetting) {
    struct Case {
        std::vector<std::string_view> args;
        // Each row brings its own check because the rows look at different fields. std::function
        // is needed since every lambda has its own type.
        std::function<bool(const OfflineServiceSettings&)> holds;
    };
    // The "--no-..." rows also check that a neighbouring switch stays on, which catches an option
    // that clears the wrong flag. Comparing floats with == is sound here because 0, 2.5 and 0.5
    // are exact in binary.
    const Case cases[] = {
        {{"--cohort", "MaxTask8"}, [](const auto& s) { return s.cohort == "MaxTask8"; }},
        {{"--cohort=FreePackFirst"}, [](const auto& s) { return s.cohort == "FreePackFirst"; }},
        {{"--no-video"}, [](const auto& s) { return !s.videoAvailable && s.bannerAvailable; }},
        {{"--no-banner"}, [](const auto& s) { return !s.bannerAvailable && s.videoAvailable; }},
        {{"--no-iap"}, [](const auto& s) { return !s.purchasesEnabled && s.videoAvailable; }},
        {{"--startup-delay", "0"}, [](const auto& s) { return s.startupDelay == 0.0f; }},
        {{"--video-seconds=2.5"}, [](const auto& s) { return s.videoSeconds == 2.5f; }},
        {{"--interstitial-seconds", "0.5"}, [](const auto& s) { return s.interstitialSeconds == 0.5f; }},
        {{"--cohort", "MaxTask8", "--no-video", "--headless"},
         [](const auto& s) { return s.cohort == "MaxTask8" && !s.videoAvailable; }},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // The message reads args[0], so every row needs at least one argument; an empty row would
        // index past the end.
        ASSERT_TRUE(Parse(c.args, o, error)) << c.args[0] << ": " << error;
        EXPECT_TRUE(c.holds(o.service)) << c.args[0];
    }
}

TEST(ServiceOptionsTest, BadValuesAreRefused) {
    struct Case {
        std::vector<std::string_view> args;
        const char* error;
    };
    // "nan" needs its own row because it compares false with everything, so a test for "below 0"
    // alone would let it through. "1e9" is not negative either, yet must be refused with the same
    // message.
    const Case cases[] = {
        {{"--cohort"}, "--cohort needs a value"},
        {{"--cohort="}, "--cohort needs a cohort name"},
        {{"--no-video=yes"}, "--no-video takes no value"},
        {{"--startup-delay", "-1"}, "--startup-delay needs a number of seconds of 0 or more, got '-1'"},
        {{"--video-seconds", "five"}, "--video-seconds needs a number of seconds of 0 or more, got 'five'"},
        {{"--interstitial-seconds=nan"},
         "--interstitial-seconds needs a number of seconds of 0 or more, got 'nan'"},
        {{"--video-seconds", "1e9"}, "--video-seconds needs a number of seconds of 0 or more, got '1e9'"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

// Looks for each option together with its placeholder, so renaming either in the usage text fails
// here.
TEST(ServiceOptionsTest, TheUsageNamesTheServiceOptions) {
    for (const char* option : {"--cohort NAME", "--no-video", "--no-banner", "--no-iap", "--startup-delay S",
                               "--video-seconds S", "--interstitial-seconds S"})
        EXPECT_NE(Usage().find(option), std::string::npos) << option;
}

TEST(ServiceOptionsTest, TheApplicationIdNamesThePacks) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    // An empty identifier stands for no override, so the parser must leave it empty and not fill
    // in a default.
    EXPECT_TRUE(o.applicationId.empty()) << "the game's own identifier";
    ASSERT_TRUE(Parse({"--app-id", "com.example.shop"}, o, error)) << error;
    EXPECT_EQ(o.applicationId, "com.example.shop");
    // The space in the second value sits inside a single argument, as a quoted shell word would
    // arrive.
    for (std::string_view bad : {"--app-id=", "--app-id=two words"}) {
        Options refused;
        EXPECT_FALSE(Parse({bad}, refused, error)) << bad;
        // Only the start of the message is compared, so its ending may differ between the two
        // values.
        EXPECT_TRUE(error.starts_with("--app-id needs an identifier without spaces")) << error;
    }
    EXPECT_NE(Usage().find("--app-id ID"), std::string::npos);
}

} // namespace
} // namespace aisle
