// The store's menu controller: the scene start on the start panel, the first
// press into play, the win booked when the receipt opens, the states that
// keep their panel, the options, and the loss reported by a quit; and the
// small interface components beside it.
#include "monetisation_fixture.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "map/map_progress.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/button_group.h"
#include "ui/master_ui.h"
#include "ui/menu_switch.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// ShownPanels walks this list, so expected panels are written in this order: the options over the
// play panel read {"Play", "Options"}, not the reverse. Each name must exist under Canvas, hidden
// or not, because the lookup is dereferenced.
constexpr std::array<const char*, 8> kPanels{"Start", "Play",    "Win",     "Discount",
                                             "Fail",  "Loading", "Buttons", "Options"};

// Drives the menu through input frames and through operations called by their registered names.
// The state it touches in Game, GamePlay and MasterControl is static and outlives a scene load, so
// tests that load the store in a loop set it again for each case.
class MasterUITest : public MonetisationTest {
  protected:
    // Loads the store menus and runs the frame in which they start.
    void LoadMenus() {
        // A fatal assertion leaves this helper only; the calling test would go on with whatever
        // scene is active.
        ASSERT_TRUE(Runtime::Get().LoadNow("StoreMenus"));
        Steps(1);
    }
    // The primary pointer going down in the next frame.
    void Press() {
        // Both flags are raised, since a pointer going down is held as well. Held is lowered by
        // hand after the frame so that it does not leak into the next one.
        InputData().pointer.down = true;
        InputData().pointer.held = true;
        Steps(1);
        InputData().pointer.held = false;
    }

    // Looked up on each call: a loop that reloads the scene replaces the component, and a
    // reference kept from the previous pass would dangle.
    static MasterUI& Menu() { return *Scene::Find("Menu")->GetComponent<MasterUI>(); }
    // The panels on screen, in the order of kPanels.
    static std::vector<std::string> ShownPanels() {
        std::vector<std::string> shown;
        // Reads the panel's own flag, so a panel counts as shown even if a parent were switched
        // off.
        for (const char* name : kPanels)
            if (Scene::Find(std::string("Canvas/") + name)->activeSelf()) shown.push_back(name);
        return shown;
    }
    // Runs a menu operation as a scene button does, by its name.
    static void Call(const char* method, const Json& argument = Json()) {
        // Goes through the type's method table, as the scene's buttons do, so it also proves that
        // the name is registered. The descriptor takes an untyped object, which self() derives
        // from the menu. An unknown name fails the test here instead of calling through null.
        MasterUI& menu = Menu();
        const MethodDesc* desc = menu.type().fields.FindMethod(method);
        ASSERT_NE(desc, nullptr) << method;
        desc->call(menu.type().self(&menu), argument);
    }
    // Flattens each event to "name level outcome", with "-" where there is no win field: a start
    // on level 1 reads "game_started 1 -" and a lost run on level 2 reads "game_finished 2 lost".
    // The level must be logged as a string, because value() with a text default throws on a
    // number. It also throws on a line that did not parse, so a broken log fails the test.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const nlohmann::json& e : AnalyticsEvents())
            names.push_back(e.value("event", "") + " " + e.value("level", "") + " " +
                            (e.contains("win") ? (e["win"].get<bool>() ? "won" : "lost") : "-"));
        return names;
    }
    // The flags are static and survive a reload, so removing the file alone would carry one case's
    // started or finished run into the next. Removing a file that does not exist is no error,
    // which the first pass relies on.
    void ForgetEvents() {
        MasterControl::isLevelStarted = false;
        MasterControl::isLevelFinished = false;
        std::filesystem::remove(dir_ / "analytics.jsonl");
    }
};

using Panels = std::vector<std::string>;

TEST_F(MasterUITest, TheSceneStartsOnTheStartPanelOverThePlayPanel) {
    Game::isNelvarFinish = true; // left over from the run won before
    ASSERT_TRUE(Runtime::Get().LoadNow("StoreMenus"));
    EXPECT_EQ(Game::masterUI.get(), &Menu());
    EXPECT_TRUE(Game::isPause);
    // Loading already registers the menu and pauses the game, but the old win flag is cleared
    // later, in the first frame.
    EXPECT_TRUE(Game::isNelvarFinish);

    Steps(1);
    EXPECT_EQ(ShownPanels(), (Panels{"Start", "Play"}));
    EXPECT_EQ(Menu().GetActiveMenu(), PlayMenuEnum::START);
    EXPECT_EQ(Menu().activeUI.get(), Scene::Find("Canvas/Start"));
    EXPECT_TRUE(Game::isPause);
    EXPECT_FALSE(Game::isNelvarFinish);
    // The count spans the load and the first frame, so a second notice from either would fail
    // here.
    EXPECT_EQ(service_.interactableNotices(), 1);
    EXPECT_TRUE(AnalyticsEvents().empty());
}

// Each case loads the store at a given level and offers one kind of input. The menu state, the
// pause, the panels and the log must then agree on whether the run began.
TEST_F(MasterUITest, TheFirstPressStartsTheRunAndOnlyTheFirstLevelReportsIt) {
    struct Case {
        const char* name;
        int32_t level;
        bool press; // false: the pointer is only held, or lifted
        PlayMenuEnum menu;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"level 1", 1, true, PlayMenuEnum::PLAY, {"game_started 1 -"}},
        {"level 2 starts on the map", 2, true, PlayMenuEnum::PLAY, {}},
        {"a held pointer is no press", 1, false, PlayMenuEnum::START, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetEvents();
        // Set before the load, so that the scene starts at this level.
        GamePlay::level = c.level;
        LoadMenus();
        if (c.press) {
            Press();
        } else {
            // One frame of holding and one of lifting cover both pointer states other than going
            // down; neither may leave the start panel.
            InputData().pointer.held = true;
            Steps(1);
            InputData().pointer.held = false;
            InputData().pointer.up = true;
            Steps(1);
        }
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        // The pause lifts together with the start panel, so play cannot run behind it.
        EXPECT_EQ(Game::isPause, c.menu == PlayMenuEnum::START);
        EXPECT_EQ(ShownPanels(), (c.menu == PlayMenuEnum::START ? Panels{"Start", "Play"} : Panels{"Play"}));
        EXPECT_EQ(EventNames(), c.events);
    }
}

// The second press arrives with the win panel up. If a press began the run from any state, it
// would bring the play panel back over the result.
TEST_F(MasterUITest, LaterPressesInPlayChangeNothing) {
    LoadMenus();
    Press();
    Call("ActiveWinMenu");
    Press();
    EXPECT_EQ(Menu().GetActiveMenu(), PlayMenuEnum::WIN);
    EXPECT_EQ(ShownPanels(), Panels{"Win"});
}

TEST_F(MasterUITest, TheReceiptBooksTheWinOnceAndStopsTheCashier) {
    LoadMenus();
    Press();
    Animator& cashier = *Scene::Find("Cashier")->GetComponent<Animator>();
    // Makes sure the cashier is in another state first, so that finding "Idle" later proves a
    // change.
    ASSERT_TRUE(cashier.IsInState("Siting"));
    // Drops the start event of level 1, leaving the finish as the single entry to compare.
    ForgetEvents();

    Call("ActiveDiscountMenu");
    EXPECT_EQ(Menu().GetActiveMenu(), PlayMenuEnum::DISCOUNT);
    EXPECT_EQ(ShownPanels(), Panels{"Discount"});
    EXPECT_EQ(GamePlay::level, 2);
    EXPECT_TRUE(Game::isNeedSave);
    EXPECT_TRUE(Game::isNelvarFinish);
    EXPECT_TRUE(Game::isPause);
    EXPECT_TRUE(MapProgress::isLastShopWin);
    EXPECT_TRUE(cashier.IsInState("Idle"));
    // Reported with the level that was played, before it grew.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"game_finished 1 won"}));

    // The result menus that follow book nothing more.
    Call("ActiveWinMenu");
    Call("LoadWorldMap");
    EXPECT_EQ(GamePlay::level, 2);
    EXPECT_EQ(AnalyticsEvents().size(), 1u);
}

TEST_F(MasterUITest, LeavingForTheMapShowsTheLoadingPanelUntilTheMapReplacesTheStore) {
    LoadMenus();
    Press();
    Call("ActiveDiscountMenu");
    // This call requests the map without replacing the scene: the store stays active, showing the
    // loading panel, until the next frame.
    Call("LoadWorldMap");
    EXPECT_EQ(Menu().GetActiveMenu(), PlayMenuEnum::LOADING);
    EXPECT_EQ(ShownPanels(), Panels{"Loading"});
    EXPECT_EQ(Runtime::Get().activeScene(), "StoreMenus");

    Steps(1);
    EXPECT_EQ(Runtime::Get().activeScene(), "WorldMap");
    // The global reference must stop counting as present once the menu has gone with its scene, or
    // later code would reach a destroyed object.
    EXPECT_FALSE(IsPresent(Game::masterUI));
}

TEST_F(MasterUITest, EachStateShowsItsPanelOrKeepsTheOneOnScreen) {
    struct Case {
        PlayMenuEnum menu;
        Panels shown; // entered from the fail panel
    };
    const Case cases[] = {
        {PlayMenuEnum::START, {"Start"}},     {PlayMenuEnum::PLAY, {"Play"}},
        {PlayMenuEnum::WIN, {"Win"}},         {PlayMenuEnum::FAIL, {"Fail"}},
        {PlayMenuEnum::LOADING, {"Loading"}}, {PlayMenuEnum::DISCOUNT, {"Discount"}},
        {PlayMenuEnum::EMPTY, {"Fail"}},      {PlayMenuEnum::ENDLEVEL, {"Fail"}},
        {PlayMenuEnum::UPGRADE, {"Fail"}},    {PlayMenuEnum::LOSE, {"Fail"}},
        {PlayMenuEnum::BUYUPGRADE, {"Fail"}},
    };
    for (const Case& c : cases) {
        // The operation takes the state by its name. The name table is indexed by the enum's
        // value, so its order must match the enum.
        const std::string name(EnumNames<PlayMenuEnum>::names[static_cast<size_t>(c.menu)]);
        SCOPED_TRACE(name);
        // Set again for each case, because the discount state raises it to 4 and the cases after
        // it expect 3.
        GamePlay::level = 3;
        LoadMenus();
        Press();
        // Enters a known panel first, so a state without a panel of its own shows up as {"Fail"}
        // rather than as an empty screen.
        Call("ActiveUI", Json("FAIL"));
        Call("ActiveUI", Json(name));
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        EXPECT_EQ(ShownPanels(), c.shown);
        EXPECT_EQ(GamePlay::level, c.menu == PlayMenuEnum::DISCOUNT ? 4 : 3);

        // A kept panel is still the one the next state replaces.
        Call("ActiveUI", Json("WIN"));
        EXPECT_EQ(ShownPanels(), Panels{"Win"});
    }
}

TEST_F(MasterUITest, ShortcutsHoldOrReleaseThePlay) {
    struct Case {
        const char* method;
        PlayMenuEnum menu;
        bool isPause;
    };
    const Case cases[] = {
        {"ActivePlayMenu", PlayMenuEnum::PLAY, false},
        {"ActiveWinMenu", PlayMenuEnum::WIN, true},
        {"ActiveWinFailMenu", PlayMenuEnum::WIN, true},
        {"ActiveLoseMenu", PlayMenuEnum::LOSE, true},
        {"Lose", PlayMenuEnum::LOSE, true},
        {"ActiveBuyUpgradeMenu", PlayMenuEnum::BUYUPGRADE, true},
        {"ActiveLoadingMenu", PlayMenuEnum::LOADING, false},
    };
    LoadMenus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Starts from the opposite value, so a shortcut that leaves the pause alone fails instead
        // of passing by luck.
        Game::isPause = !c.isPause;
        Call(c.method);
        EXPECT_EQ(Menu().GetActiveMenu(), c.menu);
        EXPECT_EQ(Game::isPause, c.isPause);
    }
    // None of the shortcuts books a win, not even the two that enter the win state; the level
    // would otherwise have grown.
    EXPECT_EQ(GamePlay::level, 1);
}

// The options lie over the current panel and leave the menu state alone. They stop the input
// through isPauseInput, a flag apart from the isPause that the menu states set.
TEST_F(MasterUITest, TheOptionsPanelHoldsTheShoppersInputWhileOpen) {
    LoadMenus();
    Press();
    Call("SetOptionsVisible", Json(true));
    EXPECT_TRUE(Game::isPauseInput);
    EXPECT_EQ(ShownPanels(), (Panels{"Play", "Options"}));
    EXPECT_EQ(Menu().GetActiveMenu(), PlayMenuEnum::PLAY);

    Call("SetOptionsVisible", Json(false));
    EXPECT_FALSE(Game::isPauseInput);
    EXPECT_EQ(ShownPanels(), Panels{"Play"});

    // The button panel is added beside the play panel, not put in its place.
    Call("ShowButtonPanel");
    EXPECT_EQ(ShownPanels(), (Panels{"Play", "Buttons"}));
}

TEST_F(MasterUITest, QuittingPastTheStartScreenReportsTheRunAsLost) {
    struct Case {
        const char* name;
        bool started;
        bool backKey; // else the system quits the application
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"system quit in play", true, false, {"game_finished 2 lost"}},
        {"system quit on the start screen", false, false, {}},
        {"back key in play", true, true, {"game_finished 2 lost"}},
        {"back key on the start screen", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A back-key case leaves a quit request behind; without clearing it, the next one would
        // pass without raising its own.
        DeviceData().quitRequested = false;
        GamePlay::level = 2;
        LoadMenus();
        if (c.started) Press();
        // This lowers isLevelStarted as well, yet a loss is still expected after a press, so the
        // report cannot hang on that flag.
        ForgetEvents();
        // With the old save gone and the state marked dirty, finding the file afterwards proves
        // that this quit wrote it. That is expected on the start screen too, where no loss is
        // reported.
        std::filesystem::remove(dir_ / "Data.sav");
        Game::isNeedSave = true;

        if (c.backKey) {
            InputData().keysDown[static_cast<size_t>(KeyCode::Escape)] = true;
            Steps(1);
        } else {
            Runtime::Get().NotifyQuit();
        }
        EXPECT_EQ(EventNames(), c.events);
        EXPECT_TRUE(std::filesystem::exists(dir_ / "Data.sav"));
        // The back key makes the game ask to quit. NotifyQuit only tells it of a quit decided
        // elsewhere, so no request is raised.
        EXPECT_EQ(Application::isQuitting(), c.backKey);
    }
}

TEST_F(MasterUITest, PauseAndResumeSaveWhatIsDirty) {
    LoadMenus();
    // Each pass notifies twice: clean, when no file may appear, then dirty, when the file appears
    // and the flag drops. The resume pass relies on the pause pass having left the flag down.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "pause" : "resume");
        std::filesystem::remove(dir_ / "Data.sav");
        Runtime::Get().NotifyPause(paused);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Data.sav")); // nothing dirty
        Game::isNeedSave = true;
        Runtime::Get().NotifyPause(paused);
        EXPECT_TRUE(std::filesystem::exists(dir_ / "Data.sav"));
        EXPECT_FALSE(Game::isNeedSave);
    }
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(MasterUITest, AMenuSwitchTogglesOnlyWhileItsPanelIsInTheScene) {
    LoadMenus();
    MenuSwitch& shown = *Scene::Find("Canvas/ShownPanel")->GetComponent<MenuSwitch>();
    Animator& shownAnimator = *shown.animator;
    shown.Switch();
    EXPECT_TRUE(shown.isVisible);
    EXPECT_TRUE(shownAnimator.IsInState("Show"));
    shown.Switch();
    EXPECT_FALSE(shown.isVisible);
    EXPECT_TRUE(shownAnimator.IsInState("Hide"));

    MenuSwitch& hidden = *Scene::Find("Canvas/HiddenSwitch")->GetComponent<MenuSwitch>();
    // Starting from false, a plain toggle would end true, so that pass proves the switch is
    // refused. Starting from true, the stale mark must be cleared.
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "marked visible" : "marked hidden");
        hidden.isVisible = before;
        hidden.Switch();
        EXPECT_FALSE(hidden.isVisible);
        EXPECT_FALSE(hidden.animator->IsInState("Show"));
    }
}

TEST_F(MasterUITest, AButtonGroupHighlightsOneButtonOfItsRow) {
    LoadMenus();
    ButtonGroup& group = *Scene::Find("Canvas/Tabs")->GetComponent<ButtonGroup>();
    struct Case {
        const char* name;
        std::optional<int> highlight; // none: DisableButtonHihtlight
        std::array<float, 3> alphas;
    };
    // One after another: a case that changes nothing keeps the row of the one before.
    const Case cases[] = {
        {"the second", 1, {0.5f, 1.0f, 0.5f}},          {"past the row", 3, {0.5f, 1.0f, 0.5f}},
        {"minus one dims all", -1, {0.5f, 0.5f, 0.5f}}, {"back to full", std::nullopt, {1.0f, 1.0f, 1.0f}},
        {"the first", 0, {1.0f, 0.5f, 0.5f}},           {"far past the row", 100, {1.0f, 0.5f, 0.5f}},
    };
    // Traced on three buttons: 1 lights the second, 3 is past the end and leaves that row, and -1
    // is accepted and dims all three. After 0 lights the first, 100 changes nothing again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.highlight) {
            group.HihtlightButton(*c.highlight);
        } else {
            group.DisableButtonHihtlight();
        }
        for (size_t i = 0; i < group.buttons.size(); ++i) {
            const Button& button = *group.buttons[i];
            // Only the alpha may differ from the button's normal colour, so a highlight that
            // altered the tint would fail. The row may hold at most three buttons, the size of
            // alphas.
            Color expected = button.normalColor;
            expected.a = c.alphas[i];
            EXPECT_EQ(button.image()->color, expected) << "button " << i;
        }
    }
}

TEST_F(MasterUITest, TheMoneyLabelShowsTheWalletAndFollowsItsChanges) {
    GamePlay::globalMoney = 250;
    LoadMenus();
    Text& label = *Scene::Find("Canvas/Money")->GetComponent<Text>();
    EXPECT_EQ(label.text, "250$");

    // 250 - 45 = 205, and no frame runs in between: the label must follow within the call itself.
    GamePlay::IncreaseGlobalMoney(-45);
    EXPECT_EQ(label.text, "205$");
    // Writing the field directly tells nobody, so the event is raised by hand; the label then
    // reads the wallet again and shows 7.
    GamePlay::globalMoney = 7;
    MapProgress::OnMoneyUpdateEvent.Invoke();
    EXPECT_EQ(label.text, "7$");
}

} // namespace
} // namespace aisle
