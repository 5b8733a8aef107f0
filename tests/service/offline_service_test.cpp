/*
 * Drives an OfflineService by hand and checks what its callers hear. Time reaches the service
 * through Tick, and its answers are posted to the main thread queue, so a callback is heard after
 * MainThread::Drain has run. Reports and purchases go to files in a folder of the test's own, and
 * a second service built from the same settings stands for the next start of the game. The last
 * test checks the queue itself with a second thread and a runtime frame.
 */
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/main_thread.h"
#include "service/offline_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <thread>

namespace aisle {
namespace {

class OfflineServiceTest : public ::testing::Test {
  protected:
    // Runtime, queue and device state are shared between tests. Drain runs what an earlier test
    // left posted before this test adds callbacks of its own.
    void SetUp() override {
        Runtime::Get().Reset();
        MainThread::Drain();
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        dir_ = std::filesystem::temp_directory_path() /
               ("aisle_service_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        service_.settings().analyticsFile = dir_ / "analytics.jsonl";
        service_.settings().purchasesFile = dir_ / "purchases.json";
    }
    void TearDown() override {
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        std::filesystem::remove_all(dir_);
    }
    // One frame: the service advances and posted callbacks run at the next drain.
    void Step(float seconds) {
        service_.Tick(seconds);
        MainThread::Drain();
    }
    // A failed ASSERT in here leaves this helper only; the calling test goes on.
    void StartUp() {
        service_.Initialize();
        Step(service_.settings().startupDelay);
        ASSERT_TRUE(service_.IsInitialized());
    }

    std::filesystem::path dir_;
    OfflineService service_;
};

TEST_F(OfflineServiceTest, StartUpFinishesAfterItsDelayAndNotifiesOnce) {
    int heard = 0;
    // A success adds 1 and a failure 100, so one sum tells a repeated call from a wrong result.
    service_.AddInitializedListener([&](bool ok) { heard += ok ? 1 : 100; });
    service_.Initialize();
    Step(0.5f);
    EXPECT_FALSE(service_.IsInitialized());
    EXPECT_EQ(heard, 0);
    Step(0.5f);
    EXPECT_TRUE(service_.IsInitialized());
    EXPECT_EQ(heard, 1);
    Step(1.0f);
    EXPECT_EQ(heard, 1);
    // A listener that comes late still hears it.
    service_.AddInitializedListener([&](bool) { ++heard; });
    MainThread::Drain();
    EXPECT_EQ(heard, 2);
}

TEST_F(OfflineServiceTest, VideoOutcomes) {
    struct Case {
        const char* name;
        std::function<void(OfflineService&)> act;
        bool expected;
    };
    // The acts end the video without draining the queue, which lets the loop check that the
    // outcome is posted and not called on the spot. Five seconds is the video's full length;
    // closing it after 2 s counts as unwatched, while FinishOverlay counts as watched with no time
    // passed.
    const Case cases[] = {
        {"watched to the end", [](OfflineService& s) { s.Tick(5.0f); }, true},
        {"closed early",
         [](OfflineService& s) {
             s.Tick(2.0f);
             s.CloseOverlay();
         },
         false},
        {"finished at once", [](OfflineService& s) { s.FinishOverlay(); }, true},
    };
    StartUp();
    for (const Case& c : cases) {
        std::optional<bool> outcome;
        service_.ShowRewardedVideo([&](bool watched) { outcome = watched; });
        EXPECT_EQ(service_.overlay(), ServiceOverlay::RewardedVideo) << c.name;
        c.act(service_);
        EXPECT_FALSE(outcome.has_value()) << c.name << ": delivered before the main loop drained";
        MainThread::Drain();
        ASSERT_TRUE(outcome.has_value()) << c.name;
        EXPECT_EQ(*outcome, c.expected) << c.name;
        EXPECT_EQ(service_.overlay(), ServiceOverlay::None) << c.name;
    }
}

// A refused video gives no answer at all, not even false, so a caller must not wait for one. The
// three refusals are: not started, no video, no network.
TEST_F(OfflineServiceTest, VideoRequestWithoutAvailableVideoIsDropped) {
    bool heard = false;
    service_.ShowRewardedVideo([&](bool) { heard = true; }); // not started yet
    StartUp();
    service_.settings().videoAvailable = false;
    service_.ShowRewardedVideo([&](bool) { heard = true; });
    service_.settings().videoAvailable = true;
    DeviceData().reachability = NetworkReachability::NotReachable;
    service_.ShowRewardedVideo([&](bool) { heard = true; });
    // Twice a video's length: one that had started would have ended and answered by now.
    Step(10.0f);
    EXPECT_FALSE(heard);
    EXPECT_EQ(service_.overlay(), ServiceOverlay::None);
}

// Unlike a video, an interstitial that cannot be shown still calls back. A shown one is still up
// after 2.9 s, and 2.9 + 0.2 = 3.1 s passes its 3 s and completes it.
TEST_F(OfflineServiceTest, InterstitialAlwaysCompletesSoNoCallerHangs) {
    int completed = 0;
    service_.ShowInterstitial([&] { ++completed; }); // before start-up: nothing to show
    MainThread::Drain();
    EXPECT_EQ(completed, 1);
    StartUp();
    service_.ShowInterstitial([&] { ++completed; });
    EXPECT_EQ(service_.overlay(), ServiceOverlay::Interstitial);
    Step(2.9f);
    EXPECT_EQ(completed, 1);
    Step(0.2f);
    EXPECT_EQ(completed, 2);
}

TEST_F(OfflineServiceTest, BannerNeedsStartUp) {
    service_.ShowBanner();
    EXPECT_FALSE(service_.isBannerShown());
    StartUp();
    service_.ShowBanner();
    EXPECT_TRUE(service_.isBannerShown());
}

// One Drain delivers the three answers in the order they were posted. The third purchase needs
// neither confirm nor cancel: with purchases disabled it fails by itself, still naming its
// product.
TEST_F(OfflineServiceTest, PurchaseCompletesOrFailsWithItsProduct) {
    StartUp();
    std::vector<PurchaseResult> results;
    auto record = [&](const PurchaseResult& r) { results.push_back(r); };
    service_.Purchase("com.aisle.pack1", record);
    EXPECT_EQ(service_.overlayProduct(), "com.aisle.pack1");
    service_.ConfirmPurchase();
    service_.Purchase("com.aisle.pack2", record);
    service_.CancelPurchase();
    service_.settings().purchasesEnabled = false;
    service_.Purchase("com.aisle.pack3", record);
    MainThread::Drain();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].productId, "com.aisle.pack1");
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].failureReason, "cancelled");
    EXPECT_FALSE(results[2].success);
    EXPECT_EQ(results[2].productId, "com.aisle.pack3");

    std::optional<bool> restored;
    service_.RestorePurchases([&](bool ok) { restored = ok; });
    MainThread::Drain();
    // Purchases are still disabled here. An optional that was never set is not equal to false, so
    // this also proves that the callback ran.
    EXPECT_EQ(restored, false);
}

// The store keeps what it sold on the disk: an unfinished purchase reaches the
// receiver of the next start once, a restore delivers everything with the
// same ids, a finished one is not delivered at a start again, and a damaged
// record is a store that knows of no purchases.
TEST_F(OfflineServiceTest, PurchasesOutliveTheServiceUntilFinishedAndARestoreBringsAllBack) {
    StartUp();
    service_.Purchase("com.aisle.pack1", {});
    service_.ConfirmPurchase();
    service_.Purchase("com.aisle.pack2", {});
    service_.ConfirmPurchase();
    ASSERT_EQ(service_.transactions().size(), 2u);
    const std::string first = service_.transactions()[0].id, second = service_.transactions()[1].id;
    EXPECT_NE(first, second);
    // Finishing stops the delivery at a start but keeps the record: the restore further down
    // brings this purchase back too.
    service_.FinishPurchase(first);
    MainThread::Drain();

    std::vector<PurchaseResult> heard;
    // Reads the purchases file the first service wrote, as the settings are the same. The listener
    // is set before Initialize, so that what start-up delivers is heard.
    OfflineService next(service_.settings());
    next.SetPurchaseListener([&](const PurchaseResult& r) { heard.push_back(r); });
    next.Initialize();
    next.CompleteStartup();
    MainThread::Drain();
    ASSERT_EQ(heard.size(), 1u) << "only the unfinished purchase";
    EXPECT_EQ(heard[0].transactionId, second);
    EXPECT_EQ(heard[0].productId, "com.aisle.pack2");
    EXPECT_TRUE(heard[0].success);

    heard.clear();
    bool restored = false;
    next.RestorePurchases([&](bool ok) { restored = ok; });
    MainThread::Drain();
    EXPECT_TRUE(restored);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].transactionId, first);
    EXPECT_EQ(heard[1].transactionId, second);

    // A third purchase gets an id of its own, though the counter lives in the file.
    next.Purchase("com.aisle.pack3", {});
    // The purchase was given no receiver, so its result has to reach the listener; otherwise heard
    // would still end with the second id and the comparison would fail.
    next.ConfirmPurchase();
    MainThread::Drain();
    EXPECT_EQ(heard.back().transactionId, next.transactions().back().id);
    EXPECT_NE(next.transactions().back().id, first);
    EXPECT_NE(next.transactions().back().id, second);

    // Cut-off text, valid JSON that is not an object, and a list in which no entry has both a text
    // id and a product.
    for (const char* damaged : {"{", "[1,2]", "{\"transactions\": [{\"id\": 3}, 7, {\"product\": \"x\"}]}"}) {
        std::ofstream(service_.settings().purchasesFile, std::ios::trunc) << damaged;
        OfflineService fresh(service_.settings());
        EXPECT_TRUE(fresh.transactions().empty()) << damaged;
    }
}

TEST_F(OfflineServiceTest, AnalyticsAppendAfterADamagedLastLine) {
    {
        std::ofstream damaged(dir_ / "analytics.jsonl");
        damaged << "{\"event\":\"game_started\",\"lev"; // cut short, no newline
    }
    // The service was not started, and the report is written all the same. It has to begin on a
    // new line, or it would be glued to the broken one and lost with it.
    service_.ReportGameFinished(true, 70.0f, "7");
    std::ifstream in(dir_ / "analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    auto event = nlohmann::json::parse(second, nullptr, false);
    ASSERT_FALSE(event.is_discarded()) << second;
    EXPECT_EQ(event["event"], "game_finished");
    EXPECT_EQ(event["win"], true);
    EXPECT_EQ(event["score"], 70.0);
    EXPECT_EQ(event["level"], "7");
    EXPECT_TRUE(event.contains("time"));
}

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    Runtime::Get().Reset();
    MainThread::Drain();
    std::thread::id ranOn;
    std::thread worker([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // The join before this makes reading ranOn free of a race. A default id means that the work
    // has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    Runtime::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace aisle
