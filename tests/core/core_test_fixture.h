#pragma once
// Common ground of the game core's tests: a fresh game state, a fresh save
// folder, the fixture scenes as the only asset folder (the shipped store and
// map scenes change as they are authored; the tests' tiny "Boot", "Level6"
// and "WorldMap" stand in for them), and no hooks or device state carried
// over from other tests.
#include "core/core_hooks.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/static_holders.h"
#include "ui/bridge/master_control.h"
#include "ui/free_box_counter.h"
#include "ui/reward_video_wheel.h"
#include "wardrobe/easter_eggs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace aisle {

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime& rt = Runtime::Get();
        rt.Reset();
        savedRoots_ = rt.assetRoots();
        rt.SetAssetRoots({AISLE_TEST_FIXTURES});

        ResetStaticHolders();

        savedDevice_ = DeviceData();
        std::string pattern = (std::filesystem::temp_directory_path() / "aisle_core_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        DeviceData().persistentDataPath = dir_.string();

        savedBootHooks_ = BootHooks::Get();
        savedFlowHooks_ = SceneFlowHooks::Get();
        BootHooks::Get() = {};
        SceneFlowHooks::Get() = {};
        Debug::ClearHistory();
    }

    void TearDown() override {
        BootHooks::Get() = savedBootHooks_;
        SceneFlowHooks::Get() = savedFlowHooks_;
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots(savedRoots_);
        DeviceData() = savedDevice_;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ResetStaticHolders();
    }

    std::filesystem::path File(const std::string& name) const { return dir_ / name; }
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

    std::filesystem::path dir_;

  private:
    std::vector<std::filesystem::path> savedRoots_;
    DeviceState savedDevice_;
    BootHooks savedBootHooks_;
    SceneFlowHooks savedFlowHooks_;
};

} // namespace aisle
