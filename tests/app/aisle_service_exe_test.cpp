// The real `aisle` executable with the offline service's options: the
// service starts up while the shipped boot scene runs, and the boot's
// subscription hands the cohort to the monetisation bridge.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Writes the script into dir, runs the executable through a shell and returns its standard output
// as lines without their newlines. The shell splits options into separate arguments. Standard
// error goes to log.txt, so log messages never mix with the answers. If the command cannot be
// launched the result is empty.
std::vector<std::string> RunAisle(const std::filesystem::path& dir, const std::string& options,
                                  const std::string& script) {
    const std::filesystem::path scriptFile = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(AISLE_AISLE_EXE) + " --headless --script " + scriptFile.string() +
                                " --data-dir " + (dir / "data").string() + " " + options + " 2>" +
                                (dir / "log.txt").string();
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return lines;
    std::string line;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), out)) {
        // fgets hands over at most 4095 characters, so a longer line arrives in pieces and is
        // joined here until its newline comes.
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    pclose(out);
    return lines;
}

TEST(AisleServiceExeTest, TheCohortReachesTheGameWhenTheServiceHasStarted) {
    std::string pattern = (std::filesystem::temp_directory_path() / "aisle_service_exe_XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // The scripted second outlasts the 0.5 startup delay, so the first status falls before the
    // start and the second after it.
    const auto lines = RunAisle(dir, "--cohort MaxTask8Ads --no-video --startup-delay 0.5",
                                "service status\nseconds 1\nservice status\ndump\nquit\n");
    ASSERT_EQ(lines.size(), 5u); // the three answers in JSON, and 'ok' for 'seconds' and 'quit'
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object check
    // below and prints the raw lines.
    const auto before = nlohmann::json::parse(lines[0], nullptr, false);
    const auto after = nlohmann::json::parse(lines[2], nullptr, false);
    const auto dump = nlohmann::json::parse(lines[3], nullptr, false);
    ASSERT_TRUE(before.is_object() && after.is_object() && dump.is_object())
        << lines[0] << lines[2] << lines[3];
    EXPECT_EQ(before["initialized"], false);
    EXPECT_EQ(before["cohort"], "MaxTask8Ads");
    EXPECT_EQ(before["video"], false);
    EXPECT_EQ(after["initialized"], true);
    EXPECT_EQ(dump["MasterControl"]["isInit"], true);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace aisle
