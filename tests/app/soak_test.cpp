// A hundred bot runs in one process: every run is won, and the peak memory
// after a hundred runs is that of twenty: nothing piles up from run to run.
// The same hundred runs under the sanitizers are scripts/soak.sh.
#include "support/sanitized_build.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace aisle {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output; // standard output and error together
};

Outcome Play(int runs) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("aisle_soak_" + std::to_string(getpid()) + "_" + std::to_string(runs));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string command = std::string(AISLE_AISLE_EXE) + " --headless --autoplay " +
                                std::to_string(runs) + " --data-dir " + dir.string() + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.output.append(buffer, n);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dir);
    return outcome;
}

double PeakMegabytes(const std::string& output) {
    std::smatch m;
    static const std::regex peak(R"(peak memory ([0-9.]+) MB)");
    return std::regex_search(output, m, peak) ? std::stod(m[1]) : -1.0;
}

TEST(SoakTest, AHundredBotRunsAreAllWonWithFlatMemory) {
    // Unoptimised, the sanitizers slow the bot a hundredfold: there the soak
    // runs on the optimised clang sanitizer build instead (scripts/soak.sh).
    if (test::kSanitizedBuild) GTEST_SKIP() << "scripts/soak.sh runs the soak under the sanitizers";
    const Outcome hundred = Play(100);
    EXPECT_EQ(hundred.exitCode, 0) << hundred.output.substr(
        hundred.output.size() > 4000 ? hundred.output.size() - 4000 : 0);
    EXPECT_NE(hundred.output.find("autoplay: 100 of 100 runs won"), std::string::npos);
    for (const char* report : {"runtime error:", "AddressSanitizer", "LeakSanitizer"})
        EXPECT_EQ(hundred.output.find(report), std::string::npos) << report;
    const Outcome twenty = Play(20);
    ASSERT_EQ(twenty.exitCode, 0);
    const double at20 = PeakMegabytes(twenty.output), at100 = PeakMegabytes(hundred.output);
    ASSERT_GT(at20, 0.0);
    ASSERT_GT(at100, 0.0);
    // A few MB of slack for the allocator's page rounding.
    EXPECT_LE(at100, at20 * 1.05 + 3.0)
        << "peak memory " << at20 << " MB after 20 runs, " << at100 << " MB after 100";
}

} // namespace
} // namespace aisle
