// The world map's menu controller: the scene start on the start panel, the
// start-screen tap through the map's touch classifier, pre-play into play
// with its analytics, every state's panel, camera and refusals, the options,
// saving, the back key, the hooks the map's components use; and the feature
// buttons' checker.
#include "monetisation_fixture.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "map/custom_input.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/button_checker.h"
#include "ui/main_ui.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Drives the map's menu through whole frames: a test loads a fixture scene, writes pointer or key
// state or calls a menu method by its name, then reads back the shown panels, the active state,
// the camera, the save file and the logged events. The statics of Game, GamePlay and MasterControl
// outlive a scene load within one test, so table rows set what they depend on before or after
// loading. The feature button tests at the end build on the same fixture and look only at one
// panel of the bare map.
constexpr std::array<const char*, 12> kPanels{"Start",    "Play",   "Loading",  "Clothes",
                                              "Lootroom", "Shop",   "Freebox",  "Leader",
                                              "Options",  "Battle", "ShopReal", "Purchase"};
using Panels = std::vector<std::string>;

// The base fixture sets up the world and the service but loads no scene, so a test calls LoadMenus
// or LoadNow before it uses Menu() or MapCamera(), which dereference what they find.
class MainUITest : public MonetisationTest {
  protected:
    // Loads a map menu scene and runs the frame in which it starts.
    void LoadMenus(const char* scene = "MapMenus") {
        ASSERT_TRUE(Runtime::Get().LoadNow(scene));
        Steps(1);
    }
    // A finger down and up again on the same spot: the classifier's tap.
    void Tap() {
        // The position stays the same over both frames, press and release, so the finger travels
        // nowhere; the drag in the start test differs only by a move between the two.
        InputData().pointer.position = {540.0f, 900.0f};
        InputData().pointer.down = true;
        InputData().pointer.held = true;
        Steps(1);
        InputData().pointer.held = false;
        InputData().pointer.up = true;
        Steps(1);
    }
    // The map's camera as the avatar registers it.
    static Camera& MapCamera() {
        Camera& cam = *Scene::Find("MapCamera")->GetComponent<Camera>();
        // GamePlay::cam is static while the camera belongs to the scene just loaded, so this has
        // to run again after a load and before the state change whose camera is checked.
        GamePlay::cam.SetHandle(cam.handle());
        return cam;
    }
    // Looked up on each call rather than kept, because every LoadMenus brings a new menu.
    static MainUI& Menu() { return *Scene::Find("Menu")->GetComponent<MainUI>(); }
    // Gives names in the order of kPanels, not in the order they were shown, so an expectation
    // must follow that order: Play before Options or Purchase. A panel the scene lacks is skipped,
    // and activeSelf reads the panel's own flag, whatever its parents' are.
    static Panels ShownPanels() {
        Panels shown;
        for (const char* name : kPanels)
            if (GameObject* go = Scene::Find(std::string("Canvas/") + name); go && go->activeSelf())
                shown.push_back(name);
        return shown;
    }
    // Finds the method in the menu's type description, the way a name stored as data would reach
    // it, so a method missing from that table fails here. States travel as their enum names, as in
    // Json("START"); a method without a parameter gets a null Json.
    static void Call(const char* method, const Json& argument = Json()) {
        MainUI& menu = Menu();
        const MethodDesc* desc = menu.type().fields.FindMethod(method);
        ASSERT_NE(desc, nullptr) << method;
        desc->call(menu.type().self(&menu), argument);
    }
    // One "event level" string per line of the log, in the order written, such as "game_started
    // 2". The level has to be logged as text, since value() with a string default throws on a
    // number; an event without a level ends in a bare space.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const nlohmann::json& e : AnalyticsEvents())
            names.push_back(e.value("event", "") + " " + e.value("level", ""));
        return names;
    }
};

TEST_F(MainUITest, TheSceneStartsOnTheStartPanelWithTheCameraPlaceholdersHidden) {
    // Set before the load so that the check after the first frame shows the scene's start clearing
    // it.
    Game::isNelvarFinish = true; // the store run just won
    // Loads without LoadMenus to look in between: the checks before Steps see what loading alone
    // sets up, the panel is expected only once the first frame has run.
    ASSERT_TRUE(Runtime::Get().LoadNow("MapMenus"));
    EXPECT_EQ(Game::mainUI.get(), &Menu());
    EXPECT_TRUE(Game::isPause);
    for (const char* placeholder : {"ClothesCamera", "LootroomCamera", "BattleCamera"})
        EXPECT_FALSE(Scene::Find(placeholder)->activeSelf()) << placeholder;
    EXPECT_EQ(Camera::main(), Scene::Find("MapCamera")->GetComponent<Camera>());

    Steps(1);
    EXPECT_EQ(ShownPanels(), Panels{"Start"});
    EXPECT_EQ(Menu().GetActiveMenu(), MainMenuEnum::START);
    EXPECT_EQ(Menu().activeUI.get(), Scene::Find("Canvas/Start"));
    EXPECT_TRUE(Game::isPause);
    EXPECT_FALSE(Game::isNelvarFinish);
}

TEST_F(MainUITest, TheStartTapLeadsThroughPrePlayIntoPlayAndReportsLaterLevels) {
    struct Case {
        const char* name;
        int32_t level;
        bool tap; // false: a drag, which the classifier makes a swipe
        MainMenuEnum menu;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"level 1 reported its start in the store", 1, true, MainMenuEnum::PLAY, {}},
        {"level 2", 2, true, MainMenuEnum::PLAY, {"game_started 2"}},
        {"level 5 without a district to show", 5, true, MainMenuEnum::PLAY, {"game_started 5"}},
        {"a drag is no tap", 2, false, MainMenuEnum::START, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so the level marks and the log are cleared per row.
        // Otherwise "game_started 2" from the second row would still be in the file when the third
        // expects just "game_started 5".
        MasterControl::isLevelStarted = false;
        MasterControl::isLevelFinished = false;
        std::filesystem::remove(dir_ / "analytics.jsonl");
        GamePlay::level = c.level;
        // Zero while the scene loads gives the label "0$". The tap rows refresh it to "250$" in
        // pre-play; the drag row never gets there and keeps "0$".
        GamePlay::globalMoney = 0;
        LoadMenus();
        GamePlay::globalMoney = 250; // changed behind the labels' back
        if (c.tap) {
            Tap();
        } else {
            // Pressed at x 540, moved to 700 while held, then released: 160 to the right at the
            // same height, which the classifier reads as TOUCH::RIGHT. Nothing on the start screen
            // takes a swipe, so the value is still there at the end.
            InputData().pointer.position = {540.0f, 900.0f};
            InputData().pointer.down = InputData().pointer.held = true;
            Steps(1);
            InputData().pointer.position = {700.0f, 900.0f};
            Steps(1);
            InputData().pointer.held = false;
            InputData().pointer.up = true;
            Steps(1);
        }
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        EXPECT_EQ(Game::isPause, c.menu == MainMenuEnum::START);
        EXPECT_EQ(ShownPanels(), c.menu == MainMenuEnum::PLAY ? Panels{"Play"} : Panels{"Start"});
        EXPECT_EQ(EventNames(), c.events);
        // Pre-play tells the money labels, and the tap is used up.
        EXPECT_EQ(Scene::Find("Canvas/Money")->GetComponent<Text>()->text, c.tap ? "250$" : "0$");
        EXPECT_EQ(CustomInput::touch, c.tap ? TOUCH::EMPTY : TOUCH::RIGHT);
    }
}

TEST_F(MainUITest, TheGameStartedEventAlternatesWithTheStoresGameFinished) {
    GamePlay::level = 3;
    LoadMenus();
    Tap();
    Call("ActiveUI", Json("START"));
    Call("ActivePrePlayMenu"); // a second pre-play before any finish sends nothing
    // No store is played here, so the finish is reported to the bridge directly. Only after it
    // does the next pre-play send an event again, now for level 4.
    MasterControl::OnGameFinished(true, 3);
    GamePlay::level = 4;
    Call("ActivePrePlayMenu");
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"game_started 3", "game_finished 3", "game_started 4"}));
}

TEST_F(MainUITest, EachStateShowsItsPanelAndPlacesTheCamera) {
    struct Case {
        MainMenuEnum menu;
        Panels shown;
        float fieldOfView;
        const char* pose; // the placeholder whose pose the camera takes, or null
        bool townInSight; // no opaque panel over the town, the camera on it
    };
    // The camera's view is 20 in play, 60 where it takes a placeholder's pose and 35 elsewhere.
    // FREEBOX expects no panel although kPanels lists one: entering the state hides the others and
    // shows none itself.
    const Case cases[] = {
        {MainMenuEnum::START, {"Start"}, 35, nullptr, true},
        {MainMenuEnum::PLAY, {"Play"}, 20, nullptr, true},
        {MainMenuEnum::LOADING, {"Loading"}, 35, nullptr, false},
        {MainMenuEnum::CLOTHES, {"Clothes"}, 60, "ClothesCamera", false},
        {MainMenuEnum::LOOTROOM, {"Lootroom"}, 60, "LootroomCamera", false},
        {MainMenuEnum::SHOP, {"Shop"}, 35, nullptr, false},
        {MainMenuEnum::FREEBOX, {}, 35, nullptr, true},
        {MainMenuEnum::LEADERBOARD, {"Leader"}, 35, nullptr, false},
        {MainMenuEnum::FASHIONBATTLE, {"Battle"}, 60, "BattleCamera", false},
        {MainMenuEnum::SHOPREAL, {"ShopReal"}, 35, nullptr, false},
        {MainMenuEnum::EMPTY, {}, 35, nullptr, true},
    };
    for (const Case& c : cases) {
        // Uses the enum's value as an index, so the names must stand in the enum's order, counted
        // from zero.
        const std::string name(EnumNames<MainMenuEnum>::names[static_cast<size_t>(c.menu)]);
        SCOPED_TRACE(name);
        LoadMenus();
        Camera& cam = MapCamera();
        // Taken after the load and before the state change; states without a pose must leave the
        // camera exactly here.
        const glm::vec3 startPosition = cam.transform().position();
        Call("ActiveUI", Json(name));
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        EXPECT_EQ(ShownPanels(), c.shown);
        EXPECT_FLOAT_EQ(cam.fieldOfView, c.fieldOfView);
        EXPECT_EQ(Menu().TownInSight(), c.townInSight);
        if (c.pose) {
            const Transform& pose = Scene::Find(c.pose)->transform();
            EXPECT_EQ(cam.transform().position(), pose.position());
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // dot product is the cosine of half the angle between them, so 0.9999 allows about 1.6
            // degrees.
            EXPECT_GT(std::abs(glm::dot(cam.transform().rotation(), pose.rotation())), 0.9999f);
        } else {
            EXPECT_EQ(cam.transform().position(), startPosition);
        }
        // Whatever came before, the next state replaces the panel on screen.
        Call("ActiveUI", Json("PLAY"));
        EXPECT_EQ(ShownPanels(), Panels{"Play"});
    }
}

TEST_F(MainUITest, AStateWhosePanelTheMapLacksIsRefused) {
    LoadMenus("MapMenusBare");
    // The tap brings the menu into PLAY and lifts the pause, so a refused call that changed the
    // state, the panel or the pause would show.
    Tap();
    ASSERT_EQ(Menu().GetActiveMenu(), MainMenuEnum::PLAY);
    // Empties the log so that the refusals looked for below can only come from these calls.
    Debug::ClearHistory();
    for (const char* method : {"ActiveClothesMenu", "ActiveLootRoomMenu", "ActiveShopMenu",
                               "ActiveLeaderBoardMenu", "ActiveBattleMenu", "ActiveShopRealMenu"}) {
        SCOPED_TRACE(method);
        Call(method);
        EXPECT_EQ(Menu().GetActiveMenu(), MainMenuEnum::PLAY);
        EXPECT_TRUE(Scene::Find("Canvas/Play")->activeSelf());
        EXPECT_FALSE(Game::isPause);
    }
    EXPECT_TRUE(Debug::Contains("No panel for CLOTHES on this map; the menu stays in PLAY"));
    EXPECT_TRUE(Debug::Contains("No panel for SHOPREAL on this map; the menu stays in PLAY"));
    // States without a panel of their own are no such case.
    Call("ActiveFreeBoxMenu");
    EXPECT_EQ(Menu().GetActiveMenu(), MainMenuEnum::FREEBOX);
    EXPECT_FALSE(Scene::Find("Canvas/Play")->activeSelf());
}

TEST_F(MainUITest, ShortcutsReleaseThePlayOrLeaveItAsItIs) {
    struct Case {
        const char* method;
        MainMenuEnum menu;
        bool releases; // clears Game::isPause
    };
    // ActiveExitBattleMenu follows ActiveClothesMenu here and so starts in CLOTHES already; the
    // hooks test calls it from FASHIONBATTLE.
    const Case cases[] = {
        {"ActivePlayMenu", MainMenuEnum::PLAY, true},
        {"ActiveLoadingMenu", MainMenuEnum::LOADING, true},
        {"ActiveAfterCameraPlay", MainMenuEnum::PLAY, true},
        {"ActiveClothesMenu", MainMenuEnum::CLOTHES, false},
        {"ActiveExitBattleMenu", MainMenuEnum::CLOTHES, false},
        {"ActiveLootRoomMenu", MainMenuEnum::LOOTROOM, false},
        {"ActiveShopMenu", MainMenuEnum::SHOP, false},
        {"ActiveShopRealMenu", MainMenuEnum::SHOPREAL, false},
        {"ActiveFreeBoxMenu", MainMenuEnum::FREEBOX, false},
        {"ActiveLeaderBoardMenu", MainMenuEnum::LEADERBOARD, false},
        {"ActiveBattleMenu", MainMenuEnum::FASHIONBATTLE, false},
    };
    LoadMenus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Set again for each row, because all rows share one scene and a releasing row leaves it
        // false.
        Game::isPause = true;
        Call(c.method);
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        EXPECT_EQ(Game::isPause, !c.releases);
    }
}

TEST_F(MainUITest, AfterTheCameraTheMapPlaysWhetherOrNotAVideoIsReady) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "a video is ready" : "no video");
        LoadMenus();
        StartService();
        // The same service lives through both passes, so the flag is written in each.
        service_.settings().videoAvailable = video;
        Call("ActiveAfterCameraPlay");
        EXPECT_EQ(Menu().GetActiveMenu(), MainMenuEnum::PLAY);
        EXPECT_EQ(ShownPanels(), Panels{"Play"});
    }
}

// Both panels are overlays: they leave the active state and its panel alone. The options hold back
// input through isPauseInput, a flag separate from the isPause that the menu states use.
TEST_F(MainUITest, TheOptionsAndPurchasePanelsShowOverTheMenu) {
    LoadMenus();
    Tap();
    Call("SetOptionsVisible", Json(true));
    EXPECT_TRUE(Game::isPauseInput);
    EXPECT_EQ(ShownPanels(), (Panels{"Play", "Options"}));
    Call("SetOptionsVisible", Json(false));
    EXPECT_FALSE(Game::isPauseInput);
    Call("SetPurchasePanelVisible", Json(true));
    EXPECT_EQ(ShownPanels(), (Panels{"Play", "Purchase"}));
    Call("SetPurchasePanelVisible", Json(false));
    EXPECT_EQ(ShownPanels(), Panels{"Play"});
    EXPECT_EQ(Menu().GetActiveMenu(), MainMenuEnum::PLAY);
}

TEST_F(MainUITest, PauseResumeAndQuitSaveWhatIsDirtyAndTheBackKeySavesEverything) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing.
        void (*act)();
        bool dirty;
        bool written;
        bool quits;
    };
    const Case cases[] = {
        {"pause, clean", [] { Runtime::Get().NotifyPause(true); }, false, false, false},
        {"pause, dirty", [] { Runtime::Get().NotifyPause(true); }, true, true, false},
        {"resume, dirty", [] { Runtime::Get().NotifyPause(false); }, true, true, false},
        {"system quit, dirty", [] { Runtime::Get().NotifyQuit(); }, true, true, false},
        {"back key, clean",
         [] {
             InputData().keysDown[static_cast<size_t>(KeyCode::Escape)] = true;
             Runtime::Get().Frame(Time::fixedDeltaTime);
         },
         false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Device state outlives a scene load, so a quit asked for in one row would otherwise count
        // in the next. Only the back key asks for one; NotifyQuit just tells the game that the
        // system is closing it.
        DeviceData().quitRequested = false;
        GamePlay::level = 3;
        LoadMenus();
        Tap();
        // Removed after the load and the tap, so that the file's existence afterwards speaks for
        // the act alone.
        std::filesystem::remove(dir_ / "Data.sav");
        Game::isNeedSave = c.dirty;
        c.act();
        EXPECT_EQ(std::filesystem::exists(dir_ / "Data.sav"), c.written);
        EXPECT_EQ(Application::isQuitting(), c.quits);
    }
    // Nothing of a map visit counts as a lost run.
    for (const std::string& e : EventNames())
        EXPECT_EQ(e.rfind("game_finished", 0), std::string::npos) << e;
}

TEST_F(MainUITest, TheMapsComponentsFollowAndSwitchTheMenuThroughItsHooks) {
    LoadMenus();
    MapMenuHooks& hooks = MapMenuHooks::Get();
    ASSERT_TRUE(IsPresent(Game::mainUI));
    EXPECT_EQ(hooks.getActiveMenu(), MainMenuEnum::START);
    hooks.activeAfterCameraPlay();
    EXPECT_EQ(hooks.getActiveMenu(), MainMenuEnum::PLAY);
    hooks.activeLoadingMenu();
    EXPECT_EQ(ShownPanels(), Panels{"Loading"});
    // Enters the battle first, so that the exit has a state to leave and its landing in CLOTHES is
    // a real change.
    hooks.activeUI(MainMenuEnum::FASHIONBATTLE);
    hooks.activeExitBattleMenu();
    EXPECT_EQ(hooks.getActiveMenu(), MainMenuEnum::CLOTHES);
    hooks.activePlayMenu();
    hooks.setPurchasePanelVisible(true);
    EXPECT_EQ(ShownPanels(), (Panels{"Play", "Purchase"}));
}

class ButtonCheckerTest : public MainUITest {
  protected:
    // Takes a path below the feature buttons' panel, such as "ShopSlot/ShopButton". It needs a
    // loaded scene that has the object, and it finds inactive ones too, which the checks for
    // hidden buttons rely on.
    static GameObject& Find(const char* name) {
        return *Scene::Find(std::string("Canvas/FeatureButtons/") + name);
    }
};

TEST_F(ButtonCheckerTest, TheFeatureButtonsOpenFromLevelThreeAndTheShopsBadgeShowsWithMoney) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t money;
        bool clothes; // the wardrobe's button offered
        bool shop;
        bool shopBadge;
    };
    // The rows sit on both limits: level 3 opens the buttons, and 99 against 100 money decides the
    // badge. Level 2 with 5000 shows that money alone brings no badge.
    const Case cases[] = {
        {"level 2, rich", 2, 5000, false, false, false},
        {"level 3, poor", 3, 99, true, true, false},
        {"level 3, 100 money", 3, 100, true, true, true},
        {"level 9, rich", 9, 800, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and money are set before the load, because the buttons are decided when their
        // panel first shows.
        GamePlay::level = c.level;
        GamePlay::globalMoney = c.money;
        LoadMenus("MapMenusBare");
        for (const char* sign : {"ClothesSign", "ShopSign"})
            EXPECT_FALSE(Find(sign).activeSelf()) << sign;
        EXPECT_EQ(Find("ClothesSlot/ClothesButton").activeSelf(), c.clothes);
        EXPECT_EQ(Find("ClothesSlot/ClothesButton").GetComponent<Button>()->interactable, c.clothes);
        EXPECT_FALSE(Find("ClothesBadge").activeSelf()); // no clothes library, no news
        EXPECT_EQ(Find("ShopSlot/ShopButton").activeSelf(), c.shop);
        EXPECT_EQ(Find("ShopSlot/ShopButton").GetComponent<Button>()->interactable, c.shop);
        EXPECT_EQ(Find("ShopBadge").activeSelf(), c.shopBadge);
    }
}

TEST_F(ButtonCheckerTest, TheButtonsAreDecidedAgainEachTimeTheirPanelShows) {
    GamePlay::level = 2;
    LoadMenus("MapMenusBare");
    GameObject& panel = *Scene::Find("Canvas/FeatureButtons");
    ASSERT_FALSE(Find("ShopSlot/ShopButton").activeSelf());
    GamePlay::level = 3;
    GamePlay::globalMoney = 150;
    // Hiding and showing the panel is what makes the checker decide again with the new level and
    // money.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_TRUE(Find("ShopSlot/ShopButton").activeSelf());
    EXPECT_TRUE(Find("ShopBadge").activeSelf());
    GamePlay::globalMoney = 20; // spent in the box shop
    panel.SetActive(false);
    panel.SetActive(true);
    // With 20 money the badge goes, but the button stays, since it depends on the level alone.
    EXPECT_TRUE(Find("ShopSlot/ShopButton").activeSelf());
    EXPECT_FALSE(Find("ShopBadge").activeSelf());
}

} // namespace
} // namespace aisle
