#pragma once
// The shipped game on a phone's screen, with the offline service started at
// once: the base of the layout tests that run at each screen size a release
// is checked at (PhoneSizes()).
#include "engine/platform_state.h"
#include "platform/scene.h"
#include "service/offline_service.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace aisle::test {

struct ScreenSize {
    int width, height;
};

inline auto PhoneSizes() {
    return ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2340});
}

inline std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class PhoneScreenGameTest : public ::testing::TestWithParam<ScreenSize> {
  protected:
    // folderPrefix names the test's save folder.
    explicit PhoneScreenGameTest(const char* folderPrefix) : folderPrefix_(folderPrefix) {}

    void SetUp() override {
        game_.emplace(folderPrefix_, 3);
        DeviceData().screenWidth = GetParam().width;
        DeviceData().screenHeight = GetParam().height;
        OfflineServiceSettings settings;
        settings.startupDelay = 0.0f;
        service_.Install(settings);
        service_->CompleteStartup();
    }
    void TearDown() override {
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
        game_.reset();
    }

    std::optional<ShippedGame> game_;
    InstalledService service_;

  private:
    const char* folderPrefix_;
};

} // namespace aisle::test
