/*
 * Turns parsed options into what a backend needs before it can start: a save folder, a log sink
 * and the core's settings. MakeDataDir reports failure through its result and text; it throws
 * nothing for a folder the system refuses.
 */
#include "app/game_start.h"

#include "platform/log.h"
#include "ui/shop_real.h"

#include <iostream>
#include <system_error>

namespace aisle {

bool MakeDataDir(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A folder that already exists sets no error, so later starts succeed too.
    if (!ec) return true;
    error = "cannot create the data folder " + dir.string() + ": " + ec.message();
    return false;
}

void LogToStandardError() {
    Debug::SetSink([](LogLevel, std::string_view line) { std::cerr << line << '\n' << std::flush; });
}

HeadlessSettings StartSettings(const Options& options, const std::filesystem::path& dataDir) {
    if (!options.applicationId.empty()) ShopReal::applicationId = options.applicationId;
    HeadlessSettings settings;
    settings.screenWidth = options.screenWidth;
    settings.screenHeight = options.screenHeight;
    settings.dataDir = dataDir.string();
    settings.seed = options.seed;
    settings.clockStart = options.clockStart;
    return settings;
}

} // namespace aisle
