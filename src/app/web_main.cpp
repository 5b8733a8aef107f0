// aisle in a browser: the page (web/index.html) passes its address's query
// as the command line (?autoplay=3&seed=1 is --autoplay 3 --seed 1; with
// ?script=driver only the page's driver function plays), the
// game boots into the page's canvas and runs on the browser's animation
// frames; main returns and the page keeps the game. The save folder is the
// browser's (/save, read in before main by web/pre.js).
#include "app/game_start.h"
#include "app/options.h"
#include "web/web_game.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr const char* kWebDataDir = "/save";
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    aisle::Options options;
    std::string error;
    if (!aisle::ParseOptions(args, options, error)) {
        std::cerr << "aisle: " << error << "\n" << aisle::Usage();
        return 2;
    }
    const std::filesystem::path dataDir = options.dataDir.empty() ? kWebDataDir : options.dataDir;
    if (!aisle::MakeDataDir(dataDir, error)) {
        std::cerr << "aisle: " << error << std::endl;
        return 1;
    }
    aisle::LogToStandardError();

    aisle::WebGameSettings settings;
    settings.core = aisle::StartSettings(options, dataDir);
    settings.service = options.service;
    settings.autoplayRuns = options.autoplayRuns;
    // ?script=driver: the page's driver function plays, as --script plays a file.
    settings.scripted = options.script.has_value();
    // --screen fixes the canvas's drawing buffer (tests compare pictures pixel for pixel).
    if (options.screenGiven) settings.page.fixedSize = {options.screenWidth, options.screenHeight};

    // The game lives as long as the page: main returns to the browser's event loop.
    static aisle::WebGame game(std::move(settings));
    if (!game.Start(error)) {
        std::cerr << "aisle: " << error << std::endl;
        return 1;
    }
    return 0;
}
