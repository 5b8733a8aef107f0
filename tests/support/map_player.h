#pragma once
// A player on the shipped world map, for the flow tests that play its menus:
// the game on a data folder of its own (ShippedGame), which the test fills
// with its save files before Start, the offline service the executable runs
// it with, and the boot past the map's start screen onto the play panel. A
// relaunch quits as a player does (the menus save on the way out), starts the
// game again on the same folder and comes back to the play panel: only what
// the save files hold carries over.
#include "core/game.h"
#include "core/registry.h"
#include "engine/platform_state.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "ui/main_ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aisle::test {

class MapPlayerTest : public ::testing::Test {
  protected:
    MapPlayerTest() { serviceSettings_.startupDelay = 0.0f; }

    void TearDown() override {
        Stop();
        game_.reset();
        DeviceData().fixedNow.reset(); // the device clock runs again for later tests
    }

    // A fresh data folder; the game starts on it with Start.
    void NewGame(const std::string& folderPrefix, uint32_t seed) { game_.emplace(folderPrefix, seed); }

    // The service as serviceSettings_ says, the boot, the map, a tap past its
    // start screen and the pre-play glide onto the play panel.
    void Start() {
        driver_ = &game_->driver();
        BeforeBoot();
        service_.Install(serviceSettings_);
        ASSERT_TRUE(driver_->Load("Boot"));
        ASSERT_TRUE(driver_->WaitScene(GamePlay::kWorldMap, 5));
        driver_->Frames(2);
        driver_->Tap(540, 960);
        ASSERT_TRUE(RunUntilMenu(MainMenuEnum::PLAY, 10));
        AfterPlayPanel();
    }
    // The game's objects go while the service they may call is still there.
    void Stop() {
        if (!game_) return;
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
    }
    // The player quits: the menus save on the way out, and the game is gone.
    void Quit() {
        driver_->Quit();
        driver_->Frames(1);
        Stop();
    }
    void Relaunch() {
        Quit();
        game_->Relaunch();
        Start();
    }

    // Frames until `done`, at most `seconds` long.
    template <class Done> bool RunUntil(const Done& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            driver_->Frames(1);
        }
        return done();
    }
    bool RunUntilMenu(MainMenuEnum menu, float seconds) {
        return RunUntil([&] { return IsPresent(Game::mainUI) && Menu() == menu; }, seconds);
    }
    static MainMenuEnum Menu() { return Game::mainUI->GetActiveMenu(); }
    // A press on the object at `path`, as a finger's, and the frame after it.
    void Press(std::string_view path) {
        GameObject* go = Scene::Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(driver_->Press(*go)) << path;
        driver_->Frames(1);
    }
    static bool Shown(std::string_view path) {
        const GameObject* go = Scene::Find(path);
        return go && go->activeInHierarchy();
    }

    // What a test holds still or changes before each start (the device
    // clock, the service's settings) and does once the play panel is up.
    virtual void BeforeBoot() {}
    virtual void AfterPlayPanel() {}

    std::optional<ShippedGame> game_;
    Driver* driver_ = nullptr;
    InstalledService service_;
    // The next start's service; a test changes them before Start or Relaunch.
    OfflineServiceSettings serviceSettings_;
};

} // namespace aisle::test
