// The win button: offered from level 2, polling the service for a video,
// placed over the active zone on every screen, and a
// rewarded video buying one task step, which opens the zone at once when it
// completes it with the avatar already inside.
#include "map_fixture.h"

#include "core/registry.h"
#include "map/win_button.h"
#include "platform/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/started_service.h"
#include "ui/bridge/master_control.h"

namespace aisle {
namespace {

class WinButtonTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        DeviceData().reachability = NetworkReachability::ReachableViaLocalArea;
        GamePlay::level = 2;
    }

    // The button on its holder over the whole canvas, built as the map's
    // scene builds it, and woken.
    static WinButton& Button() {
        GameObject& canvas = *Object("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& holder = *Object("WinButton", {}, &canvas.transform());
        auto* whole = holder.AddComponent<RectTransform>();
        whole->anchorMin = {0.0f, 0.0f};
        whole->anchorMax = {1.0f, 1.0f};
        whole->sizeDelta = {0.0f, 0.0f};
        holder.SetActive(false);
        auto* button = holder.AddComponent<WinButton>();
        GameObject* rect = Object("Button", {}, &holder.transform());
        button->rectTransform = rect->AddComponent<RectTransform>();
        button->rectTransform->anchorMin = button->rectTransform->anchorMax = {0.0f, 0.0f};
        button->rectTransform->sizeDelta = {330.0f, 130.0f};
        button->offsetTap = {0.0f, 3.0f, 0.0f};
        holder.SetActive(true);
        return *button;
    }
    // A map camera looking down at the town.
    static Camera& MapCamera() {
        GameObject* go = Object("Camera", {20.0f, 30.0f, -30.0f});
        go->transform().SetEulerAngles({40.0f, 0.0f, 0.0f});
        return *go->AddComponent<Camera>();
    }
    // One entrance and a zone of two Level6 wins, the map over them.
    void Town(int32_t counted = 0) {
        shop_ = &Entrance("Level6", {0, 0, 0});
        zone_ = &Zone(0, {20, 0, 0}, {{"Level6", counted, 2}});
        map_ = &Map({shop_}, {zone_});
    }
    static bool ButtonShown(const WinButton& b) { return b.rectTransform->gameObject().activeInHierarchy(); }
    // Steps until the button shows, at most `limit`; the steps taken.
    static int StepsUntilShown(const WinButton& b, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (b.isShow) return i;
        }
        return -1;
    }

    EnterShopZone* shop_ = nullptr;
    LockZone* zone_ = nullptr;
    MapProgress* map_ = nullptr;
};

TEST_F(WinButtonTest, TheButtonIsOfferedFromLevelTwoWhenInUse) {
    struct Case {
        int32_t level;
        bool isUse;
        bool kept;
    };
    for (const Case c :
         {Case{1, true, false}, Case{2, false, false}, Case{2, true, true}, Case{5, true, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.isUse ? " in use" : " not in use"));
        ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        GamePlay::level = c.level;
        WinButton::isUse = c.isUse;
        WinButton& button = Button();
        EXPECT_EQ(GamePlay::winButton.get(), &button);
        Steps(1);
        EXPECT_EQ(button.gameObject().activeSelf(), c.kept);
        EXPECT_FALSE(ButtonShown(button)) << "hidden until a video is there";
    }
}

// The button's pivot lands on the zone's screen point on every phone shape:
// its canvas blends width and height, so on a taller or wider phone than the
// reference its units are not those of the reference fitted inside.
TEST_F(WinButtonTest, ItIsPlacedOverTheZoneOnEveryScreen) {
    struct Case {
        int width, height;
        glm::vec2 factor;
    };
    const Case cases[] = {
        {1080, 1920, {1.0f, 1.0f}},
        {540, 960, {2.0f, 2.0f}},
        {1080, 2400, {0.894427f, 0.894427f}}, // taller: 1 / sqrt(2400 / 1920)
        {1080, 2340, {0.905822f, 0.905822f}},
        {1440, 1920, {0.866025f, 0.866025f}}, // wider: 1 / sqrt(1440 / 1080)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        DeviceData().screenWidth = c.width;
        DeviceData().screenHeight = c.height;
        Camera& cam = MapCamera();
        Town();
        WinButton& button = Button();
        Steps(1);
        EXPECT_NEAR(button.resMultiply.x, c.factor.x, 1e-5f);
        EXPECT_NEAR(button.resMultiply.y, c.factor.y, 1e-5f);
        EXPECT_NEAR(button.aspect, static_cast<float>(c.width) / c.height, 1e-6f);

        button.SetPoint(zone_->transform());
        const glm::vec3 screen = cam.WorldToScreenPoint(zone_->transform().position() + button.offsetTap);
        EXPECT_NEAR(button.rectTransform->anchoredPosition.x, screen.x * c.factor.x, 1e-2f);
        EXPECT_NEAR(button.rectTransform->anchoredPosition.y, screen.y * c.factor.y, 1e-2f);
        const Rect onScreen = button.rectTransform->ScreenRect();
        const glm::vec2 pivot = button.rectTransform->pivot;
        EXPECT_NEAR(onScreen.x + onScreen.width * pivot.x, screen.x, 0.5f);
        EXPECT_NEAR(onScreen.y + onScreen.height * pivot.y, screen.y, 0.5f);
        // On the reference screen the point is the canvas point of the zone.
        if (c.width == 1080 && c.height == 1920) {
            EXPECT_GT(screen.x, 0.0f);
            EXPECT_LT(screen.x, 1080.0f);
        }
    }
}

TEST_F(WinButtonTest, TheServiceIsAskedEveryFiveSecondsAndTheButtonShowsWithAVideo) {
    test::StartedOfflineService service;
    service->settings().videoAvailable = false;
    Town();
    WinButton& button = Button();
    EXPECT_EQ(StepsUntilShown(button, 500), -1) << "no video, no button";
    EXPECT_FALSE(button.isAdsAvailable);

    service->settings().videoAvailable = true;
    const int steps = StepsUntilShown(button, 400);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 252) << "within one polling period and the step after";
    EXPECT_TRUE(ButtonShown(button));
    Steps(1);
    EXPECT_EQ(button.targetZone.get(), zone_) << "the active zone, taken at the next step";
}

TEST_F(WinButtonTest, AReadyZoneTakesTheButtonAwayUntilItIsOpened) {
    test::StartedOfflineService service;
    MapCamera();
    Town(1);
    WinButton& button = Button();
    Steps(1);
    button.Show();
    Steps(1);
    ASSERT_EQ(button.targetZone.get(), zone_);
    const glm::vec2 placed = button.rectTransform->anchoredPosition;
    EXPECT_NE(placed, glm::vec2(0.0f)) << "it follows the zone on screen";

    zone_->IncreaseValue(1);
    Steps(1);
    EXPECT_FALSE(button.isShow);
    EXPECT_FALSE(button.isNeedShow);
    Steps(300);
    EXPECT_FALSE(button.isShow) << "a ready zone needs no video";
}

// Shown, the button stands over the active zone at once, not in the screen's
// corner until its next step (which a menu holding the game still delays).
TEST_F(WinButtonTest, ShownItStandsOverTheActiveZoneAtOnce) {
    Camera& cam = MapCamera();
    Town();
    WinButton& button = Button();
    Steps(1);
    button.rectTransform->anchoredPosition = {0.0f, 0.0f};
    button.Show();
    const glm::vec3 screen = cam.WorldToScreenPoint(zone_->transform().position() + button.offsetTap);
    EXPECT_NEAR(button.rectTransform->anchoredPosition.x, screen.x * button.resMultiply.x, 1e-2f);
    EXPECT_NEAR(button.rectTransform->anchoredPosition.y, screen.y * button.resMultiply.y, 1e-2f);
    EXPECT_GT(screen.x, 1.0f);
    EXPECT_EQ(button.targetZone.get(), nullptr) << "the zone it serves is still taken on its next step";
}

TEST_F(WinButtonTest, APressWithoutAZoneIsLogged) {
    Town();
    WinButton& button = Button();
    Steps(1);
    button.Show();
    button.OnPressWinButton();
    EXPECT_FALSE(button.isShow);
    EXPECT_TRUE(Debug::Contains("No LockZone!"));
}

TEST_F(WinButtonTest, AWatchedVideoBuysOneTaskStepAndAnUnwatchedOneNothing) {
    test::StartedOfflineService service;
    Town();
    WinButton& button = Button();
    Steps(1);
    button.Show();
    Steps(1);
    ASSERT_EQ(button.targetZone.get(), zone_);
    int foreign = 0;
    MasterControl::OnRewardEvent.AddListener(nullptr, [&](bool) { ++foreign; });

    // Closed early: nothing gained; the button is back, as another video is there.
    button.OnPressWinButton();
    EXPECT_FALSE(button.isShow);
    ASSERT_EQ(service->overlay(), ServiceOverlay::RewardedVideo);
    service->CloseOverlay();
    Steps(1);
    EXPECT_EQ(zone_->zoneTask[0].currentValue, 0);
    EXPECT_TRUE(button.isShow);
    EXPECT_FALSE(button.isAdsAvailable);
    EXPECT_FALSE(MapProgress::isNeedSave);
    EXPECT_EQ(foreign, 0) << "every other listener was removed first";

    // Watched: one step, and the button is back while the zone needs more.
    button.OnPressWinButton();
    service->FinishOverlay();
    Steps(1);
    EXPECT_EQ(zone_->zoneTask[0].currentValue, 1);
    EXPECT_EQ(Label(zone_->countText), "1/2");
    EXPECT_TRUE(button.isShow);
    EXPECT_TRUE(MapProgress::isNeedSave) << "a step paid with a video is kept at the next save";
}

TEST_F(WinButtonTest, AVideoThatCompletesTheZoneWithTheAvatarInsideOpensItAtOnce) {
    test::StartedOfflineService service;
    Town(1);
    WinButton& button = Button();
    GameObject& avatar = Avatar({20, 0, 0}); // standing in the zone, which is not ready
    Steps(2);
    ASSERT_FALSE(zone_->isUnlocked);
    button.Show();
    Steps(1);

    button.OnPressWinButton();
    service->FinishOverlay();
    Steps(1); // the answer arrives; the zone is complete, its volume off and on
    EXPECT_TRUE(zone_->isReadyToUnlock);
    Steps(1); // the volume reports the avatar inside as entering
    EXPECT_TRUE(zone_->isUnlocked);
    EXPECT_FALSE(Shown(*zone_));
    EXPECT_TRUE(button.isShow) << "back for the next zone";
    EXPECT_EQ(button.targetZone.get(), nullptr);
    (void)avatar;
}

} // namespace
} // namespace aisle
