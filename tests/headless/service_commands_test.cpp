/*
 * Drives the offline service through the script lines a player of `aisle --script` would type, and
 * checks both the text answered and the state left behind. A line passes from the driver to the
 * installed service, which is reached through a process-wide pointer, as the device's network
 * state is. The fixture therefore sets up and clears that shared state around each test. Service
 * callbacks are checked after a `frames 1` line, so a test that expects one has to run a frame
 * first.
 */
#include "headless/service_commands.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "headless/command.h"
#include "platform/main_thread.h"
#include "service/service_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace aisle {
namespace {

class ServiceCommandsTest : public ::testing::Test {
  protected:
    // Runtime, main-thread queue and network state outlive a test, so they are put in a known
    // state first. The two file paths point into the temporary folder before the service is
    // installed, which keeps its output out of the working directory.
    void SetUp() override {
        Runtime::Get().Reset();
        MainThread::Drain();
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        service_.settings().analyticsFile = folder_ / "analytics.jsonl";
        service_.settings().purchasesFile = folder_ / "purchases.json";
        InstallOfflineService(&service_);
    }
    // Runs before the fixture's members are destroyed, so the installed pointer is cleared while
    // service_ still exists; otherwise it would dangle into the next test.
    void TearDown() override {
        InstallOfflineService(nullptr);
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        Runtime::Get().Reset();
        MainThread::Drain();
    }
    // One script line, as `aisle --script` runs it.
    std::string Run(std::string_view line) { return driver_.RunLine(line).value_or("(nothing)"); }

    // Declaration order matters: driver_ is built on backend_, and the folder is destroyed after
    // the service whose files are in it.
    TempFolder folder_{"aisle_command_service_"};
    OfflineService service_;
    HeadlessBackend backend_;
    Driver driver_{backend_};
};

// Outer spaces are dropped but the inner one stays, and the subcommand remains part of the text:
// "cohort Max Task" is one string, not split into words.
TEST_F(ServiceCommandsTest, TheServiceLineParsesAsOneCommand) {
    const ParsedLine parsed = ParseCommandLine("  service cohort Max Task  ");
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->kind, CommandKind::Service);
    EXPECT_EQ(parsed.command->text, "cohort Max Task");
}

TEST_F(ServiceCommandsTest, SettingsChangeWhileTheServiceRuns) {
    struct Case {
        const char* line;
        std::function<bool(const OfflineService&)> holds;
    };
    // The cases share one service and run in order, so an "on" after an "off" proves a real
    // change, and "cohort none" has a name to clear.
    const Case cases[] = {
        {"service video off", [](const OfflineService& s) { return !s.settings().videoAvailable; }},
        {"service video on", [](const OfflineService& s) { return s.settings().videoAvailable; }},
        {"service banner off", [](const OfflineService& s) { return !s.settings().bannerAvailable; }},
        {"service iap off", [](const OfflineService& s) { return !s.settings().purchasesEnabled; }},
        {"service iap on", [](const OfflineService& s) { return s.settings().purchasesEnabled; }},
        {"service cohort MaxTask8Ads",
         [](const OfflineService& s) { return s.CohortName() == "MaxTask8Ads"; }},
        {"service cohort Two words", [](const OfflineService& s) { return s.CohortName() == "Two words"; }},
        {"service cohort none", [](const OfflineService& s) { return !s.CohortName(); }},
        {"service network off",
         [](const OfflineService&) {
             return DeviceData().reachability == NetworkReachability::NotReachable;
         }},
        {"service network on",
         [](const OfflineService&) {
             // Accepts whichever reachable kind the command sets, not just the local network SetUp
             // chose.
             return DeviceData().reachability != NetworkReachability::NotReachable;
         }},
        {"service init", [](const OfflineService& s) { return s.IsInitialized(); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), "ok") << c.line;
        EXPECT_TRUE(c.holds(service_)) << c.line;
    }
}

TEST_F(ServiceCommandsTest, InitFinishesTheStartUpAndTheListenersHearItAtTheNextFrame) {
    int heard = 0;
    // A success adds 1 and a failure 100, so a total of 1 can only mean one successful call.
    service_.AddInitializedListener([&](bool ok) { heard += ok ? 1 : 100; });
    EXPECT_EQ(Run("service init"), "ok");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Run("frames 1"), "ok");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Run("service init"), "ok"); // already started: nothing more
    EXPECT_EQ(Run("frames 1"), "ok");
    EXPECT_EQ(heard, 1);
}

TEST_F(ServiceCommandsTest, OverlayCommandsAnswerTheOpenOverlay) {
    ASSERT_EQ(Run("service init"), "ok");
    std::vector<bool> videos;
    std::vector<bool> purchases;
    const auto video = [&] { service_.ShowRewardedVideo([&](bool watched) { videos.push_back(watched); }); };
    const auto purchase = [&] {
        service_.Purchase("aisle.pack", [&](const PurchaseResult& r) { purchases.push_back(r.success); });
    };
    struct Case {
        std::function<void()> open;
        const char* line;
    };
    // The order fixes the expected lists below: watch and close give videos {true, false}; buy,
    // cancel and watch give purchases {true, false, true}. The last pair shows that "watch" also
    // completes a purchase.
    const Case cases[] = {
        {video, "service watch"},     {video, "service close"},    {purchase, "service buy"},
        {purchase, "service cancel"}, {purchase, "service watch"},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_EQ(Run(c.line), "ok") << c.line;
        EXPECT_EQ(service_.overlay(), ServiceOverlay::None) << c.line;
    }
    Run("frames 1");
    EXPECT_EQ(videos, (std::vector<bool>{true, false}));
    EXPECT_EQ(purchases, (std::vector<bool>{true, false, true}));
}

TEST_F(ServiceCommandsTest, StatusReportsTheServiceAsOneLine) {
    Run("service cohort MaxTask4");
    Run("service init");
    service_.ShowRewardedVideo([](bool) {});
    const std::string status = Run("service status");
    // With exceptions turned off, a malformed answer becomes a non-object value, and the assertion
    // below can print it.
    const Json j = Json::parse(status, nullptr, false);
    ASSERT_TRUE(j.is_object()) << status;
    EXPECT_EQ(j["initialized"], true);
    EXPECT_EQ(j["overlay"], "video");
    // No frame has been run since the video opened, so the countdown is still at its full 5
    // seconds.
    EXPECT_FLOAT_EQ(j["remaining"].get<float>(), 5.0f);
    EXPECT_EQ(j["banner"], false);
    EXPECT_EQ(j["video"], true);
    EXPECT_EQ(j["network"], true);
    EXPECT_EQ(j["cohort"], "MaxTask4");
}

TEST_F(ServiceCommandsTest, BadLinesAreRefusedWithTheReason) {
    ASSERT_EQ(Run("service init"), "ok");
    service_.ShowRewardedVideo([](bool) {});
    struct Case {
        const char* line;
        const char* reason;
    };
    // The video opened above is what makes "service buy" a mismatch. The reverse does not hold:
    // "service watch" is accepted for a purchase.
    const Case cases[] = {
        {"service", "'service' needs a service command"},
        {"service video maybe", "'service video' needs on or off, got 'maybe'"},
        {"service network", "'service network' needs on or off, got ''"},
        {"service cohort", "'service cohort' needs a cohort name or none"},
        {"service buy", "'service buy': the open overlay is Rewarded video, not a purchase"},
        {"service watch now", "'service watch' takes no arguments, got 'now'"},
        {"service frobnicate", "unknown service command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        const std::string answer = Run(c.line);
        // The line number itself is not compared, only that the answer carries one.
        EXPECT_NE(answer.find("error: line "), std::string::npos) << c.line;
        EXPECT_NE(answer.find(c.reason), std::string::npos) << answer;
    }
    EXPECT_EQ(service_.overlay(), ServiceOverlay::RewardedVideo); // none of them touched it

    service_.CloseOverlay();
    EXPECT_NE(Run("service close").find("'service close': no overlay is open"), std::string::npos);
    // The service object lives on, but commands look for the installed one; TearDown clearing the
    // pointer again does no harm.
    InstallOfflineService(nullptr);
    EXPECT_NE(Run("service init").find("'service': no offline service is installed"), std::string::npos);
}

} // namespace
} // namespace aisle
