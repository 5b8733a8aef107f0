// The map progress: MapData.sav read once at boot and written by the game's
// saves, the saved progress applied to a freshly loaded map, a won store run
// credited to its entrance and the active zone, and the entrances shown and
// hidden by name.
#include "map_fixture.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/application.h"

namespace aisle {
namespace {

// Level6 has three runs and is at level 2, Level7 has one run and 35 experience, and zone 0 is
// locked with one Level6 win booked.
const char* const kSeventeenLines =
    "2\nLevel6\n3\n0\n2\nLevel7\n1\n35\n1\n1\n0\nFalse\n2\nLevel6\n1\nLevel7\n0\n";

// A small town: the Level6 and Level7 entrances in the open, a zone asking for
// wins in both whose district holds the Level8 entrance, and the last zone
// asking for Level8 wins.
struct Town {
    // The pointers lead to components of the loaded scene and are good until the next load. A test
    // that loads again has to take the new Town in place of the old one.
    EnterShopZone* shop6;
    EnterShopZone* shop7;
    EnterShopZone* shop8;
    LockZone* zone0;
    LockZone* zone1;
    MapProgress* map;
};

// Drives the map through whole visits: build the town, book a run on a record, load again. What
// passes from one visit to the next are MapProgress's static records and flags, not the scene's
// objects.
class MapProgressTest : public MapTest {
  protected:
    // A map load: the scene before it goes, the town is built, the map
    // progress wakes and the scene starts.
    Town LoadTown() {
        // Has to come first, because a load clears the scene and would take the newly built
        // entrances with it.
        EXPECT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        Town t{};
        t.shop6 = &Entrance("Level6", {0, 0, 0});
        t.shop7 = &Entrance("Level7", {10, 0, 0});
        t.shop8 = &Entrance("Level8", {30, 0, 0});
        // Zone 0 needs two Level6 wins and one Level7 win, three in all, which is the total its
        // counter shows. Level8 is in its district but not among its tasks.
        t.zone0 = &Zone(0, {20, 0, 0}, {{"Level6", 0, 2}, {"Level7", 0, 1}}, {t.shop8});
        t.zone1 = &Zone(1, {40, 0, 0}, {{"Level8", 0, 2}}, {}, true);
        // Comes last because the map progress applies the saved records as it wakes, and needs the
        // entrances and zones to exist by then.
        t.map = &Map({t.shop6, t.shop7, t.shop8}, {t.zone0, t.zone1});
        // One frame lets the objects start before a test looks at them.
        Steps(1);
        return t;
    }

    // A store run of the entrance's store as the store books it, then the way back.
    static void PlayStore(Town& t, EnterShopZone& entrance, bool isWin) {
        // Takes the entrances into the records first. On a first visit the list is empty, and the
        // choice on the next line would find nothing.
        t.map->UpdateSaveData();
        MapProgress::SetPlayShopSave(entrance.levelName);
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
        // the lines below from using a null record.
        ASSERT_NE(MapProgress::playShopSave, nullptr);
        MapProgress::playShopSave->playCount += 1;
        // Written through the shared pointer, so the record in the map's list changes with it. At
        // 35 a run, the third run reaches 105 and fills the bar of 100.
        MapProgress::playShopSave->exp += 35;
        // Must follow SetPlayShopSave, which clears the win flag for the new run.
        if (isWin) MapProgress::SetShopWin();
    }

    // Joins the label with the entrance's own fields, as in "Level 2 0 runs 3", so one comparison
    // covers level, experience and play count.
    static std::string Progress(const EnterShopZone& e) {
        return Label(e.levelText) + " " + std::to_string(e.exp) + " runs " + std::to_string(e.playCount);
    }
    // Current values in the zone's task order: for zone 0, Level6 and then Level7.
    static std::vector<int32_t> Tasks(const LockZone& z) {
        std::vector<int32_t> values;
        for (const ZoneTask& task : z.zoneTask)
            values.push_back(task.currentValue);
        return values;
    }
};

using Values = std::vector<int32_t>;

// ---- the file ----

TEST_F(MapProgressTest, TheBootReadsMapDataOnceAndTheGamesSaveWritesItBack) {
    WriteText("MapData.sav", kSeventeenLines);
    Game::DoOnce();
    ASSERT_TRUE(BootHooks::Get().mapDoOnce) << "the map installs its part of the boot";
    BootHooks::Get().mapDoOnce();
    EXPECT_TRUE(MapProgress::isDoOnce);
    EXPECT_EQ(MapProgress::shopSave.size(), 2u);
    EXPECT_EQ(MapProgress::lockZoneSave.size(), 1u);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);

    // Every map load calls it again, without effect.
    WriteText("MapData.sav", "1\nLevel9\n0\n0\n1\n0\n");
    // The file now holds a single store, so a second read would show in the size of the list,
    // whether it replaced the records or added to them.
    MapProgress::DoOnce();
    EXPECT_EQ(MapProgress::shopSave.size(), 2u);

    // Nothing changed: an unforced save leaves the file; a forced one writes the records.
    Game::SaveData(false);
    EXPECT_EQ(ReadText("MapData.sav"), "1\nLevel9\n0\n0\n1\n0\n");
    Game::SaveData(true);
    // The forced save writes the records in memory over the Level9 text, which never got into
    // them.
    EXPECT_EQ(ReadText("MapData.sav"), kSeventeenLines);
    // No temporary file may stay behind beside the finished save.
    EXPECT_FALSE(std::filesystem::exists(File("MapData.sav.tmp")));
}

TEST_F(MapProgressTest, AnOlderDataFileLeavesMapDataUnreadAndTheMapOnItsSceneValues) {
    WriteText("Data.sav", "1\n7\n450\n");
    // This file is intact, so the empty lists below come from the old Data.sav and not from damage
    // to the map's own file.
    WriteText("MapData.sav", kSeventeenLines);
    Game::DoOnce();
    BootHooks::Get().mapDoOnce();
    EXPECT_TRUE(Game::isWipeSave);
    EXPECT_TRUE(MapProgress::isDoOnce);
    EXPECT_TRUE(MapProgress::shopSave.empty());
    EXPECT_TRUE(MapProgress::lockZoneSave.empty());

    Town t = LoadTown();
    EXPECT_EQ(Progress(*t.shop6), "Level 1 0 runs 0");
    EXPECT_EQ(Tasks(*t.zone0), (Values{0, 0}));
    // The next save that writes replaces the old file with the scene's state.
    Game::SaveData(true);
    // The lists were empty after the boot, so these lines can only come from the live map: three
    // untouched entrances and two locked zones, with the needs left out.
    EXPECT_EQ(ReadText("MapData.sav"), "3\nLevel6\n0\n0\n1\nLevel7\n0\n0\n1\nLevel8\n0\n0\n1\n"
                                       "2\n0\nFalse\n2\nLevel6\n0\nLevel7\n0\n1\nFalse\n1\nLevel8\n0\n");
}

TEST_F(MapProgressTest, SavingIsGuardedByTheDirtyFlagAndAFailedWriteKeepsIt) {
    MapProgress::shopSave.push_back(std::make_shared<ShopSave>(ShopSave{"Level6", 1, 35, 1}));
    // The list holds a record but the dirty flag is down, and it is the flag that decides: no file
    // appears.
    MapProgress::SaveMapData(false);
    EXPECT_FALSE(std::filesystem::exists(File("MapData.sav")));

    MapProgress::isNeedSave = true;
    MapProgress::SaveMapData(false);
    EXPECT_EQ(ReadText("MapData.sav"), "1\nLevel6\n1\n35\n1\n0\n");
    // Cleared by the successful write, so the next unforced save has nothing to do.
    EXPECT_FALSE(MapProgress::isNeedSave);

    // A folder that cannot be written: logged, and the progress stays dirty.
    DeviceData().persistentDataPath = (dir_ / "missing").string();
    MapProgress::isNeedSave = true;
    MapProgress::SaveMapData(false);
    EXPECT_TRUE(MapProgress::isNeedSave);
    EXPECT_TRUE(Debug::Contains("Cannot save MapData.sav: No such file or directory"));
}

TEST_F(MapProgressTest, SaveMapDataRefWritesTheSceneAndLeavesTheListsAlone) {
    Town t = LoadTown();
    // Sets level 1 and 70 experience and leaves the play count at 0. The file puts the play count
    // first and the level last, hence 0, 70, 1 for Level7 below.
    t.shop7->SetProgress(1, 70);
    t.zone0->IncreaseValue("Level7", 1);

    // Neither forced nor dirty, so nothing is written although the scene has changed.
    t.map->SaveMapDataRef(false);
    EXPECT_FALSE(std::filesystem::exists(File("MapData.sav")));
    t.map->SaveMapDataRef(true);
    EXPECT_EQ(ReadText("MapData.sav"), "3\nLevel6\n0\n0\n1\nLevel7\n0\n70\n1\nLevel8\n0\n0\n1\n"
                                       "2\n0\nFalse\n2\nLevel6\n0\nLevel7\n1\n1\nFalse\n1\nLevel8\n0\n");
    // This save goes from the scene straight to the file. The static records stay empty until the
    // game core's save fills them below.
    EXPECT_TRUE(MapProgress::shopSave.empty());
    EXPECT_TRUE(MapProgress::lockZoneSave.empty());

    // The game core's save takes the live map into the records first.
    MapProgress::isNeedSave = true;
    // Removed so that the last check proves a second write and doesn't find the file of the first.
    std::filesystem::remove(File("MapData.sav"));
    Game::SaveData(false);
    EXPECT_EQ(MapProgress::shopSave.size(), 3u);
    // Records follow the order of the map's entrances, so index 1 is Level7, and index 1 of zone
    // 0's tasks is Level7 too.
    EXPECT_EQ(MapProgress::shopSave[1]->exp, 70);
    EXPECT_EQ(MapProgress::lockZoneSave[0].zoneTask[1].currentValue, 1);
    EXPECT_EQ(MapProgress::lockZoneSave[0].zoneTask[1].needValue, 0) << "needs are never saved";
    EXPECT_TRUE(std::filesystem::exists(File("MapData.sav")));
}

// ---- applying the saved progress ----

TEST_F(MapProgressTest, ASavedRecordShowsOnItsEntranceAndAFullBarIsTheNextLevel) {
    struct Case {
        int32_t level, exp;
        const char* shown;
    };
    // The limit of 100 is inclusive: 99 stays in its level, while 100 moves from level 1 to level
    // 2 with an empty bar.
    const Case cases[] = {
        {1, 35, "Level 1 35 runs 4"},
        {2, 105, "Level 3 0 runs 4"}, // the 5 above 100 are dropped
        {1, 100, "Level 2 0 runs 4"},
        {4, 99, "Level 4 99 runs 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The record takes experience before level, the other way round from the case above.
        MapProgress::shopSave = {std::make_shared<ShopSave>(ShopSave{"Level7", 4, c.exp, c.level})};
        Town t = LoadTown();
        EXPECT_EQ(Progress(*t.shop7), c.shown);
        // The slider runs from 0 to 1 and follows the experience after the promotion: a saved 105
        // shows as 0, not as 1.05.
        EXPECT_NEAR(t.shop7->expSlider->value(), t.shop7->exp / 100.0f, 1e-6f);
        EXPECT_EQ(Progress(*t.shop6), "Level 1 0 runs 0") << "an entrance without a record keeps its values";
    }
}

TEST_F(MapProgressTest, SavedTaskValuesAreAddedToTheZoneCappedAndCompleteShopsHidden) {
    MapProgress::lockZoneSave = {LockZoneSave{0, false, {{"Level6", 5, 0}, {"Level7", 0, 0}}},
                                 LockZoneSave{9, false, {{"Level6", 1, 0}}}}; // no such zone
    Town t = LoadTown();
    // A saved 5 against a need of 2 becomes 2. With Level7 still at 0 that makes 2 of 3, so the
    // zone isn't ready to unlock.
    EXPECT_EQ(Tasks(*t.zone0), (Values{2, 0}));
    EXPECT_EQ(Label(t.zone0->countText), "2/3") << "never more than the total";
    EXPECT_FALSE(Shown(*t.shop6)) << "its task is complete";
    EXPECT_TRUE(Shown(*t.shop7));
    EXPECT_FALSE(t.zone0->isReadyToUnlock);
}

TEST_F(MapProgressTest, ASavedOpenZoneOpensWithoutItsEffectAndItsBarrierIsGone) {
    MapProgress::lockZoneSave = {LockZoneSave{0, true, {{"Level6", 2, 0}, {"Level7", 1, 0}}}};
    // Built by hand and not by LoadTown, because the effect has to be set on the zone before the
    // map progress wakes and opens it.
    EXPECT_TRUE(Runtime::Get().LoadNow("WorldMap"));
    EnterShopZone& shop6 = Entrance("Level6", {0, 0, 0});
    EnterShopZone& shop7 = Entrance("Level7", {10, 0, 0});
    EnterShopZone& shop8 = Entrance("Level8", {30, 0, 0});
    LockZone& zone0 = Zone(0, {20, 0, 0}, {{"Level6", 0, 2}, {"Level7", 0, 1}}, {&shop8});
    zone0.unlockFX = Template{"TestUnlockFX"};
    LockZone& zone1 = Zone(1, {40, 0, 0}, {{"Level8", 0, 2}}, {}, true);
    MapProgress& map = Map({&shop6, &shop7, &shop8}, {&zone0, &zone1});
    Steps(2);

    EXPECT_TRUE(zone0.isUnlocked);
    EXPECT_FALSE(Shown(zone0)) << "barrier, mask and counter go with the zone's object";
    EXPECT_FALSE(Shown(zone0.grayMaskObject));
    EXPECT_EQ(Scene::Find("TestUnlockFX"), nullptr) << "no effect when the map loads";
    EXPECT_TRUE(Shown(shop8)) << "the district's entrance, which the next zone's task asks for";
    // Level6 and Level7 have all the wins that zone 0 asked for, and zone 1 doesn't ask for them,
    // so both stay hidden.
    EXPECT_FALSE(Shown(shop6));
    EXPECT_FALSE(Shown(shop7));
    // Zone 0 is open and is passed over, which leaves the last zone as the one that gets the
    // credit.
    EXPECT_EQ(map.FindActiveZone(), &zone1);
    EXPECT_TRUE(Shown(zone1));
}

// ---- crediting a store run ----

TEST_F(MapProgressTest, ThreeWonRunsFromZeroTakeTheEntranceToTheNextLevel) {
    Town t = LoadTown();
    // The experience goes 35, 70, 105, and the third load turns the 105 into level 2 with an empty
    // bar.
    const char* const shown[] = {"Level 1 35 runs 1", "Level 1 70 runs 2", "Level 2 0 runs 3"};
    for (const char* expected : shown) {
        SCOPED_TRACE(expected);
        PlayStore(t, *t.shop7, true);
        // The old pointers went with the scene, so the whole Town is taken anew.
        t = LoadTown();
        EXPECT_EQ(Progress(*t.shop7), expected);
        EXPECT_TRUE(MapProgress::isNeedSave);
        // The win is used up by the load that credits it. Left standing, it would count again at
        // the next visit.
        EXPECT_FALSE(MapProgress::isLastShopWin);
    }
    // The next entry takes the promoted entrance into the record the store plays.
    t.map->UpdateSaveData();
    MapProgress::SetPlayShopSave("Level7");
    EXPECT_EQ(MapProgress::playShopSave->level, 2);
    EXPECT_EQ(MapProgress::playShopSave->exp, 0);
}

TEST_F(MapProgressTest, AWonRunCreditsTheActiveZonesTaskOfItsShopOnce) {
    Town t = LoadTown();
    PlayStore(t, *t.shop6, true);
    t = LoadTown();
    EXPECT_EQ(Tasks(*t.zone0), (Values{1, 0}));
    EXPECT_EQ(Label(t.zone0->countText), "1/3");
    EXPECT_NEAR(t.zone0->progressSlider->value(), 1.0f / 3.0f, 1e-6f);

    // Saved, then loaded again without a run in between: nothing more.
    t.map->UpdateSaveData();
    t = LoadTown();
    EXPECT_EQ(Tasks(*t.zone0), (Values{1, 0}));

    // A shop the active zone does not ask for brings no zone progress.
    PlayStore(t, *t.shop8, true);
    t = LoadTown();
    EXPECT_EQ(Tasks(*t.zone0), (Values{1, 0}));
    EXPECT_EQ(Progress(*t.shop8), "Level 1 35 runs 1");
}

TEST_F(MapProgressTest, ALostRunIsNotCreditedAndNoWinIsRaised) {
    Town t = LoadTown();
    int wins = 0;
    // Added without an owner, so it outlives the load in LoadTown, during which a win would be
    // raised.
    MapProgress::OnLevelWin.AddListener(nullptr, [&] { ++wins; });
    PlayStore(t, *t.shop6, false);
    t = LoadTown();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Tasks(*t.zone0), (Values{0, 0}));
    // The store books its result on the shared record, so a lost run's experience reaches the
    // entrance without any crediting.
    EXPECT_EQ(Progress(*t.shop6), "Level 1 35 runs 1") << "the record itself went through the lists";
    EXPECT_FALSE(MapProgress::isNeedSave);
}

TEST_F(MapProgressTest, AWinWithoutARecordRaisesTheWinButCreditsNothing) {
    int wins = 0;
    MapProgress::OnLevelWin.AddListener(nullptr, [&] { ++wins; });
    // No store was chosen, so there is a win but no record that says whose it is.
    MapProgress::SetShopWin();
    Town t = LoadTown();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Tasks(*t.zone0), (Values{0, 0}));
    EXPECT_FALSE(MapProgress::isNeedSave);
}

TEST_F(MapProgressTest, WithEveryZoneOpenAWinCreditsNoZoneButUpdatesTheEntrance) {
    MapProgress::lockZoneSave = {LockZoneSave{0, true, {}}, LockZoneSave{1, true, {}}};
    // This record isn't in the map's list, so the entrance can only get its 70 experience and
    // level 3 from the crediting itself.
    MapProgress::playShopSave = std::make_shared<ShopSave>(ShopSave{"Level8", 2, 70, 3});
    MapProgress::SetShopWin();
    Town t = LoadTown();
    EXPECT_EQ(t.map->FindActiveZone(), nullptr);
    EXPECT_EQ(Progress(*t.shop8), "Level 3 70 runs 2");
    // The saved zones carry no task values, yet the open zone shows its full need of 2.
    EXPECT_EQ(Tasks(*t.zone1), (Values{2})) << "complete from the saved opening, nothing more";
    EXPECT_TRUE(MapProgress::isNeedSave);
}

TEST_F(MapProgressTest, TheFirstRunsOwnRecordIsCreditedByItsStoresName) {
    // The first run starts in the store: its result asks the map for a record.
    ShopSave& record = MapProgress::AdoptShopSave("Level6");
    EXPECT_EQ(record.level, 1);
    record.playCount = 1;
    record.exp = 35;
    MapProgress::SetShopWin();
    ASSERT_EQ(MapProgress::shopSave.size(), 1u) << "the map keeps it, so it is saved with the rest";
    // Compares addresses: a copy with equal values would miss whatever the store books later.
    EXPECT_EQ(MapProgress::shopSave[0].get(), &record);

    Town t = LoadTown();
    EXPECT_EQ(Progress(*t.shop6), "Level 1 35 runs 1");
    EXPECT_EQ(Tasks(*t.zone0), (Values{1, 0}));
}

TEST_F(MapProgressTest, AStoreWithoutAChosenRecordTakesTheMapsOwn) {
    MapProgress::shopSave = {std::make_shared<ShopSave>(ShopSave{"Level6", 4, 70, 2})};
    EXPECT_EQ(&MapProgress::AdoptShopSave("Level6"), MapProgress::shopSave[0].get());
    EXPECT_EQ(MapProgress::playShopSave, MapProgress::shopSave[0]);
    // A chosen record stays chosen.
    EXPECT_EQ(&MapProgress::AdoptShopSave("Level7"), MapProgress::shopSave[0].get());
    EXPECT_EQ(MapProgress::shopSave.size(), 1u);
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(MapProgressTest, AStoreStartedWithoutTheBootReadsTheMapsFileBeforeTakingARecord) {
    WriteText("MapData.sav", kSeventeenLines);
    // No boot ran here, so the call has to load the file before it looks for the store. Otherwise
    // the forced save below would replace the whole file with a single fresh record.
    ShopSave& record = MapProgress::AdoptShopSave("Level7");
    EXPECT_EQ(record.exp, 35) << "the saved record, not a fresh one";
    record.exp += 35;
    MapProgress::SaveMapData(true);
    EXPECT_EQ(ReadText("MapData.sav"),
              "2\nLevel6\n3\n0\n2\nLevel7\n1\n70\n1\n1\n0\nFalse\n2\nLevel6\n1\nLevel7\n0\n")
        << "the zones and the other store survive the store's save";
}

TEST_F(MapProgressTest, ChoosingAShopTakesItsFirstRecordAndAnUnknownShopIsLogged) {
    MapProgress::shopSave = {std::make_shared<ShopSave>(ShopSave{"Level6", 1, 0, 1}),
                             std::make_shared<ShopSave>(ShopSave{"Level6", 2, 0, 1})};
    // Raised beforehand, so the check below shows that choosing a store clears the win and not
    // that it was never set.
    MapProgress::SetShopWin();
    MapProgress::SetPlayShopSave("Level6");
    EXPECT_EQ(MapProgress::playShopSave, MapProgress::shopSave[0]);
    EXPECT_FALSE(MapProgress::isLastShopWin) << "a new run has no win yet";

    MapProgress::SetPlayShopSave("Level9");
    // An unknown store drops the earlier choice, so a run can't be booked on the wrong store's
    // record.
    EXPECT_EQ(MapProgress::playShopSave, nullptr);
    EXPECT_EQ(Debug::History(), (std::vector<std::string>{"Error: ShopSave not exists!"}));
}

TEST_F(MapProgressTest, TheFreeBoxCounterHearsEachWinWhileItsSceneLives) {
    // The counter registers before the map progress wakes, as the scene orders them.
    GamePlay::freeBoxCounter.SetHandle(Object("FreeBoxCounter")->handle());
    Map({}, {});
    EXPECT_EQ(MapProgress::OnLevelWin.ListenerCount(), 1u);

    // The next visit: the earlier counter went with its scene.
    EXPECT_TRUE(Runtime::Get().LoadNow("WorldMap"));
    GamePlay::freeBoxCounter.SetHandle(Object("FreeBoxCounter")->handle());
    // The win is raised while the map progress wakes, so the line after it is enough and no frame
    // has to pass.
    MapProgress::SetShopWin();
    Map({}, {});
    EXPECT_EQ(calls_, (std::vector<std::string>{"free box"})) << "once, by the counter of this visit";
    // The listener of the first visit must be gone. Two of them would call the hook twice for one
    // win.
    EXPECT_EQ(MapProgress::OnLevelWin.ListenerCount(), 1u);
}

TEST_F(MapProgressTest, TheMapRegistersAndTellsTheMoneyLabelsWhenItStarts) {
    int refreshes = 0;
    // Added before the load because the event comes while the town starts. A later listener would
    // miss it.
    MapProgress::OnMoneyUpdateEvent.AddListener(nullptr, [&] { ++refreshes; });
    Town t = LoadTown();
    EXPECT_EQ(GamePlay::mapProgress.get(), t.map);
    EXPECT_EQ(refreshes, 1);
}

// ---- visibility ----

TEST_F(MapProgressTest, TwoEntrancesOfOneStoreShowAndHideByTheFirstButBothLoadAndCredit) {
    MapProgress::shopSave = {std::make_shared<ShopSave>(ShopSave{"Level6", 2, 35, 1})};
    // A separate record, ahead of the one in the list: 3 runs and 70 experience against 2 and 35.
    // Both entrances must show the newer values after the credit.
    MapProgress::playShopSave = std::make_shared<ShopSave>(ShopSave{"Level6", 3, 70, 1});
    MapProgress::SetShopWin();
    EXPECT_TRUE(Runtime::Get().LoadNow("WorldMap"));
    EnterShopZone& first = Entrance("Level6", {0, 0, 0});
    EnterShopZone& second = Entrance("Level6", {5, 0, 0});
    LockZone& zone = Zone(0, {20, 0, 0}, {{"Level6", 0, 3}});
    MapProgress& map = Map({&first, &second}, {&zone});
    Steps(1);
    EXPECT_EQ(first.exp, 70);
    EXPECT_EQ(second.exp, 70);
    EXPECT_EQ(second.playCount, 3);

    // Looks up the first entrance of that name and stops there, so the second one stays visible
    // until all are hidden together.
    map.SetShopZoneVisible("Level6", false);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    map.SetAllShopZoneVisible(false);
    EXPECT_FALSE(Shown(second));
    map.SetAllShopZoneVisible(true);
    map.SetShopZoneVisible("Level5", false); // no such store
    EXPECT_TRUE(Shown(first) && Shown(second));
}

// Both entrances of one store share its record: a run booked on it shows on
// both at the next load, and the file holds the store once.
TEST_F(MapProgressTest, TwoEntrancesOfOneStoreShareOneRecordSoNoRunIsUndone) {
    // Builds the same three entrances at every load, with Level6 standing on both sides of Level7,
    // so the copies are not neighbours in the list.
    const auto load = [] {
        EXPECT_TRUE(Runtime::Get().LoadNow("WorldMap"));
        std::vector<EnterShopZone*> entrances{&Entrance("Level6", {0, 0, 0}), &Entrance("Level7", {10, 0, 0}),
                                              &Entrance("Level6", {20, 0, 0})};
        MapProgress& map = Map(entrances, {});
        Steps(1);
        return std::make_pair(&map, entrances);
    };
    auto [map, entrances] = load();
    // The lost run comes first and the won run goes on from it: 35 after one run, 70 after two.
    for (const bool isWin : {false, true}) {
        SCOPED_TRACE(isWin ? "a won run" : "a lost run");
        map->UpdateSaveData();
        // Three entrances give two records. With one for each entrance, the run would be booked on
        // one of them and the other's old values could undo it at the next load.
        ASSERT_EQ(MapProgress::shopSave.size(), 2u);
        MapProgress::SetPlayShopSave("Level6");
        MapProgress::playShopSave->playCount += 1;
        MapProgress::playShopSave->exp += 35;
        if (isWin) MapProgress::SetShopWin();
        std::tie(map, entrances) = load();
        const std::string shown = isWin ? "Level 1 70 runs 2" : "Level 1 35 runs 1";
        EXPECT_EQ(Progress(*entrances[0]), shown);
        EXPECT_EQ(Progress(*entrances[2]), shown);
    }
    Game::SaveData(true);
    // Level6 is written once, in the place of its first entrance, and the closing 0 is the count
    // of zones.
    EXPECT_EQ(ReadText("MapData.sav"), "2\nLevel6\n2\n70\n1\nLevel7\n0\n0\n1\n0\n");
}

TEST_F(MapProgressTest, AZonesTaskShopsShowOnlyWhileTheirTaskIsUnfinished) {
    Town t = LoadTown();
    t.zone0->IncreaseValue("Level7", 1); // complete: its entrance hides
    // Everything is hidden first, so whatever shows afterwards was made visible by the call under
    // test.
    t.map->SetAllShopZoneVisible(false);
    t.map->SetLockZoneTaskVisible(0, true);
    EXPECT_TRUE(Shown(*t.shop6));
    // Level7 needs one win and has it, so showing the zone's tasks passes its entrance over.
    EXPECT_FALSE(Shown(*t.shop7));
    // An unknown ID changes nothing. Level8, which is no task of zone 0 either, stays hidden
    // through both calls.
    t.map->SetLockZoneTaskVisible(7, true); // no such zone
    EXPECT_FALSE(Shown(*t.shop8));
    t.map->SetLockZoneTaskVisible(0, false);
    EXPECT_FALSE(Shown(*t.shop6));
}

} // namespace
} // namespace aisle
