#pragma once
// A headless game on the shipped assets, as a player's device runs it: the
// runtime and the game state fresh, a data folder of its own named after the
// test, the backend and its driver. Everything goes when it does.
#include "engine/runtime.h"
#include "headless/driver.h"
#include "platform/log.h"
#include "platform/static_holders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace aisle::test {

class ShippedGame {
  public:
    ShippedGame(const std::string& folderPrefix, uint32_t seed) {
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots({AISLE_ASSETS_DIR});
        ResetStaticHolders();
        Debug::ClearHistory();
        // The process id too: other builds on the machine run the same test at the same time.
        dataDir_ = std::filesystem::temp_directory_path() /
                   (folderPrefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                    std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        seed_ = seed;
        Start();
    }
    // The game quit and started again on the same data folder: only what the
    // save files hold carries over.
    void Relaunch() {
        driver_.reset();
        backend_.reset();
        Runtime::Get().Reset();
        ResetStaticHolders();
        Debug::ClearHistory();
        Start();
    }
    ~ShippedGame() {
        driver_.reset();
        backend_.reset();
        Runtime::Get().Reset();
        ResetStaticHolders();
        std::filesystem::remove_all(dataDir_);
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    Driver& driver() { return *driver_; }
    HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    void Start() {
        HeadlessSettings settings;
        settings.dataDir = dataDir_.string();
        settings.seed = seed_;
        backend_ = std::make_unique<HeadlessBackend>(settings);
        driver_ = std::make_unique<Driver>(*backend_);
    }

    uint32_t seed_ = 0;
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Driver> driver_;
};

} // namespace aisle::test
