/*
 * Checks the canvas that shows the service's overlays and banner, by running frames and reading
 * the objects under OverlayPresenter::kRootName. A test asks the installed service for something
 * to show, and the next frame brings the canvas in line with it, so a frame has to run before the
 * parts are looked at. A full-screen game button underneath counts the presses that get through.
 */
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "headless/driver.h"
#include "platform/main_thread.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "service/overlay_presenter.h"
#include "service/service_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace aisle {
namespace {

class OverlayPresenterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        savedRoots_ = Runtime::Get().assetRoots();
        std::vector<std::filesystem::path> roots{AISLE_TEST_FIXTURES};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        Runtime::Get().SetAssetRoots(roots);
        MainThread::Drain();
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        service_.settings().analyticsFile = folder_ / "analytics.jsonl";
        service_.settings().purchasesFile = folder_ / "purchases.json";
        // Once installed, the service is advanced by runtime frames. CompleteStartup ends the
        // start-up without its delay, so a test can ask for an overlay at once.
        InstallOfflineService(&service_);
        service_.Initialize();
        service_.CompleteStartup();
        // A game button over the whole screen, to see whether presses reach the game.
        GameObject* canvas = Scene::Create("GameCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* button = Scene::Create("GameButton", &canvas->transform());
        auto* rect = button->AddComponent<RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.AddListener(nullptr, [this] { ++gamePresses_; });
    }
    void TearDown() override {
        // The service is a member of this fixture, so the runtime must let go of it before it is
        // destroyed.
        InstallOfflineService(nullptr);
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots(savedRoots_);
        MainThread::Drain();
    }

    // Frames a hair longer than a fixed step, so each runs exactly one.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime + 1e-7f);
    }
    GameObject* Part(const char* path) const {
        return Scene::Find(std::string(OverlayPresenter::kRootName) + "/" + path);
    }
    bool Shown(const char* path) const {
        const GameObject* go = Part(path);
        // The canvas may not exist yet, so a missing part counts as hidden, and so does one under
        // a hidden parent.
        return go && go->activeInHierarchy();
    }
    // There is no null check: the part must exist, so a frame has to have built the canvas first.
    std::string TextOf(const char* path) const { return Part(path)->GetComponent<Text>()->text; }

    // Declared before the service, so it is destroyed after it and the folder outlives its user.
    TempFolder folder_{"aisle_overlay_service_"};
    OfflineService service_;
    int gamePresses_ = 0;

  private:
    std::vector<std::filesystem::path> savedRoots_;
};

TEST_F(OverlayPresenterTest, EachOverlayHasItsTitleDetailAndButtons) {
    struct Case {
        ServiceOverlay overlay;
        std::function<void(OfflineService&)> open;
        const char* title;
        const char* detail;
        bool close, buy, cancel;
    };
    // The details 5 and 3 are seconds left, rounded up: one step of 0.02 s leaves 4.98 s of the
    // video, shown as 5. An interstitial has no button, so the player has to wait for its end.
    const Case cases[] = {
        {ServiceOverlay::RewardedVideo, [](OfflineService& s) { s.ShowRewardedVideo([](bool) {}); },
         "Rewarded video", "5", true, false, false},
        {ServiceOverlay::Interstitial, [](OfflineService& s) { s.ShowInterstitial([] {}); }, "Advertisement",
         "3", false, false, false},
        {ServiceOverlay::Privacy, [](OfflineService& s) { s.ShowPrivacySettings(); }, "Privacy settings", "",
         true, false, false},
        {ServiceOverlay::Purchase, [](OfflineService& s) { s.Purchase("aisle.pack.small", nullptr); },
         "Purchase", "aisle.pack.small", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.open(service_);
        ASSERT_EQ(service_.overlay(), c.overlay);
        Steps(1);
        EXPECT_TRUE(Shown("Panel"));
        EXPECT_EQ(TextOf("Panel/Title"), c.title);
        EXPECT_EQ(TextOf("Panel/Detail"), c.detail);
        EXPECT_EQ(Shown("Panel/CloseButton"), c.close);
        EXPECT_EQ(Shown("Panel/BuyButton"), c.buy);
        EXPECT_EQ(Shown("Panel/CancelButton"), c.cancel);
        service_.CloseOverlay();
        Steps(1);
        EXPECT_FALSE(Shown("Panel"));
    }
}

// Seconds are rounded up: 4.5 s left show as 5, 3.5 s as 4 and 0.5 s as 1. The checks fall half
// way between whole seconds, so small errors in the summed steps cannot change the text.
TEST_F(OverlayPresenterTest, TheCountdownShowsWholeSecondsLeft) {
    service_.ShowRewardedVideo([](bool) {});
    Steps(25); // 0.5 s
    EXPECT_EQ(TextOf("Panel/Detail"), "5");
    Steps(50);
    EXPECT_EQ(TextOf("Panel/Detail"), "4");
    Steps(150);
    EXPECT_EQ(TextOf("Panel/Detail"), "1");
}

TEST_F(OverlayPresenterTest, TheFrameLoopPlaysAVideoToItsEnd) {
    std::optional<bool> outcome;
    service_.ShowRewardedVideo([&](bool watched) { outcome = watched; });
    // 249 steps of 0.02 s make 4.98 s, just short of the video's 5 s. Three more make 5.04 s,
    // which leaves room for the callback and for hiding the panel.
    Steps(249);
    EXPECT_FALSE(outcome);
    Steps(3);
    EXPECT_EQ(outcome, true);
    EXPECT_FALSE(Shown("Panel"));
}

TEST_F(OverlayPresenterTest, ThePanelTakesPressesAwayFromTheGame) {
    HeadlessBackend backend;
    Driver driver(backend);
    // Shows that the game button can be reached; without this the unchanged count further down
    // would prove nothing.
    driver.Tap(540.0f, 960.0f);
    EXPECT_EQ(gamePresses_, 1);

    std::optional<bool> outcome;
    service_.ShowRewardedVideo([&](bool watched) { outcome = watched; });
    driver.Frames(1);
    const GameObject* hit = UI::HitTest({540.0f, 960.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform().IsChildOf(Part("Panel")->transform()));
    driver.Tap(540.0f, 960.0f);
    // Far from the centre, where a panel smaller than the screen would let the press through.
    driver.Tap(100.0f, 1800.0f);
    EXPECT_EQ(gamePresses_, 1);

    ASSERT_TRUE(driver.Press(std::string(OverlayPresenter::kRootName) + "/Panel/CloseButton"));
    driver.Frames(1);
    EXPECT_EQ(outcome, false); // closed early
    driver.Tap(540.0f, 960.0f);
    EXPECT_EQ(gamePresses_, 2);
}

TEST_F(OverlayPresenterTest, ThePurchaseButtonsAnswerThePurchase) {
    HeadlessBackend backend;
    Driver driver(backend);
    // The frame before the press puts the buttons up, and the one after it delivers the answer.
    for (const char* button : {"BuyButton", "CancelButton"}) {
        SCOPED_TRACE(button);
        std::optional<PurchaseResult> result;
        service_.Purchase("aisle.pack.big", [&](const PurchaseResult& r) { result = r; });
        driver.Frames(1);
        ASSERT_TRUE(driver.Press(std::string(OverlayPresenter::kRootName) + "/Panel/" + button));
        driver.Frames(1);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->productId, "aisle.pack.big");
        EXPECT_EQ(result->success, std::string(button) == "BuyButton");
    }
    EXPECT_EQ(gamePresses_, 0);
}

// The steps here take far less than the video's 5 s, so the service has it open throughout. It
// also stays installed across a Reset, which is what lets the next frame draw the same panel
// again.
TEST_F(OverlayPresenterTest, TheOverlayOutlivesASceneLoadAndARebuild) {
    service_.ShowRewardedVideo([](bool) {});
    Steps(1);
    ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
    Steps(1);
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_EQ(TextOf("Panel/Title"), "Rewarded video");
    // Something destroyed every object: the next frame builds the canvas anew.
    Runtime::Get().Reset();
    Steps(1);
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_EQ(TextOf("Panel/Title"), "Rewarded video");
}

TEST_F(OverlayPresenterTest, TheBannerIsAStripAlongTheBottomEdge) {
    Steps(1);
    const GameObject* root = Scene::Find(OverlayPresenter::kRootName);
    EXPECT_TRUE(root == nullptr || !root->activeSelf()); // nothing to show
    service_.ShowBanner();
    Steps(1);
    ASSERT_TRUE(Shown("Banner"));
    EXPECT_FALSE(Shown("Panel"));
    // Screen coordinates start at the bottom, so y = 0 with the full width is a strip along that
    // edge.
    const Rect strip = Part("Banner")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(strip.x, 0.0f);
    EXPECT_FLOAT_EQ(strip.y, 0.0f);
    EXPECT_FLOAT_EQ(strip.width, static_cast<float>(Screen::width()));
    EXPECT_GT(strip.height, 0.0f);
    EXPECT_LT(strip.height, 0.1f * static_cast<float>(Screen::height()));
    EXPECT_EQ(Scene::Find(OverlayPresenter::kRootName)->GetComponent<Canvas>()->sortingOrder,
              OverlayPresenter::kSortingOrder);
    service_.HideBanner();
    Steps(1);
    EXPECT_FALSE(Shown("Banner"));
}

} // namespace
} // namespace aisle
