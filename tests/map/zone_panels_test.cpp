// The two small readers of the map's progress: the panel with the active
// zone's counter, and the label with the played store's bar in percent.
#include "map_fixture.h"

#include "map/unlock_progress.h"
#include "map/zone_progress_check.h"

namespace aisle {
namespace {

class ZonePanelsTest : public MapTest {
  protected:
    // The three parts hang under the panel's own object, and the references are set in code right
    // after AddComponent, before a frame runs. A new field that the panel reads has to be filled
    // in here as well.
    static ZoneProgressCheck& Panel() {
        GameObject* go = Object("ZonePanel");
        auto* panel = go->AddComponent<ZoneProgressCheck>();
        panel->countText = Object("Count", {}, &go->transform())->AddComponent<Text>();
        panel->unlockText = Object("Ready", {}, &go->transform());
        panel->fillImage = Object("Fill", {}, &go->transform())->AddComponent<Image>();
        return *panel;
    }
    static UnlockProgress& Percent() {
        GameObject* go = Object("Percent");
        auto* label = go->AddComponent<UnlockProgress>();
        label->lockText = Object("Label", {}, &go->transform())->AddComponent<Text>();
        return *label;
    }
};

TEST_F(ZonePanelsTest, ThePanelShowsTheActiveZonesCounterAndInvitesToOpenAReadyOne) {
    struct Case {
        std::vector<ZoneTask> tasks;
        bool firstOpen;
        const char* count;
        float fill;
        bool ready;
    };
    const Case cases[] = {
        {{{"Level6", 1, 3}}, false, "1/3", 1.0f / 3.0f, false},
        {{{"Level6", 2, 2}, {"Level7", 1, 1}}, false, "3/3", 1.0f, true},
        {{{"Level6", 0, 0}}, false, "0/0", 1.0f, true},  // needs nothing: full, not a division by zero
        {{{"Level7", 1, 4}}, true, "1/4", 0.25f, false}, // the first zone open: the second is active
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Loading the map afresh drops the previous row's zones and panel, so the panel cannot
        // pick a zone left over from it.
        ASSERT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        LockZone& first = Zone(0, {20, 0, 0}, {{"Level6", 0, 1}});
        LockZone& second = Zone(1, {40, 0, 0}, c.tasks);
        LockZone& active = c.firstOpen ? second : first;
        // The row's tasks have to sit on the zone expected to be active. With nothing opened yet
        // that is the first zone, so its default task is replaced. In the last row it keeps 0 of
        // 1, and showing "0/1" would reveal the wrong choice.
        if (!c.firstOpen) first.zoneTask = c.tasks;
        if (c.firstOpen) MapProgress::lockZoneSave = {LockZoneSave{0, true, {}}};
        Map({}, {&first, &second});
        ZoneProgressCheck& panel = Panel();
        Steps(1);
        EXPECT_EQ(panel.activeLockZone.get(), &active);
        // Counts are summed over the zone's tasks: 2 of 2 and 1 of 1 read "3/3".
        EXPECT_EQ(Label(panel.countText), c.count);
        EXPECT_NEAR(panel.fillImage->fillAmount, c.fill, 1e-6f);
        EXPECT_EQ(Shown(panel.unlockText), c.ready);
        // The save is static and outlives the scene load. Left in place, it would open zone 0 for
        // a row added after this one.
        MapProgress::lockZoneSave.clear();
    }
}

TEST_F(ZonePanelsTest, WithEveryZoneOpenThePanelShowsNothing) {
    MapProgress::lockZoneSave = {LockZoneSave{0, true, {}}};
    LockZone& zone = Zone(0, {20, 0, 0}, {{"Level6", 0, 1}});
    Map({}, {&zone});
    ZoneProgressCheck& panel = Panel();
    // A marker text tells a label left untouched from one that was written with an empty string or
    // a zero count.
    panel.countText->text = "scene text";
    Steps(1);
    EXPECT_EQ(panel.activeLockZone.get(), nullptr);
    EXPECT_EQ(Label(panel.countText), "scene text");
    EXPECT_FALSE(Shown(panel.unlockText));
}

TEST_F(ZonePanelsTest, TheLabelShowsThePlayedStoresBarOrTheStoresProgressWithoutARecord) {
    struct Case {
        // Empty means the store has no saved record, and the label then falls back on the two
        // money values.
        std::optional<int32_t> recordExp;
        float currentMoney, nextMoney;
        const char* shown;
    };
    // The second row tells the sources apart: the record's 70 of 100 wins over the current 12. A
    // bar past its end is not capped, so 105 of 100 stays "105%".
    const Case cases[] = {
        {35, 0.0f, 100.0f, "35%"},
        {70, 12.0f, 100.0f, "70%"},
        {105, 0.0f, 100.0f, "105%"},
        {35, 0.0f, 200.0f, "18%"}, // 17.5 rounds away from zero
        {std::nullopt, 42.4f, 100.0f, "42%"},
        {std::nullopt, 50.0f, 200.0f, "25%"},
        {std::nullopt, 30.0f, 0.0f, "0%"}, // a bar without a size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MapProgress::playShopSave =
            c.recordExp ? std::make_shared<ShopSave>(ShopSave{"Level6", 1, *c.recordExp, 1}) : nullptr;
        GamePlay::currentMoney = c.currentMoney;
        GamePlay::nextMoney = c.nextMoney;
        // The scene is not reloaded between rows, so labels pile up under one name. The check goes
        // through this reference and not through a search.
        UnlockProgress& label = Percent();
        Steps(1);
        EXPECT_EQ(Label(label.lockText), c.shown);
    }
}

} // namespace
} // namespace aisle
