#pragma once
// Common ground of the monetisation tests: a fresh game state and bridge, the
// tuned parameters back at the values a new process starts with, one offline
// service installed (ticked by the frame loop, its overlays drawn) writing its
// analytics to a fresh folder, and the fixture scenes first on the asset path.
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/win_button.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/random.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "service/service_host.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/player.h"
#include "support/fixture_world.h"
#include "ui/bridge/master_control.h"
#include "ui/free_box_counter.h"
#include "ui/reward_video_master.h"
#include "ui/reward_video_wheel.h"
#include "ui/shop_real_control.h"
#include "wardrobe/battle_panel.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aisle {

class MonetisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        MainThread::Drain();

        ResetStaticHolders();
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        std::string pattern = (std::filesystem::temp_directory_path() / "aisle_monetisation_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        DeviceData().persistentDataPath = dir_.string();
        Random::InitState(7u);

        InstallOfflineService(&service_);
        Debug::ClearHistory();
    }

    void TearDown() override {
        InstallOfflineService(nullptr);
        world_.reset();
        MainThread::Drain();
        ResetStaticHolders();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Frames of one fixed step each, the service ticking by the same time. A
    // frame is a hair longer than the step, so the float steps adding up
    // never leave a frame without its step.
    static constexpr float kStepFrame = Time::fixedDeltaTime + 1e-7f;
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(kStepFrame);
    }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / Time::fixedDeltaTime + 0.5f)); }

    // The service has started and the bridge heard it, as after the boot.
    void StartService() {
        service_.Initialize();
        service_.CompleteStartup();
        MasterControl::OnInitSDK(true);
    }

    void SetOnline(bool online) {
        DeviceData().reachability =
            online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
    }

    // Every line of analytics.jsonl, parsed.
    std::vector<nlohmann::json> AnalyticsEvents() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(nlohmann::json::parse(line, nullptr, false));
        return events;
    }

    std::filesystem::path dir_;
    OfflineService service_;

  private:
    std::optional<test::FixtureWorld> world_;
};

} // namespace aisle
