#pragma once
// The ground a scene test stands on: a fresh runtime that looks for scenes and
// templates in the test fixtures before the shipped assets, with the asset
// folders and the device state put back as they were when the test ends.
#include "engine/platform_state.h"
#include "engine/runtime.h"

#include <filesystem>
#include <vector>

namespace aisle::test {

class FixtureWorld {
  public:
    FixtureWorld() : savedRoots_(Runtime::Get().assetRoots()), savedDevice_(DeviceData()) {
        Runtime& rt = Runtime::Get();
        rt.Reset();
        std::vector<std::filesystem::path> roots{AISLE_TEST_FIXTURES};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        rt.SetAssetRoots(roots);
    }
    ~FixtureWorld() {
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots(savedRoots_);
        DeviceData() = savedDevice_;
    }
    FixtureWorld(const FixtureWorld&) = delete;
    FixtureWorld& operator=(const FixtureWorld&) = delete;

  private:
    std::vector<std::filesystem::path> savedRoots_;
    DeviceState savedDevice_;
};

} // namespace aisle::test
