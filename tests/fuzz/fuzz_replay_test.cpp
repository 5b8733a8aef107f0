// The fuzz harnesses' checks on their committed seeds and on every input that
// once failed them, under the compiler and sanitizers of this build: a
// failure found by fuzzing stays fixed.
#include "engine/platform_state.h"
#include "platform/static_holders.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include "harnesses.h"
#include <algorithm>
#include <cstdint>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// The name does three jobs: it is the folder of the inputs, part of the failure message and the
// suffix of the test's name, so it may hold only letters, digits and underscores.
struct Harness {
    const char* name;
    int (*run)(const uint8_t*, size_t);
    size_t minSeeds;
};

// Looks in the seed corpus first, then in the fixtures. A missing folder is skipped and subfolders
// are not entered, so the result can be empty.
std::vector<std::filesystem::path> InputsOf(const char* name) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& folder : {std::filesystem::path(AISLE_FUZZ_CORPUS) / name,
                                                std::filesystem::path(AISLE_TEST_FIXTURES) / "fuzz" / name}) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting replays the inputs in a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzReplayTest : public ::testing::TestWithParam<Harness> {
  protected:
    // Ends the world before the static holders are reset; left to the member's own destructor, it
    // would go after them.
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }
    // Built with the fixture, so one world serves all the inputs of a harness.
    std::optional<test::FixtureWorld> world_{std::in_place};
};

TEST_P(FuzzReplayTest, EverySeedAndEveryOnceFailingInputPassesTheHarness) {
    const Harness& h = GetParam();
    const auto inputs = InputsOf(h.name);
    // Without this, a wrong or empty folder would pass with no input run at all.
    ASSERT_GE(inputs.size(), h.minSeeds) << "the seeds of " << h.name << " are missing";
    for (const auto& file : inputs) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(h.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzReplayTest,
                         ::testing::Values(Harness{"save_files", fuzz::SaveFiles, 10},
                                           Harness{"save_lines", fuzz::SaveLines, 3},
                                           Harness{"command", fuzz::CommandLine, 5},
                                           Harness{"driven_game", fuzz::DrivenGame, 2},
                                           Harness{"scene", fuzz::SceneLoad, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace aisle
