#pragma once
// The `aisle` command line.
#include "service/offline_service.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace aisle {

struct Options {
    bool headless = false;
    std::optional<std::string> script; // a file, or "-" for standard input
    std::string dataDir;               // empty: the platform's default folder
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenGiven = false; // a window opens at 540 x 960 unless --screen says otherwise
    std::optional<uint32_t> seed;
    // --clock: the device's local time the game starts at, held still.
    std::optional<std::chrono::system_clock::time_point> clockStart;
    OfflineServiceSettings service; // the offline monetisation service
    std::string applicationId;      // --app-id: the store identifier of the packs; empty: the game's own
    int autoplayRuns = 0;           // --autoplay N: the bot plays N store runs (headless)
    std::string galleryDir;         // --gallery DIR: the bot's runs photographed into DIR
    bool showFrameTime = false;     // --show-fps: the window starts with its frame-time readout on
    bool help = false;
};

// Reads the arguments after the program name. Each option takes its value as
// the next argument or after '='. Returns false with `error` set on anything
// it does not understand.
bool ParseOptions(std::span<const std::string_view> args, Options& out, std::string& error);

std::string Usage();

// $XDG_DATA_HOME/aisle, else $HOME/.local/share/aisle, else ./aisle-data.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

} // namespace aisle
