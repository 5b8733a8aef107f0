// Lock zones: the counter and slider over their tasks, readiness, the avatar
// opening a ready zone (with its effect, the district shown and the next
// zone's shops), the slider's fill, and a zone completed while the avatar
// already stands inside it.
#include "map_fixture.h"

#include "core/registry.h"
#include "map/win_button.h"
#include "platform/ui/rect_transform.h"

namespace aisle {
namespace {

// The pointers refer to objects in the test's scene and stay null until Build has run. A test that
// needs a different map makes its objects itself and must not use the pointers it has not set.
class LockZoneTest : public MapTest {
  protected:
    // Two entrances in the open, one in the zone's district, the next zone
    // asking for the district's store, then the map over them, started.
    void Build(std::vector<ZoneTask> tasks) {
        // The entrances are made first because the zones and the map take pointers to them. The
        // closing step lets everything start, which is when the counters are filled and the
        // districts hidden.
        shop6_ = &Entrance("Level6", {0, 0, 0});
        shop7_ = &Entrance("Level7", {10, 0, 0});
        shop8_ = &Entrance("Level8", {30, 0, 0});
        shop9_ = &Entrance("Level9", {50, 0, 0});
        zone_ = &Zone(0, {20, 0, 0}, std::move(tasks), {shop8_});
        zone_->unlockFX = Template{"TestUnlockFX"};
        // The next zone shares Level6 with the tasks most tests give the first zone. That overlap
        // is what shows whether an opening hides a shop that is still wanted.
        next_ = &Zone(1, {40, 0, 0}, {{"Level8", 0, 2}, {"Level6", 0, 1}}, {shop9_}, true);
        map_ = &Map({shop6_, shop7_, shop8_, shop9_}, {zone_, next_});
        Steps(1);
    }

    EnterShopZone* shop6_ = nullptr;
    EnterShopZone* shop7_ = nullptr;
    EnterShopZone* shop8_ = nullptr;
    EnterShopZone* shop9_ = nullptr;
    LockZone* zone_ = nullptr;
    LockZone* next_ = nullptr;
    MapProgress* map_ = nullptr;
};

TEST_F(LockZoneTest, ALockedZoneStartsWithItsCounterAndHidesItsDistrict) {
    Build({{"Level6", 0, 2}, {"Level7", 1, 1}});
    // Both numbers are sums over the tasks: 0 + 1 wins out of 2 + 1 needed, hence a third on the
    // slider.
    EXPECT_EQ(Label(zone_->countText), "1/3");
    EXPECT_NEAR(zone_->progressSlider->value(), 1.0f / 3.0f, 1e-6f);
    // The zone finds its collider by itself; nothing in this test hands it over.
    EXPECT_EQ(zone_->zoneCollider.get(), zone_->gameObject().GetComponent<Collider>());
    EXPECT_TRUE(Shown(zone_->grayMaskObject));
    EXPECT_FALSE(Shown(zone_->unlockView));
    EXPECT_FALSE(zone_->isReadyToUnlock);
    EXPECT_FALSE(Shown(*shop8_)) << "the district's content waits for the opening";
    EXPECT_FALSE(Shown(*shop9_));
}

TEST_F(LockZoneTest, WinsAreCountedPerShopCappedAndACompleteTasksEntranceHides) {
    Build({{"Level6", 0, 2}, {"Level7", 0, 1}});
    struct Step {
        const char* shop; // none: the first unfinished task
        int32_t value;
        const char* count;
        bool shop6Shown, shop7Shown, ready;
    };
    // Each row builds on the one before. The third offers 5 more wins to a task at 1 of 2: it
    // stops at 2, so the total goes from 1 to 2 and not to 6, and the surplus does not spill over
    // to Level7.
    const Step steps[] = {
        {"Level6", 1, "1/3", true, true, false},
        {"Level9", 1, "1/3", true, true, false}, // no task of that shop
        {"Level6", 5, "2/3", false, true, false},
        {nullptr, 1, "3/3", false, false, true}, // the first unfinished is Level7's
        {nullptr, 1, "3/3", false, false, true}, // all complete: nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.shop ? s.shop : "first unfinished") + " " + s.count);
        if (s.shop) {
            zone_->IncreaseValue(s.shop, s.value);
        } else {
            // Without a shop name the win goes to the first task that still lacks one, and is
            // dropped when there is none.
            zone_->IncreaseValue(s.value);
        }
        EXPECT_EQ(Label(zone_->countText), s.count);
        EXPECT_EQ(Shown(*shop6_), s.shop6Shown);
        EXPECT_EQ(Shown(*shop7_), s.shop7Shown);
        EXPECT_EQ(zone_->isReadyToUnlock, s.ready);
        EXPECT_EQ(Shown(zone_->unlockView), s.ready);
    }
    EXPECT_FALSE(zone_->isUnlocked) << "ready, not open: the avatar opens it";
    EXPECT_NEAR(zone_->progressSlider->value(), 1.0f, 1e-6f);
}

TEST_F(LockZoneTest, AZoneThatNeedsNothingIsReadyAtOnceAndLeavesItsSliderAlone) {
    shop6_ = &Entrance("Level6", {0, 0, 0});
    // A need of 0 makes the task complete from the start. It also makes the fraction 0 out of 0,
    // so the slider must be skipped instead of divided into; the 0.4 set by hand shows that it
    // was.
    LockZone& zone = Zone(0, {20, 0, 0}, {{"Level6", 0, 0}});
    zone.progressSlider->SetValue(0.4f);
    Map({shop6_}, {&zone});
    Steps(1);
    EXPECT_TRUE(zone.isReadyToUnlock);
    EXPECT_EQ(Label(zone.countText), "0/0");
    EXPECT_NEAR(zone.progressSlider->value(), 0.4f, 1e-6f);
    EXPECT_TRUE(Shown(zone.unlockView));
}

TEST_F(LockZoneTest, TheAvatarOpensAReadyZoneWithItsEffectAndTheNextZonesShops) {
    Build({{"Level6", 0, 1}, {"Level7", 0, 1}});
    GameObject& avatar = Avatar({0, 0, -20});
    GameObject& stranger = Stranger({0, 0, -20});

    // Not ready yet: walking in and out changes nothing.
    MoveTo(avatar, {20, 0, 0});
    // The avatar has to leave again, so that its next arrival is a new entry into the trigger.
    MoveTo(avatar, {0, 0, -20});
    EXPECT_FALSE(zone_->isUnlocked);

    zone_->IncreaseValue("Level6", 1);
    zone_->IncreaseValue("Level7", 1);
    ASSERT_TRUE(zone_->isReadyToUnlock);
    // The zone is ready by now, so only the check on who walked in can keep it shut.
    MoveTo(stranger, {20, 0, 0});
    EXPECT_FALSE(zone_->isUnlocked) << "only the avatar opens a zone";

    MoveTo(avatar, {20, 0, 0});
    EXPECT_TRUE(zone_->isUnlocked);
    EXPECT_FALSE(Shown(*zone_));
    EXPECT_FALSE(Shown(zone_->grayMaskObject));
    EXPECT_TRUE(MapProgress::isNeedSave) << "the opening is kept at the next save";
    EXPECT_EQ(map_->FindActiveZone(), next_);

    GameObject* fx = Scene::Find("TestUnlockFX");
    ASSERT_NE(fx, nullptr);
    // The effect is placed 1.5 above the unlock view. The view's position can still be read
    // although the zone has just been hidden.
    const glm::vec3 expected = zone_->unlockView->transform().position() + glm::vec3(0.0f, 1.5f, 0.0f);
    EXPECT_NEAR(glm::distance(fx->transform().position(), expected), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product with the
    // identity is 1 exactly when the effect is not turned.
    EXPECT_NEAR(std::abs(glm::dot(fx->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    EXPECT_NEAR(fx->transform().localScale().x, 4.0f, 1e-6f) << "the template's 0.5, times 8";

    // The opening hides the shops of its own tasks, Level6 and Level7, and shows those the next
    // zone still needs, Level8 and Level6. Showing has to win for Level6, which is in both lists.
    EXPECT_FALSE(Shown(*shop7_)) << "the opened zone's own shops hide";
    EXPECT_TRUE(Shown(*shop6_)) << "unless the next zone asks for them";
    EXPECT_TRUE(Shown(*shop8_)) << "the district's entrance";
    EXPECT_FALSE(Shown(*shop9_)) << "the next zone's own district stays hidden";
}

TEST_F(LockZoneTest, OpeningShowsOnlyTheNextZonesUnfinishedShops) {
    Build({{"Level7", 0, 1}});
    // The next zone counts this win although it is not the active one, so its Level6 task is
    // already done when the first zone opens.
    next_->IncreaseValue("Level6", 1); // complete before its zone is active
    zone_->IncreaseValue("Level7", 1);
    // The avatar is put straight inside a zone that is already ready, and the step that follows
    // delivers the contact that opens it.
    GameObject& avatar = Avatar({20, 0, 0});
    Steps(1);
    EXPECT_TRUE(zone_->isUnlocked);
    EXPECT_TRUE(Shown(*shop8_));
    EXPECT_FALSE(Shown(*shop6_));
    (void)avatar;
}

TEST_F(LockZoneTest, OpeningTheLastZoneShowsEveryEntranceOfTheMap) {
    Build({{"Level7", 0, 1}});
    next_->IncreaseValue("Level8", 2);
    next_->IncreaseValue("Level6", 1);
    // Forcing needs neither an avatar nor finished tasks: Level7 still has no wins here. The next
    // zone becomes the active one with all its own tasks done.
    zone_->ForceUnlock();
    ASSERT_FALSE(Shown(*shop6_)) << "complete for the last zone";
    ASSERT_FALSE(Shown(*shop7_));
    ASSERT_FALSE(Shown(*shop9_));
    EXPECT_EQ(Scene::Find("TestUnlockFX"), nullptr) << "a forced opening has no effect";

    GameObject& avatar = Avatar({40, 0, 0});
    Steps(1);
    EXPECT_TRUE(next_->isUnlocked);
    for (EnterShopZone* shop : {shop6_, shop7_, shop8_, shop9_})
        EXPECT_TRUE(Shown(*shop)) << shop->levelName;
    // With both zones open none is left to work on, and callers get null.
    EXPECT_EQ(map_->FindActiveZone(), nullptr);
    (void)avatar;
}

TEST_F(LockZoneTest, AWinButtonComesBackOnceTheAvatarHasOpenedAZone) {
    GamePlay::level = 2;
    GameObject& holder = *Object("WinButton");
    // The holder is inactive while the button is added, so the button wakes only once its
    // rectTransform is set. Switching the holder on then registers it as the game's win button.
    holder.SetActive(false);
    auto* button = holder.AddComponent<WinButton>();
    button->rectTransform = Object("Button", {}, &holder.transform())->AddComponent<RectTransform>();
    holder.SetActive(true);
    ASSERT_EQ(GamePlay::winButton.get(), button);
    // Both fields are cleared so that a button shown at the end can only be the work of the zone's
    // opening.
    button->isNeedShow = false;
    button->targetZone = nullptr;

    Build({{"Level7", 0, 1}});
    zone_->IncreaseValue("Level7", 1);
    Avatar({20, 0, 0});
    Steps(1);
    ASSERT_TRUE(zone_->isUnlocked);
    EXPECT_TRUE(button->isShow);
    EXPECT_TRUE(button->isNeedShow);
}

TEST_F(LockZoneTest, TheSliderFillsFromEmptyToTheZonesFractionInOneSecond) {
    Build({{"Level6", 1, 2}, {"Level7", 0, 2}});
    zone_->SetZeroProgress();
    EXPECT_EQ(zone_->progressSlider->value(), 0.0f);
    zone_->StartShowProgress();
    EXPECT_TRUE(zone_->isShowProgress);
    // One win out of 2 + 2 is a quarter, so halfway through the second the bar stands at 0.125.
    EXPECT_NEAR(zone_->targetFillProgress, 0.25f, 1e-6f);
    Steps(25);
    EXPECT_NEAR(zone_->progressSlider->value(), 0.125f, 0.01f);
    // 52 steps of 0.02 s make 1.04 s, just past the end, where the value must rest on the target
    // and not overshoot it.
    Steps(27);
    EXPECT_FALSE(zone_->isShowProgress);
    EXPECT_NEAR(zone_->progressSlider->value(), 0.25f, 1e-6f);

    // A complete zone shows a full bar at the next step.
    zone_->SetAllTaskComplete();
    zone_->IncreaseValue(0); // nothing unfinished: the sums stay
    zone_->IncreaseValue("Level7", 0);
    zone_->StartShowProgress();
    // The timer starts at the end of the one-second fill and not at 0, so there is no slow climb
    // to watch.
    EXPECT_EQ(zone_->timer, 1.0f);
    Steps(1);
    EXPECT_NEAR(zone_->progressSlider->value(), 1.0f, 1e-6f);
}

} // namespace
} // namespace aisle
