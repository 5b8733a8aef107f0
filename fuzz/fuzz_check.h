#pragma once
// What the harnesses share: a failed check stops the run at once, so
// libFuzzer keeps the input that caused it and a replaying test fails on it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace aisle::fuzz {

inline void Check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// A folder of this process's own under the temporary folder, emptied.
inline std::filesystem::path FreshFolder(std::string_view name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("aisle_fuzz_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace aisle::fuzz
