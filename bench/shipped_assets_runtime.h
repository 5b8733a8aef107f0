#pragma once
// A benchmark's runtime over the shipped game's assets, emptied first and,
// however the benchmark ends, emptied again with its asset roots given back,
// so the next benchmark finds it as it was.
#include "engine/runtime.h"
#include "platform/static_holders.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace aisle::bench {

class ShippedAssetsRuntime {
  public:
    ShippedAssetsRuntime() : runtime_(Runtime::Get()), roots_(runtime_.assetRoots()) {
        runtime_.Reset();
        ResetStaticHolders();
        runtime_.SetAssetRoots({AISLE_BENCH_ASSETS});
    }
    ~ShippedAssetsRuntime() {
        runtime_.Reset();
        runtime_.SetAssetRoots(std::move(roots_));
    }
    ShippedAssetsRuntime(const ShippedAssetsRuntime&) = delete;
    ShippedAssetsRuntime& operator=(const ShippedAssetsRuntime&) = delete;

    Runtime& operator*() const { return runtime_; }

  private:
    Runtime& runtime_;
    std::vector<std::filesystem::path> roots_;
};

} // namespace aisle::bench
