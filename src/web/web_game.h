#pragma once
// The game in the page: the headless backend with its driver, the offline
// monetisation service and the page's canvas, alive for as long as the page.
// The page reaches the driver through aisle_web_run (its aisleDriver
// function), so tests and the bot play the browser build exactly as they
// play headless.
#include "headless/autoplay.h"
#include "headless/backend.h"
#include "headless/driver.h"
#include "service/offline_service.h"
#include "service/service_host.h"
#include "web/web_page.h"

#include <memory>
#include <string>

namespace aisle {

struct WebGameSettings {
    HeadlessSettings core;
    OfflineServiceSettings service;
    WebPageSettings page;
    int autoplayRuns = 0; // the bot plays this many store runs once the first frame is shown
    // Only the page's driver function advances the game, from its first frame
    // on, as `aisle --script` plays: the same lines give the same answers.
    bool scripted = false;
};

class WebGame {
  public:
    explicit WebGame(WebGameSettings settings);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Opens the canvas, boots the game and starts the animation-frame loop;
    // false, with the reason, when the page cannot draw.
    bool Start(std::string& error);

    // Runs driver lines and gives their answers, one per line. The first
    // call hands the game to the driver for good: the page stops running it
    // in real time and only shows the frames the driver runs.
    const std::string& Run(const std::string& lines);

    static WebGame* current();

  private:
    static EM_BOOL OnAnimationFrame(double milliseconds, void* self);
    void PlayAutoplay();

    WebGameSettings settings_;
    HeadlessBackend backend_;
    Driver driver_;
    OfflineService service_;
    OfflineServiceInstallation serviceInstalled_;
    WebPage page_;
    std::string answer_;
    bool autoplayPending_ = false;
};

} // namespace aisle
