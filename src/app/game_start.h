#pragma once
// What every backend's main does with its command line before the game
// starts: the desktop's and the page's alike.
#include "app/options.h"
#include "headless/backend.h"

#include <filesystem>
#include <string>

namespace aisle {

// Creates the save folder; false with the reason when it cannot be made.
bool MakeDataDir(const std::filesystem::path& dir, std::string& error);

// The game's log, line by line and unchanged, on standard error, so standard
// output keeps the driver's answers.
void LogToStandardError();

// The game core's settings from the command line; also names the packs
// after --app-id, since the real-money shop reads that before any scene.
HeadlessSettings StartSettings(const Options& options, const std::filesystem::path& dataDir);

} // namespace aisle
