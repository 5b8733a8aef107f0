// aisle: the game. Built with the window backend it plays in a window unless
// --headless is given, and a --script plays in that window. Headless, with
// --script the driver plays the commands, without it the game boots and
// plays a few seconds on its own, then reports where it got to; with
// --autoplay N the bot plays N store runs and prints a line for each.
#include "app/game_start.h"
#include "app/options.h"
#include "engine/runtime.h"
#include "headless/autoplay.h"
#include "headless/driver.h"
#include "platform/scene.h"
#include "service/service_host.h"

#ifdef AISLE_HAS_WINDOW
#include "window/window.h"
#endif

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kBootScene = "Boot";
constexpr float kUnattendedSeconds = 5.0f;

int PlayUnattended(aisle::Driver& driver) {
    driver.Seconds(kUnattendedSeconds);
    const std::string& scene = aisle::Scene::ActiveName();
    std::cout << (scene.empty() ? std::string("no scene") : "scene " + scene) << " after "
              << kUnattendedSeconds << " s\n"
              << aisle::OneLine(driver.Dump()) << std::endl;
    return 0;
}

int PlayScript(aisle::Driver& driver, const std::string& script) {
    if (script == "-") return driver.RunScript(std::cin, std::cout);
    std::ifstream file(script);
    if (!file) {
        std::cerr << "aisle: cannot read script '" << script << "'" << std::endl;
        return 1;
    }
    return driver.RunScript(file, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    aisle::Options options;
    std::string error;
    if (!aisle::ParseOptions(args, options, error)) {
        std::cerr << "aisle: " << error << "\n" << aisle::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << aisle::Usage();
        return 0;
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? aisle::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                : std::filesystem::path(options.dataDir);
    if (!aisle::MakeDataDir(dataDir, error)) {
        std::cerr << "aisle: " << error << std::endl;
        return 1;
    }
    aisle::LogToStandardError();

    aisle::HeadlessBackend backend(aisle::StartSettings(options, dataDir));
    aisle::Driver driver(backend);
    // One offline monetisation service for the process; it starts up while the game boots.
    aisle::OfflineService service(options.service);
    const aisle::OfflineServiceInstallation serviceInstalled(service);
    service.Initialize();
#ifdef AISLE_HAS_WINDOW
    aisle::Window window(backend);
    if (!options.headless) {
        aisle::WindowSettings windowSettings;
        windowSettings.showFrameTime = options.showFrameTime;
        if (options.screenGiven) {
            windowSettings.width = options.screenWidth;
            windowSettings.height = options.screenHeight;
        }
        if (!window.Open(windowSettings, error)) {
            std::cerr << "aisle: " << error << std::endl;
            return 1;
        }
    }
#endif

    const bool booted = static_cast<bool>(driver.Load(kBootScene));
    int status = 0;
    if (options.autoplayRuns > 0) {
        aisle::AutoplaySettings settings;
        std::set<std::string, std::less<>> photographed;
        if (!options.galleryDir.empty())
            settings.onMoment = [&](std::string_view moment) {
                if (!photographed.emplace(moment).second) return;
                const std::string file = options.galleryDir + "/" + std::string(moment) + ".png";
                if (const aisle::Reply reply = driver.Screenshot(file); !reply)
                    std::cerr << "aisle: " << reply.text << std::endl;
            };
        settings.visitWardrobe = true; // the whole game: store runs and the wardrobe between them
        settings.fightBattles = true;
        aisle::Autoplay bot(driver, std::move(settings));
        status = bot.Play(options.autoplayRuns, std::cout);
    } else if (options.script) {
        status = PlayScript(driver, *options.script);
    }
#ifdef AISLE_HAS_WINDOW
    else if (window.isOpen()) {
        window.Run();
        status = booted ? 0 : 1;
    }
#endif
    else {
        status = PlayUnattended(driver);
        if (!booted) status = 1;
    }
    // However the run ended (a quit, the end of the script), the game hears
    // that the application quits, once, and its objects go while the services
    // they may call are still there.
    backend.Quit();
    aisle::Runtime::Get().Reset();
    return status;
}
