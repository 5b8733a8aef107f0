/*
 * Drives MasterControl, the bridge between the game and its monetisation service, against an
 * offline service and checks what passes each way. Requests for banners, videos, privacy settings
 * and restored purchases go out; start-up results, rewards and answers come back, and level events
 * end up in the analytics file. The bridge's flags and the tuned game parameters are static, so
 * cases that share a test reset them or count on the next start-up to do so. A case that needs a
 * service in another state installs a local one and puts the fixture's back before the local one
 * is destroyed.
 */
#include "monetisation_fixture.h"

#include "core/game_play.h"
#include "platform/scene.h"

#include <functional>
#include <optional>

namespace aisle {
namespace {

using MasterControlTest = MonetisationTest;

TEST_F(MasterControlTest, TheBannerIsRefusedUntilTheBridgeHeardTheStartUp) {
    service_.Initialize();
    service_.CompleteStartup(); // the service could show one, but the bridge has not heard yet
    EXPECT_FALSE(MasterControl::ShowBanner());
    EXPECT_FALSE(service_.isBannerShown());

    // This call is what opens the bridge; a service that has finished starting is not enough by
    // itself.
    MasterControl::OnInitSDK(true);
    EXPECT_TRUE(MasterControl::ShowBanner());
    EXPECT_TRUE(service_.isBannerShown());
    MasterControl::HideBanner();
    EXPECT_FALSE(service_.isBannerShown());

    // Switched off after start-up and after a banner has already been shown, so the refusal proves
    // that availability counts at each request and not just once.
    service_.settings().bannerAvailable = false;
    EXPECT_FALSE(MasterControl::ShowBanner());
    EXPECT_FALSE(service_.isBannerShown());
}

TEST_F(MasterControlTest, TheStartUpAppliesTheDefaultsOfEveryTunedParameter) {
    // The values before start-up differ from the ones expected after it, 8 against 5 tasks and
    // gift level 3 against 2, so the checks below cannot pass on untouched values.
    EXPECT_EQ(BuyList::maxPossibleTaskCount, 8); // before the service has started
    EXPECT_FALSE(GuideButton::isFree);
    EXPECT_EQ(FreeBoxCounter::giftLevel, 3);

    MasterControl::OnInitSDK(false); // the result is not looked at

    EXPECT_TRUE(MasterControl::isInit);
    EXPECT_EQ(BuyList::maxPossibleTaskCount, 5);
    EXPECT_FALSE(BuyList::isAdsOnSecondListPart);
    EXPECT_EQ(FreeBoxCounter::giftLevel, 2);
    EXPECT_FLOAT_EQ(Player::moveSpeedMultiply, 1.5f);
    EXPECT_FLOAT_EQ(Player::lineMoveSpeedMultiply, 1.25f);
    EXPECT_TRUE(WinButton::isUse);
    EXPECT_FALSE(GuideButton::isAltView);
    EXPECT_TRUE(GuideButton::isUse);
    EXPECT_TRUE(GuideButton::isFree);
    EXPECT_TRUE(BattlePanel::isUse);
    EXPECT_FALSE(ShopRealControl::isFreeFirstSibling);
}

TEST_F(MasterControlTest, CohortsAreComparedExactly) {
    struct Case {
        std::optional<std::string> cohort;
        int32_t maxTasks;
        bool adsOnSecondPart;
        bool freePackFirst;
    };
    // Run one after another: each start-up sets the defaults first, so no
    // cohort's change outlives the next configuration.
    const Case cases[] = {
        {std::nullopt, 5, false, false},  {"MaxTask4", 4, false, false},     {"MaxTask8Ads", 8, true, false},
        {"MaxTask8", 8, false, false},    {"FreePackFirst", 5, false, true}, {"maxtask4", 5, false, false},
        {"MAXTASK8ADS", 5, false, false}, {"MaxTask4 ", 5, false, false},    {"", 5, false, false},
        {"Gold", 5, false, false},
    };
    for (const Case& c : cases) {
        // The quotes make a trailing space visible in a failure message.
        SCOPED_TRACE(c.cohort ? "'" + *c.cohort + "'" : std::string("no cohort"));
        service_.settings().cohort = c.cohort;
        MasterControl::OnInitSDK(true);
        EXPECT_EQ(BuyList::maxPossibleTaskCount, c.maxTasks);
        EXPECT_EQ(BuyList::isAdsOnSecondListPart, c.adsOnSecondPart);
        EXPECT_EQ(ShopRealControl::isFreeFirstSibling, c.freePackFirst);
        EXPECT_TRUE(GuideButton::isFree); // the defaults come whatever the cohort
    }
}

TEST_F(MasterControlTest, AnalyticsEventsAlternate) {
    using Call = std::function<void()>;
    // Wraps a call to be made later. The level is captured by value, as the parameter is gone by
    // the time the case runs it.
    const auto started = [](int32_t level) -> Call {
        return [level] { MasterControl::OnGameStarted(level); };
    };
    const auto finished = [](bool win, int32_t level) -> Call {
        return [win, level] { MasterControl::OnGameFinished(win, level); };
    };
    struct Case {
        const char* name;
        std::vector<Call> calls;
        std::vector<std::string> events; // "started L" or "finished WIN SCORE L"
    };
    // The score is ten times the level, won or lost: level 7 gives 70 and a lost level 3 gives 30.
    // Of two equal events in a row the first one counts, so the win that follows the loss at level
    // 3 leaves no trace.
    const Case cases[] = {
        {"two starts in a row send one", {started(1), started(1)}, {"started 1"}},
        {"a finish lets the next start through",
         {started(1), finished(true, 7), started(8)},
         {"started 1", "finished true 70 7", "started 8"}},
        {"two finishes in a row send one", {finished(false, 3), finished(true, 3)}, {"finished false 30 3"}},
        {"the first event may be a finish",
         {finished(true, 7), started(8), started(8), finished(false, 8), finished(false, 8)},
         {"finished true 70 7", "started 8", "finished false 80 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With both flags clear either kind of event may come first, which the last case depends
        // on.
        MasterControl::isLevelStarted = false;
        MasterControl::isLevelFinished = false;
        std::filesystem::remove(dir_ / "analytics.jsonl");
        for (const Call& call : c.calls)
            call();

        std::vector<std::string> seen;
        for (const nlohmann::json& e : AnalyticsEvents()) {
            ASSERT_TRUE(e.is_object());
            EXPECT_TRUE(e.contains("time"));
            ASSERT_TRUE(e["level"].is_string()); // the level goes as text
            const std::string level = e["level"].get<std::string>();
            if (e["event"] == "game_started") {
                seen.push_back("started " + level);
            } else {
                ASSERT_EQ(e["event"], "game_finished");
                // The score is read as a double and cut to a whole number, so 70.0 compares as
                // "70".
                seen.push_back("finished " + std::string(e["win"].get<bool>() ? "true" : "false") + " " +
                               std::to_string(static_cast<int>(e["score"].get<double>())) + " " + level);
            }
        }
        EXPECT_EQ(seen, c.events);
    }
}

TEST_F(MasterControlTest, FinishingLevelSevenScoresSeventy) {
    MasterControl::OnGameFinished(true, 7);
    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "game_finished");
    EXPECT_EQ(events[0]["win"], true);
    EXPECT_DOUBLE_EQ(events[0]["score"].get<double>(), 70.0);
    EXPECT_EQ(events[0]["level"], "7");
    // The two flags swap with each event: now a start would go through and a second finish would
    // be held back.
    EXPECT_TRUE(MasterControl::isLevelFinished);
    EXPECT_FALSE(MasterControl::isLevelStarted);
}

TEST_F(MasterControlTest, ARewardedVideoRaisesItsOutcomeAndARequestWithoutOneIsDropped) {
    struct Case {
        const char* name;
        bool started;
        bool videos;
        bool online;
        std::function<void(OfflineService&)> end; // how the video ends, if one plays
        std::optional<bool> outcome;
    };
    const auto watch = [](OfflineService& s) { s.FinishOverlay(); };
    const auto close = [](OfflineService& s) { s.CloseOverlay(); };
    // The outcome is true for a video watched to the end and false for one closed early. No value
    // means that no video plays, and then the listener must hear nothing at all, not even false.
    const Case cases[] = {
        {"watched to the end", true, true, true, watch, true},
        {"closed early", true, true, true, close, false},
        {"no videos", true, false, true, nullptr, std::nullopt},
        {"offline", true, true, false, nullptr, std::nullopt},
        {"before start-up", false, true, true, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineService service;
        service.settings().videoAvailable = c.videos;
        InstallOfflineService(&service);
        if (c.started) {
            service.Initialize();
            service.CompleteStartup();
        }
        SetOnline(c.online);
        std::vector<bool> outcomes;
        // The event is static and the listener below refers to this round's vector. Without the
        // clearing, the previous round's listener would be called too, with a vector that no
        // longer exists.
        MasterControl::OnRewardEvent.RemoveAllListeners();
        MasterControl::OnRewardEvent.AddListener(nullptr,
                                                 [&](bool rewarded) { outcomes.push_back(rewarded); });

        // Three things have to agree: the availability reported beforehand, the overlay on screen
        // after the request and whether an outcome arrives.
        EXPECT_EQ(MasterControl::IsVideoAvailable(), c.outcome.has_value());
        MasterControl::ShowRewardedVideo();
        EXPECT_EQ(service.overlay() == ServiceOverlay::RewardedVideo, c.outcome.has_value());
        // Cases in which no video plays carry an empty function, and calling that would throw.
        if (c.end) c.end(service);
        Steps(400); // far past any video: nothing is left waiting to answer
        EXPECT_EQ(outcomes, c.outcome ? std::vector<bool>{*c.outcome} : std::vector<bool>{});
        // The local service dies at the end of this round, so the fixture's has to be back in
        // place first.
        InstallOfflineService(&service_);
    }
    SetOnline(true);
}

TEST_F(MasterControlTest, TheGameIsReportedInteractableOnce) {
    MasterControl::OnGameInteractable();
    MasterControl::OnGameInteractable();
    MasterControl::OnGameInteractable();
    EXPECT_EQ(service_.interactableNotices(), 1);
    EXPECT_TRUE(MasterControl::isInteractable);
}

TEST_F(MasterControlTest, PrivacySettingsAndRestoreGoToTheService) {
    MasterControl::ShowGDPRSettings();
    EXPECT_EQ(service_.overlay(), ServiceOverlay::Privacy);
    service_.CloseOverlay();

    struct Case {
        bool started;
        bool purchases;
        bool expected;
    };
    // Restoring succeeds only when the service has started and purchases are enabled. In the other
    // two cases the callback still comes, with false.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        OfflineService service;
        service.settings().purchasesEnabled = c.purchases;
        InstallOfflineService(&service);
        if (c.started) {
            service.Initialize();
            service.CompleteStartup();
        }
        // Declared ahead of the request because the callback writes to it during the frame run
        // below.
        std::vector<bool> results;
        MasterControl::RestorePurchases([&](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(results.empty()); // answers come between frames
        Steps(1);
        EXPECT_EQ(results, std::vector<bool>{c.expected});
        InstallOfflineService(&service_);
    }
}

// The boot subscribes the bridge to the service's start-up; the frame loop
// ticks the service, so the cohort configuration arrives by itself.
TEST_F(MasterControlTest, TheBootConnectsTheServiceStartUpToTheBridge) {
    // Four tasks can come only from this cohort: the default after start-up is 5 and the value
    // before it is 8. So the last count proves that both the start-up and the cohort got through.
    service_.settings().cohort = "MaxTask4";
    service_.Initialize();
    ASSERT_TRUE(Runtime::Get().LoadNow("Boot"));
    // Half a second is too short for the service to finish starting, and the bridge must still be
    // untouched. After one more second, 1.5 in all, the start-up has arrived without the test
    // calling OnInitSDK.
    Seconds(0.5f);
    EXPECT_FALSE(MasterControl::isInit);
    EXPECT_EQ(BuyList::maxPossibleTaskCount, 8);
    Seconds(1.0f);
    EXPECT_TRUE(MasterControl::isInit);
    EXPECT_EQ(BuyList::maxPossibleTaskCount, 4);
    EXPECT_EQ(Scene::ActiveName(), "Level6"); // the boot went on meanwhile
}

} // namespace
} // namespace aisle
