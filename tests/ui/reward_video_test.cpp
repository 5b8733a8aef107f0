/*
 * Plays the store's rewarded videos, banner and interstitials against the offline service and
 * checks who gets paid, which panel shows and who holds the input. A budget offer or a wheel opens
 * if a video is available, its button starts the service's overlay, and the outcome comes back in
 * a later frame through the bridge's reward event. On success the master opens the complete panel,
 * and applying the reward pays the shopping list or the run's result. The service must have been
 * started before any of this can show. Flags on the game, the wheel and the master are static and
 * outlive a scene load, so the looping tests set them again.
 */
#include "monetisation_fixture.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "platform/scene.h"
#include "platform/type_registration.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "store/shopper/level_result.h"

#include <cmath>
#include <set>

namespace aisle {
namespace {

// A registered result panel without its start and count, so the tests give
// the run's money directly and no count-up offers the wheel on its own.
class RunResult : public LevelResult {
  public:
    // The name and the field list are what RegisterType needs to make the class known to the
    // component system. The money field belongs to the base class, hence the pointer to
    // LevelResult's member.
    static constexpr std::string_view kTypeName = "TestRunResult";
    template <class F> static void Reflect(F& f) { f.data("levelMoney", &LevelResult::levelMoney); }
    // Puts itself forward as the current result without running the base class's Awake, so rewards
    // for the run land in this object's levelMoney.
    void Awake() override { GamePlay::levelResult = this; }
    void Start() override {}
    void FixedUpdate() override {}
};
// Registers the type as a side effect of static initialisation. Nothing reads the reference, so
// the attribute keeps the compiler quiet.
[[maybe_unused]] const auto& kRunResultType = RegisterType<RunResult>();

// The fixture store: the store's reward flow with every panel, a shopping
// list and a wheel of five sectors x1 .. x5 whose arrow starts 400 units left
// of the centre and moves 10 units per fixed step.
class RewardTest : public MonetisationTest {
  protected:
    // The base part must run first, because it creates the world and installs the service that the
    // scene meets when it loads. A fatal failure in here keeps the test body from running with
    // null pointers.
    void SetUp() override {
        MonetisationTest::SetUp();
        ASSERT_TRUE(Runtime::Get().LoadNow("RewardStore"));
        // Passing true includes inactive objects, which the search needs because the offer and the
        // wheel start hidden.
        master_ = Scene::FindObjectOfType<RewardVideoMaster>(true);
        offer_ = Scene::FindObjectOfType<RewardVideoUI>(true);
        wheel_ = Scene::FindObjectOfType<RewardVideoWheel>(true);
        list_ = Scene::FindObjectOfType<BuyList>(true);
        ASSERT_TRUE(master_ && offer_ && wheel_ && list_);
        Steps(1); // the master takes over the reward event when the scene starts
    }

    GameObject& Panel(std::string_view path) const { return *Scene::Find(path); }
    // Asks for the state with all parents counted, so a panel below a hidden one is not taken as
    // shown.
    bool Shown(std::string_view path) const { return Panel(path).activeInHierarchy(); }
    std::string TextOf(std::string_view path) const { return Panel(path).GetComponent<Text>()->text; }

    // The list has gone over budget and redraws its money.
    void OverBudget() {
        // The offer's amount is later added to this -5, so a watched offer of 150 leaves the list
        // at 145.
        list_->SetTaskMoney(-5.0f);
        list_->UpdateMoneyText();
    }

    // The object belongs to the active scene, so it must be created after a load and the reference
    // ends with the next one. The money is given after AddComponent, as the empty Start and
    // FixedUpdate will not overwrite it.
    RunResult& Result(int32_t money) {
        auto* result = Scene::Create("Result")->AddComponent<RunResult>();
        result->levelMoney = money;
        return *result;
    }

    // Found for the scene loaded in SetUp. A test that loads the store again must look up the ones
    // it uses, or they point into the destroyed scene.
    RewardVideoMaster* master_ = nullptr;
    RewardVideoUI* offer_ = nullptr;
    RewardVideoWheel* wheel_ = nullptr;
    BuyList* list_ = nullptr;
};

TEST_F(RewardTest, TheMasterRegistersAndStartsWithEveryPanelHidden) {
    EXPECT_TRUE(IsPresent(Game::rewardVideoMaster));
    EXPECT_EQ(Game::rewardVideoMaster.get(), master_);
    for (std::string_view panel : {store_paths::kOffer, store_paths::kWheel, store_paths::kComplete,
                                   store_paths::kNoInternet, store_paths::kCover})
        EXPECT_FALSE(Shown(panel)) << panel;
    // Exactly one listener: a second subscription would handle one video twice.
    EXPECT_EQ(MasterControl::OnRewardEvent.ListenerCount(), 1u);
    EXPECT_FALSE(Debug::Contains("RewardVideoMaster: the offer panel must start hidden"));
}

TEST_F(RewardTest, BadSceneDataIsLogged) {
    // An offer panel that starts active marks itself as showing when created.
    GameObject* masterObject = Scene::Create("OtherMaster");
    // Keeps the master asleep until its offer panel is assigned; switching the object on
    // afterwards wakes it with the reference in place.
    masterObject->SetActive(false);
    auto* master = masterObject->AddComponent<RewardVideoMaster>();
    GameObject* offerObject = Scene::Create("ActiveOffer");
    master->rewardVideo = offerObject->AddComponent<RewardVideoUI>();
    masterObject->SetActive(true);
    EXPECT_TRUE(Debug::Contains("RewardVideoMaster: the offer panel must start hidden"));
    EXPECT_FALSE(offerObject->activeSelf());

    // A wheel whose arrow starts right of the centre has no sweep to the right.
    GameObject* wheelObject = Scene::Create("RightWheel");
    auto* wheel = wheelObject->AddComponent<RewardVideoWheel>();
    GameObject* arrowObject = Scene::Create("Arrow", &wheelObject->transform());
    wheel->arrow = arrowObject->AddComponent<RectTransform>();
    wheel->arrow->anchoredPosition = {50.0f, 0.0f};
    // The wheel checks its arrow and sectors when it starts, which takes a frame.
    Steps(1);
    EXPECT_TRUE(Debug::Contains("RewardVideoWheel: the arrow must start left of its parent's centre"));
    EXPECT_TRUE(Debug::Contains("RewardVideoWheel: no sectors"));
    EXPECT_EQ(wheel->GetRewardValue(), 1); // nothing extra to pay
}

TEST_F(RewardTest, TheBudgetOfferNeedsAVideo) {
    OverBudget(); // the service has not started: no video
    EXPECT_FALSE(Shown(store_paths::kOffer));
    // A refused offer must leave no reward pending, or a later video could pay for it.
    EXPECT_EQ(master_->GetCurrentReward(), REWARDTYPE::EMPTY);
    StartService();
    OverBudget();
    EXPECT_TRUE(Shown(store_paths::kOffer));
    EXPECT_EQ(master_->GetCurrentReward(), REWARDTYPE::LEVELBUDGET);
    EXPECT_TRUE(offer_->IsShowed());
    EXPECT_EQ(offer_->buttonAnimator->currentStateName(), "Move");
}

// Twelve rounds draw the amount again and again, and together they must show 100, 150 and 200 and
// nothing else. The fixture seeds the random generator with a fixed value, so the draws are the
// same on each run.
TEST_F(RewardTest, TheBudgetOfferStandsTenSecondsAndComesBackWithAFreshAmount) {
    StartService();
    std::set<int32_t> amounts;
    for (int round = 0; round < 12; ++round) {
        OverBudget();
        ASSERT_TRUE(Shown(store_paths::kOffer));
        const int32_t amount = master_->GetReward();
        amounts.insert(amount);
        EXPECT_EQ(offer_->GetReward(), amount);
        EXPECT_EQ(TextOf(store_paths::kOfferText), "+" + std::to_string(amount) + "$");
        EXPECT_FLOAT_EQ(offer_->GetTimer(), RewardVideoUI::kOfferSeconds);

        Seconds(9.9f);
        // If this redraw restarted the timer, the offer would still stand after the next 0.2
        // seconds. The total of 10.1 seconds is counted from the first showing.
        OverBudget(); // a redraw while it stands changes nothing
        EXPECT_EQ(master_->GetReward(), amount);
        ASSERT_TRUE(Shown(store_paths::kOffer));
        Seconds(0.2f);
        EXPECT_FALSE(Shown(store_paths::kOffer));
        EXPECT_FALSE(offer_->IsShowed());
        EXPECT_EQ(master_->GetActiveObject(), nullptr);
    }
    EXPECT_EQ(amounts, (std::set<int32_t>{100, 150, 200}));
}

// Played as a player and a tester would: the offer's button, then the
// service's overlay answered through the driver's commands.
TEST_F(RewardTest, TheBudgetOfferPaysOnlyForAVideoWatchedToTheEnd) {
    // Each case opens the offer, presses its button and answers the video in its own way; the rest
    // of the loop follows from whether the video counted as watched.
    struct Case {
        const char* name;
        const char* answer; // a driver line
        bool rewarded;
    };
    const Case cases[] = {
        {"watched to the end", "service watch", true},
        {"played out", "seconds 5.2", true},
        {"closed early with the service command", "service close", false},
        {"closed early with the overlay's button", "press ServiceOverlay/Panel/CloseButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Runtime::Get().LoadNow("RewardStore"));
        HeadlessBackend backend;
        Driver driver(backend);
        driver.Frames(1);
        // The load above replaced the scene, so the list and the master from SetUp or the previous
        // case are gone.
        list_ = Scene::FindObjectOfType<BuyList>(true);
        master_ = Scene::FindObjectOfType<RewardVideoMaster>(true);
        StartService();
        OverBudget();
        const int32_t amount = master_->GetReward();
        ASSERT_TRUE(driver.Press(store_paths::kWatchButton));
        EXPECT_FALSE(Shown(store_paths::kOffer));
        EXPECT_EQ(service_.overlay(), ServiceOverlay::RewardedVideo);

        // The driver reports a failed command as text that starts with "error". Checking it keeps
        // a mistyped command from looking like a video that paid nothing.
        const std::optional<std::string> answer = driver.RunLine(c.answer);
        ASSERT_TRUE(answer && !answer->starts_with("error")) << answer.value_or("");
        driver.Frames(2); // the outcome arrives between frames
        EXPECT_EQ(service_.overlay(), ServiceOverlay::None);
        ASSERT_EQ(Shown(store_paths::kComplete), c.rewarded);
        EXPECT_EQ(Game::isPauseInput, c.rewarded);
        if (c.rewarded) {
            EXPECT_EQ(TextOf(store_paths::kCompleteText), std::to_string(amount) + "$");
            ASSERT_TRUE(driver.Press(store_paths::kCollectButton));
            EXPECT_FALSE(Shown(store_paths::kComplete));
            EXPECT_FALSE(Game::isPauseInput);
            EXPECT_TRUE(Game::isSkipInput); // the collecting tap is not the shopper's
        }
        // With an amount of 150 the list goes from -5 to 145 when the video was watched, and stays
        // at -5 when it was closed early.
        EXPECT_FLOAT_EQ(list_->GetTastMoney(), -5.0f + (c.rewarded ? static_cast<float>(amount) : 0.0f));
        // Applying the reward clears the pending kind; an early close leaves LEVELBUDGET standing,
        // though nothing is paid.
        EXPECT_EQ(master_->GetCurrentReward(), c.rewarded ? REWARDTYPE::EMPTY : REWARDTYPE::LEVELBUDGET);
        // The flag is static and would otherwise still be raised when the next case presses its
        // first button.
        Game::isSkipInput = false;
    }
}

TEST_F(RewardTest, SectorsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float fraction;
        size_t sectors;
        int32_t index;
    };
    // The fraction is scaled by the number of sectors less one, then rounded with halves going to
    // the even index. With five sectors, 0.125 gives 0.5 and so 0, 0.375 gives 1.5 and so 2, and
    // 0.625 gives 2.5 and so 2 again. Fractions outside 0 to 1 end at the first or last sector,
    // and NaN or an empty wheel gives 0.
    const Case cases[] = {
        {0.25f, 5, 1}, {0.125f, 5, 0}, {0.375f, 5, 2}, {0.625f, 5, 2}, {0.875f, 5, 4},
        {0.0f, 5, 0},  {1.0f, 5, 4},   {0.3f, 5, 1},   {-0.5f, 5, 0},  {1.5f, 5, 4},
        {NAN, 5, 0},   {0.25f, 3, 0},  {0.75f, 3, 2},  {0.9f, 1, 0},   {0.5f, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SectorAt(c.fraction, c.sectors), c.index)
            << c.fraction << " of " << c.sectors << " sectors";
}

TEST_F(RewardTest, TheWheelPaysTheRunsMoneyTimesTheSectorUnderTheArrow) {
    struct Case {
        int steps; // fixed steps the arrow moves before the press
        const char* multiplier;
        // At 29 steps the arrow has covered 290 of 800 units; 0.3625 x 4 = 1.45 rounds to sector
        // 1, so x2 adds 40. At 120 steps it has turned and come back 40 steps to the centre, so x3
        // adds 80.
        int32_t reward; // the extra money: 40 x (multiplier - 1)
    };
    // 10 units per step over a sweep of 800: sector i is centred at 20 i
    // steps; at 80 steps the arrow turns and comes back.
    const Case cases[] = {
        {0, "x1", 0},    {20, "x2", 40},  {40, "x3", 80},  {60, "x4", 120},
        {80, "x5", 160}, {120, "x3", 80}, {140, "x2", 40}, {29, "x2", 40},
    };
    // Once is enough for the loop, as the service belongs to the fixture and outlives the scenes.
    StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        ASSERT_TRUE(Runtime::Get().LoadNow("RewardStore"));
        master_ = Scene::FindObjectOfType<RewardVideoMaster>(true);
        wheel_ = Scene::FindObjectOfType<RewardVideoWheel>(true);
        RunResult& result = Result(40);
        // Since the wallet holds the base 40 already, the wheel must add only the difference: x3
        // adds 80 and both totals end at 120. Adding the full 120 would pay the run twice.
        GamePlay::globalMoney = 40; // the run's pay-out, already in the wallet
        Steps(1);
        RewardVideoWheel::isSeeAds = true; // left over from an earlier run

        master_->ShowRewardVideoWheelUI();
        EXPECT_TRUE(Shown(store_paths::kWheel));
        EXPECT_TRUE(Game::isPauseInput);
        EXPECT_EQ(master_->GetCurrentReward(), REWARDTYPE::LEVELWHEEL);
        Runtime::Get().Frame(0.0f); // the wheel starts without a fixed step
        EXPECT_FALSE(RewardVideoWheel::isSeeAds);
        EXPECT_EQ(wheel_->GetState(), RVSTATE::ROLLING);
        Steps(c.steps);
        if (c.steps > 0) {
            EXPECT_EQ(TextOf(store_paths::kMultiply), c.multiplier);
        }

        wheel_->PlayRewardVideo(); // the wheel's button
        EXPECT_TRUE(RewardVideoWheel::isSeeAds);
        // COMPLETE means that the arrow has stopped and the sector is fixed. The video is still
        // running at this point and nothing has been paid.
        EXPECT_EQ(wheel_->GetState(), RVSTATE::COMPLETE);
        EXPECT_FALSE(Shown(store_paths::kSpinButton));
        EXPECT_EQ(master_->GetReward(), c.reward);
        const glm::vec2 stopped = wheel_->arrow->anchoredPosition;
        Steps(3);
        EXPECT_EQ(wheel_->arrow->anchoredPosition, stopped); // the arrow stays

        // Ending the overlay does not open the panel by itself; the outcome is handled in the
        // frame that follows.
        service_.FinishOverlay();
        Steps(1);
        ASSERT_TRUE(Shown(store_paths::kComplete));
        EXPECT_FALSE(Shown(store_paths::kWheel));
        EXPECT_EQ(TextOf(store_paths::kCompleteText), std::to_string(c.reward) + "$");
        master_->ApplyReward();
        EXPECT_EQ(result.levelMoney, 40 + c.reward); // the run pays money x multiplier in all
        EXPECT_EQ(GamePlay::globalMoney, 40 + c.reward);
        EXPECT_FALSE(Game::isPauseInput);
        Game::isSkipInput = false;
    }
}

TEST_F(RewardTest, TheArrowSweepsBetweenItsStartAndItsMirror) {
    StartService();
    master_->ShowRewardVideoWheelUI();
    // Zero lies inside the sweep, so both extremes have to be reached by the arrow itself.
    float lowest = 0.0f, highest = 0.0f;
    const float height = Panel(store_paths::kWheelArrow).GetComponent<RectTransform>()->anchoredPosition.y;
    // One sweep takes 80 steps and the way there and back 160, so 300 steps pass both turning
    // points more than once.
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        lowest = std::min(lowest, wheel_->arrow->anchoredPosition.x);
        highest = std::max(highest, wheel_->arrow->anchoredPosition.x);
        EXPECT_FLOAT_EQ(wheel_->arrow->anchoredPosition.y, height);
    }
    EXPECT_FLOAT_EQ(lowest, -400.0f);
    EXPECT_FLOAT_EQ(highest, 400.0f);
}

TEST_F(RewardTest, WithoutAVideoNoOfferOrWheelShowsAndNothingWaits) {
    service_.settings().videoAvailable = false;
    StartService();
    OverBudget();
    master_->ShowRewardVideoWheelUI();
    EXPECT_FALSE(Shown(store_paths::kOffer));
    EXPECT_FALSE(Shown(store_paths::kWheel));
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_EQ(master_->GetCurrentReward(), REWARDTYPE::EMPTY);

    // The video goes away while the wheel stands: its button asks for nothing,
    // and the wheel closes rather than holding the shopper's input forever.
    service_.settings().videoAvailable = true;
    Result(40);
    master_->ShowRewardVideoWheelUI();
    ASSERT_TRUE(Shown(store_paths::kWheel));
    // The video disappears after the wheel was allowed to open, so availability has to be checked
    // again at the press.
    service_.settings().videoAvailable = false;
    Steps(10);
    wheel_->PlayRewardVideo();
    EXPECT_EQ(service_.overlay(), ServiceOverlay::None);
    EXPECT_TRUE(Debug::Contains("Rewarded video not available"));
    EXPECT_FALSE(Shown(store_paths::kWheel));
    EXPECT_FALSE(Game::isPauseInput);
    // Waits long enough to show that no late outcome opens the complete panel or changes the run's
    // money.
    Steps(400);
    EXPECT_FALSE(Shown(store_paths::kComplete));
    EXPECT_EQ(GamePlay::levelResult->levelMoney, 40);
}

TEST_F(RewardTest, AWheelVideoClosedEarlyPaysNothingAndGivesTheInputBack) {
    StartService();
    Result(40);
    master_->ShowRewardVideoWheelUI();
    // Forty steps bring the arrow to the centre, on x3, so there are 80 to lose by closing early.
    Steps(40);
    wheel_->PlayRewardVideo();
    Seconds(2.0f);
    service_.CloseOverlay();
    Steps(1);
    EXPECT_FALSE(Shown(store_paths::kWheel));
    EXPECT_FALSE(Shown(store_paths::kComplete));
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_EQ(GamePlay::levelResult->levelMoney, 40);
    EXPECT_TRUE(RewardVideoWheel::isSeeAds); // requested, so no interstitial on the way out
}

// Pressing through the driver also tests the scene's own wiring of the skip button. No video may
// start, and the input held by the wheel must be released.
TEST_F(RewardTest, TheWheelsSkipButtonGivesTheInputBack) {
    StartService();
    master_->ShowRewardVideoWheelUI();
    ASSERT_TRUE(Game::isPauseInput);
    HeadlessBackend backend;
    Driver driver(backend);
    ASSERT_TRUE(driver.Press(store_paths::kSkipButton));
    EXPECT_FALSE(Shown(store_paths::kWheel));
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_EQ(service_.overlay(), ServiceOverlay::None);
}

TEST_F(RewardTest, AfterAnotherRequestersVideoTheWheelStillEndsInTheCompletePanel) {
    StartService();
    Result(40);
    // A guide button's video earlier in the run: it took the reward event over.
    std::vector<bool> guide;
    // Drops the master's subscription too, so the guide is the sole listener. That is why its
    // video pays the guide and opens no complete panel.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(nullptr, [&](bool rewarded) { guide.push_back(rewarded); });
    MasterControl::ShowRewardedVideo();
    service_.FinishOverlay();
    Steps(1);
    EXPECT_EQ(guide, std::vector<bool>{true});
    EXPECT_FALSE(Shown(store_paths::kComplete));

    // Showing the wheel or asking for its video has to win the event back for the master;
    // otherwise the outcome would go to the guide and the wheel would never finish.
    master_->ShowRewardVideoWheelUI();
    Steps(40);
    wheel_->PlayRewardVideo();
    service_.FinishOverlay();
    Steps(1);
    EXPECT_TRUE(Shown(store_paths::kComplete));
    // Forty steps stop on x3, and 40 x (3 - 1) = 80.
    EXPECT_EQ(TextOf(store_paths::kCompleteText), "80$");
    EXPECT_EQ(guide, std::vector<bool>{true}); // the guide's handler heard nothing more
}

TEST_F(RewardTest, OfflineForMoreThanThreeSecondsHoldsTheInputUntilTheNetworkReturns) {
    SetOnline(false);
    Seconds(2.9f);
    EXPECT_FALSE(Shown(store_paths::kNoInternet));
    EXPECT_FALSE(Game::isPauseInput);
    // 2.9 and 0.2 seconds make 3.1, just past the limit of three.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(store_paths::kNoInternet));
    EXPECT_TRUE(master_->IsShowedNoInternetUI());
    EXPECT_TRUE(Game::isPauseInput);
    // The panel covers the screen, so presses stop there too.
    const GameObject* hit = UI::HitTest({540.0f, 960.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform().IsChildOf(Panel(store_paths::kNoInternet).transform()));
    // The hold has no time-out: while the network stays away, neither the panel nor the input lock
    // may lapse.
    Seconds(10.0f);
    EXPECT_TRUE(Shown(store_paths::kNoInternet));
    EXPECT_TRUE(Game::isPauseInput);

    SetOnline(true);
    // A single step with the network back closes the panel and frees the input.
    Steps(1);
    EXPECT_FALSE(Shown(store_paths::kNoInternet));
    EXPECT_FALSE(master_->IsShowedNoInternetUI());
    EXPECT_FALSE(Game::isPauseInput);
}

// The second online neither counts nor clears the sum: 2.0 + 0.9 = 2.9 stays under the limit, and
// 0.2 more brings it to 3.1.
TEST_F(RewardTest, ShortOfflineSpellsAddUp) {
    SetOnline(false);
    Seconds(2.0f);
    SetOnline(true);
    Seconds(1.0f);
    SetOnline(false);
    Seconds(0.9f);
    EXPECT_FALSE(Shown(store_paths::kNoInternet));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(store_paths::kNoInternet));
    EXPECT_TRUE(Game::isPauseInput);
}

TEST_F(RewardTest, TheBannerIsAskedForEveryStepUntilShownOnce) {
    Steps(20); // the bridge has not heard the start-up: refused every step
    EXPECT_FALSE(RewardVideoMaster::isBannerShowed);
    EXPECT_FALSE(service_.isBannerShown());

    StartService();
    Steps(1);
    EXPECT_TRUE(RewardVideoMaster::isBannerShowed);
    EXPECT_TRUE(service_.isBannerShown());
    // Once shown it is never asked for again in the process, not even by the next scene's master.
    service_.HideBanner();
    ASSERT_TRUE(Runtime::Get().LoadNow("RewardStore"));
    Steps(20);
    EXPECT_FALSE(service_.isBannerShown());
}

// Here the bridge has started and the service is what refuses. A refusal must not set the flag, or
// the banner would not appear once one is available.
TEST_F(RewardTest, WithoutABannerTheMasterKeepsAsking) {
    service_.settings().bannerAvailable = false;
    StartService();
    Steps(20);
    EXPECT_FALSE(RewardVideoMaster::isBannerShowed);
    service_.settings().bannerAvailable = true;
    Steps(1);
    EXPECT_TRUE(RewardVideoMaster::isBannerShowed);
    EXPECT_TRUE(service_.isBannerShown());
}

TEST_F(RewardTest, LeavingAStoreShowsTheInterstitialByTheFrequencyRule) {
    struct Case {
        int32_t level;
        int32_t adsEveryLevel;
        int32_t firstAdsLevel;
        bool wheelVideoSeen;
        bool interstitial;
    };
    // The interstitial needs a level above the first one, a level divisible by the frequency, and
    // no wheel video seen. Level 4 at every 2 from 1 shows it; level 3 fails the division, and
    // level 7 from 7 is not above the start. With a frequency of 0, level 2 shows none while level
    // 0 does, and -1 divides any level.
    const Case cases[] = {
        {2, 1, 1, false, true},   {2, 1, 1, true, false},  {1, 1, 1, false, false}, {3, 2, 1, false, false},
        {4, 2, 1, false, true},   {2, 0, 1, false, false}, {0, 0, -1, false, true}, {7, -1, 1, false, true},
        {7, -1, 7, false, false}, {9, 3, 8, false, true},
    };
    StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " every " + std::to_string(c.adsEveryLevel) + " from " +
                     std::to_string(c.firstAdsLevel) + (c.wheelVideoSeen ? " after the wheel's video" : ""));
        ASSERT_TRUE(Runtime::Get().LoadNow("RewardStore"));
        Steps(1);
        GamePlay::level = c.level;
        MasterControl::adsEveryLevel = c.adsEveryLevel;
        MasterControl::firstAdsLevel = c.firstAdsLevel;
        RewardVideoWheel::isSeeAds = c.wheelVideoSeen;

        GamePlay::LoadCurrentLevel();
        // The cover goes up within the call, before it is settled whether the map comes at once or
        // after an interstitial.
        EXPECT_TRUE(Shown(store_paths::kCover));
        EXPECT_EQ(service_.overlay() == ServiceOverlay::Interstitial, c.interstitial);
        Steps(1);
        if (c.interstitial) {
            EXPECT_EQ(Scene::ActiveName(), "RewardStore"); // the map waits for the interstitial
            // Runs the interstitial to its end with a little to spare, after which the waiting map
            // load must go through.
            Seconds(service_.settings().interstitialSeconds + 0.1f);
        }
        EXPECT_EQ(Scene::ActiveName(), "WorldMap");
    }
}

// With the network down no overlay opens, so no closing will ever be reported. The way to the map
// must not wait for one, or the player would stay behind the cover.
TEST_F(RewardTest, AnInterstitialThatCannotBeShownStillLeadsToTheMap) {
    StartService();
    SetOnline(false);
    GamePlay::level = 2;
    GamePlay::LoadCurrentLevel();
    EXPECT_EQ(service_.overlay(), ServiceOverlay::None);
    Steps(2);
    EXPECT_EQ(Scene::ActiveName(), "WorldMap");
}

} // namespace
} // namespace aisle
