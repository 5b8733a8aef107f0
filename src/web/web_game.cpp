#include "web/web_game.h"

#include "engine/runtime.h"
#include "platform/log.h"
#include "web/web_saves.h"

#include <emscripten/emscripten.h>
#include <iostream>
#include <sstream>

namespace aisle {

namespace {
constexpr const char* kBootScene = "Boot";
WebGame* running = nullptr;

// The bot's verdict for the page (web/index.html shows it; tests read it).
EM_JS(void, AisleWebAutoplayDone, (int status), {
    if (typeof window != "undefined" && window.aisleAutoplayDone) window.aisleAutoplayDone(status);
});
} // namespace

WebGame::WebGame(WebGameSettings settings)
    : settings_(std::move(settings)), backend_(settings_.core), driver_(backend_),
      service_(settings_.service), serviceInstalled_(service_), page_(backend_) {}

WebGame* WebGame::current() {
    return running;
}

bool WebGame::Start(std::string& error) {
    WatchWebSaves();
    service_.Initialize();
    if (!page_.Open(settings_.page, error)) return false;
    running = this;
    if (!driver_.Load(kBootScene)) Debug::LogError(std::string("Cannot load the boot scene ") + kBootScene);
    autoplayPending_ = settings_.autoplayRuns > 0;
    // The bot or the driver alone plays; the page shows where it got to.
    if (autoplayPending_ || settings_.scripted) page_.SetScripted();
    emscripten_request_animation_frame_loop(&WebGame::OnAnimationFrame, this);
    return true;
}

EM_BOOL WebGame::OnAnimationFrame(double milliseconds, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    const bool going = game.page_.Tick(milliseconds / 1000.0);
    // The bot starts once the page shows its first frame; it plays to its
    // end in one go, as headless, and the page then shows its last frame.
    if (going && game.autoplayPending_) {
        game.autoplayPending_ = false;
        game.PlayAutoplay();
    }
    return going;
}

void WebGame::PlayAutoplay() {
    AutoplaySettings settings;
    settings.visitWardrobe = true; // the whole game: store runs and the wardrobe between them
    Autoplay bot(driver_, std::move(settings));
    const int status = bot.Play(settings_.autoplayRuns, std::cout);
    std::cout << std::flush;
    AisleWebAutoplayDone(status);
}

const std::string& WebGame::Run(const std::string& lines) {
    page_.SetScripted();
    answer_ = driver_.Run(lines);
    return answer_;
}

} // namespace aisle

extern "C" {

// The page's driver function: driver lines in, their answers out (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* aisle_web_run(const char* lines) {
    aisle::WebGame* game = aisle::WebGame::current();
    if (!game) return "error: the game has not started";
    return game->Run(lines ? lines : "").c_str();
}

} // extern "C"
