// What the real-money shop's exactly-once grant costs. Every delivery of a
// purchase looks its transaction up in the ledger, a restore once per
// purchase the store kept, so a full ledger's lookup is the hot part; a new
// grant then saves the ledger whole (the fsync before the rename dominates
// on the device's disk) and reading it back is what the first delivery of a
// process pays.
#include "core/save_file.h"
#include "engine/platform_state.h"
#include "ui/shop_real_ledger.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace aisle;

void FillLedger() {
    ShopRealLedger::isLoaded = true;
    ShopRealLedger::grantedIds.clear();
    for (size_t i = 0; i < kMaxGrantedPurchases; ++i)
        ShopRealLedger::grantedIds.push_back("offline-" + std::to_string(i + 1));
}

void BM_PaidAlreadyLookupInAFullLedger(benchmark::State& state) {
    FillLedger();
    const std::string absent = "offline-999999";
    for (auto _ : state)
        benchmark::DoNotOptimize(ShopRealLedger::IsGranted(absent));
    ShopRealLedger::grantedIds.clear();
    ShopRealLedger::isLoaded = false;
}
BENCHMARK(BM_PaidAlreadyLookupInAFullLedger)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FullLedgerSaveAndLoad(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "aisle_bench_XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot create a folder for the ledger");
        return;
    }
    const std::string saved = DeviceData().persistentDataPath;
    DeviceData().persistentDataPath = folder;
    FillLedger();
    for (auto _ : state) {
        SaveWriter writer;
        WriteGrantedPurchases(writer, ShopRealLedger::grantedIds, std::nullopt);
        if (!writer.Commit(SaveFilePath(kShopRealFileName))) {
            state.SkipWithError("save failed");
            break;
        }
        ShopRealLedger::isLoaded = false;
        ShopRealLedger::Load();
        benchmark::DoNotOptimize(ShopRealLedger::grantedIds.size());
    }
    ShopRealLedger::grantedIds.clear();
    ShopRealLedger::isLoaded = false;
    DeviceData().persistentDataPath = saved;
    ForgetKeptSaveFiles();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_FullLedgerSaveAndLoad)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
