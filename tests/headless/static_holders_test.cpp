// The static holders: each one's single declaration drives both the dump and
// the reset, for every holder of the game.
#include "core/game.h"
#include "core/game_play.h"
#include "core/touch.h"
#include "map/cloud_tracker.h"
#include "map/custom_input.h"
#include "map/map_progress.h"
#include "map/win_button.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/return_popup.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/player.h"
#include "support/fixture_world.h"
#include "ui/bridge/master_control.h"
#include "ui/free_box_counter.h"
#include "ui/reward_video_master.h"
#include "ui/reward_video_wheel.h"
#include "ui/shop_real_control.h"
#include "wardrobe/battle_panel.h"
#include "wardrobe/easter_eggs.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>

namespace aisle {
namespace {

// Checks that one dump and one reset cover the game's static state. A table of changes is applied
// to the real statics, first one by one and then together, and the dump is compared with one taken
// straight after a reset. A separate scan reads the headers under src as text and looks up the
// statics it finds in the dump, so a new static left undeclared fails here. The statics outlive a
// test, so the fixture resets them after building the world and again after destroying it, which
// leaves the next test at the declared values.
class StaticHoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
    }
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }
    std::optional<test::FixtureWorld> world_;
};

// The holder and field strings are keys into the dump and must match it exactly. The value that
// apply writes must print differently from the declared default, or the inequality check in the
// first test fails: a flag that starts true, for instance, has to be set to false.
struct Change {
    const char* holder;
    const char* field;
    std::function<void()> apply;
};

// One change per kind of declared static: plain values, a record kept by
// pointer, a list, registry entries and event listeners.
const Change kChanges[] = {
    {"Game", "isPause", [] { Game::isPause = true; }},
    {"Game", "masterUI", [] { Game::masterUI.SetHandle(Scene::Create("Menu")->handle()); }},
    {"GamePlay", "level", [] { GamePlay::level = 7; }},
    {"GamePlay", "LevelNames", [] { GamePlay::LevelNames[0] = "Elsewhere"; }},
    {"GamePlay", "OnMoneyUpdateEvent", [] { GamePlay::OnMoneyUpdateEvent.AddListener(nullptr, [] {}); }},
    {"BuyList", "maxPossibleTaskCount", [] { BuyList::maxPossibleTaskCount = 4; }},
    {"BuyList", "isAdsOnSecondListPart", [] { BuyList::isAdsOnSecondListPart = true; }},
    {"MapProgress", "playShopSave", [] { MapProgress::playShopSave = std::make_shared<ShopSave>(); }},
    {"MapProgress", "isLastShopWin", [] { MapProgress::isLastShopWin = true; }},
    {"MapProgress", "OnLevelWin", [] { MapProgress::OnLevelWin.AddListener(nullptr, [] {}); }},
    {"EasterEggs", "unlockedEggs", [] { EasterEggs::unlockedEggs.push_back("Duck"); }},
    {"UndoBuy", "lastPosition",
     [] {
         UndoBuy::lastPosition = {1.0f, 2.0f, 3.0f};
     }},
    {"UndoBuy", "lastParent", [] { UndoBuy::lastParent.Reset(&Scene::Create("Cart")->transform()); }},
    {"ReturnPopup", "state", [] { ReturnPopup::state = RETURNPOPUPSTATE::REWARDED; }},
    {"GuideButton", "isFree", [] { GuideButton::isFree = true; }},
    {"FreeBoxCounter", "giftLevel", [] { FreeBoxCounter::giftLevel = 2; }},
    {"FreeBoxCounter", "showGifts", [] { FreeBoxCounter::showGifts = 5; }},
    {"WinButton", "isUse", [] { WinButton::isUse = false; }},
    {"CloudTracker", "isShowed", [] { CloudTracker::isShowed = true; }},
    {"BattlePanel", "isUse", [] { BattlePanel::isUse = false; }},
    {"ShopRealControl", "isFreeFirstSibling", [] { ShopRealControl::isFreeFirstSibling = true; }},
    {"MasterControl", "adsEveryLevel", [] { MasterControl::adsEveryLevel = 3; }},
    {"MasterControl", "OnRewardEvent",
     [] { MasterControl::OnRewardEvent.AddListener(nullptr, [](bool) {}); }},
    {"Player", "moveSpeedMultiply", [] { Player::moveSpeedMultiply = 1.5f; }},
    {"RewardVideo", "isSeeAds", [] { RewardVideoWheel::isSeeAds = true; }},
    {"RewardVideo", "isBannerShowed", [] { RewardVideoMaster::isBannerShowed = true; }},
    {"CustomInput", "touch", [] { CustomInput::touch = TOUCH::TAP; }},
};

// Every row starts from the fresh state, because the reset at the end of the previous pass has
// been compared with the whole fresh dump.
TEST_F(StaticHoldersTest, TheDumpShowsEachChangeAndTheResetPutsItBack) {
    const Json fresh = DumpStaticHolders();
    for (const Change& change : kChanges) {
        // Both keys are asserted first because the const JSON index operator must not be used with
        // a missing key.
        ASSERT_TRUE(fresh.contains(change.holder)) << change.holder;
        ASSERT_TRUE(fresh[change.holder].contains(change.field)) << change.holder << "." << change.field;
        change.apply();
        const Json changed = DumpStaticHolders();
        // Only the named field is compared here, so a change that landed in some other static
        // would not satisfy the row.
        EXPECT_NE(changed[change.holder][change.field], fresh[change.holder][change.field])
            << change.holder << "." << change.field;
        ResetStaticHolders();
        // The whole dump is compared, not just the field, so a side effect of the change on
        // another holder must be undone too.
        EXPECT_EQ(DumpStaticHolders(), fresh) << change.holder << "." << change.field;
    }
}

// There is no reset between the changes here, so one reset has to undo them together, including
// several changes to the same holder.
TEST_F(StaticHoldersTest, AllChangesAtOnceAreAllPutBack) {
    const Json fresh = DumpStaticHolders();
    for (const Change& change : kChanges)
        change.apply();
    // Without this check the equality below would also hold if the changes had never taken effect.
    ASSERT_NE(DumpStaticHolders(), fresh);
    ResetStaticHolders();
    EXPECT_EQ(DumpStaticHolders(), fresh);
    // From here the statics are read directly, so the reset is also proved without relying on what
    // the dump prints. For example, maxPossibleTaskCount was set to 4 and must be back at 8.
    EXPECT_EQ(GamePlay::OnMoneyUpdateEvent.ListenerCount(), 0u);
    EXPECT_EQ(MasterControl::OnRewardEvent.ListenerCount(), 0u);
    EXPECT_FALSE(MapProgress::playShopSave);
    EXPECT_TRUE(EasterEggs::unlockedEggs.empty());
    EXPECT_EQ(BuyList::maxPossibleTaskCount, 8);
}

// A registry entry holds a handle, and the dump prints true or false according to whether that
// handle still leads to something. The entry is never cleared here: the same handle prints true
// before the object is destroyed and false after the frame.
TEST_F(StaticHoldersTest, EntriesPrintWhetherTheirComponentExists) {
    GameObject* menu = Scene::Create("Menu");
    Game::masterUI.SetHandle(menu->handle());
    EXPECT_EQ(DumpStaticHolders()["Game"]["masterUI"], true);
    Scene::Destroy(menu);
    Runtime::Get().Frame(Time::fixedDeltaTime); // destroyed at the end of the frame
    EXPECT_EQ(DumpStaticHolders()["Game"]["masterUI"], false);
}

// Where a static is declared when not under its own class: the core keeps
// some of the menus' and the bridge's statics (it loads, saves or tests them),
// and those owners name them by reference.
const std::map<std::string, std::string> kDeclaredUnder = {
    {"RewardVideoMaster", "RewardVideo"},
    {"RewardVideoWheel", "RewardVideo"},
    {"FreeBoxSave", "FreeBoxCounter"},
    {"EasterEggsSave", "EasterEggs"},
    {"InterstitialRule.adsEveryLevel", "MasterControl"},
    {"InterstitialRule.firstAdsLevel", "MasterControl"},
    {"InterstitialRule.isSeeAds", "RewardVideo"},
};

// Looks for the exact owner and field first, then for the owner alone, and otherwise takes the
// owner's own name. InterstitialRule with isSeeAds gives RewardVideo by the first lookup,
// RewardVideoWheel with isSeeAds gives RewardVideo by the second, and Game with isPause stays
// Game.
std::string HolderOf(const std::string& owner, const std::string& name) {
    if (auto it = kDeclaredUnder.find(owner + "." + name); it != kDeclaredUnder.end()) return it->second;
    if (auto it = kDeclaredUnder.find(owner); it != kDeclaredUnder.end()) return it->second;
    return owner;
}

// Works on source text, so it depends on how the headers are laid out: a type must open at column
// zero, and a static must be indented with its name on the same line as its type.
TEST_F(StaticHoldersTest, EveryStaticOfTheSourcesIsDeclaredByAHolder) {
    // `static inline T name ...` inside `class Owner` or `struct Owner`; a
    // reference names another class's static and is declared there.
    static const std::regex owner(R"re(^(?:class|struct) (\w+)\b[^;]*$)re");
    // Group 1 is the type and group 2 the name, so "    static inline bool isPause = false;"
    // yields bool and isPause. The type part may not contain an ampersand or an opening
    // parenthesis, which keeps out references and functions, and the lookahead keeps out
    // constants.
    static const std::regex variable(R"re(^\s+static inline (?!constexpr)([^=;{(&]+)\s(\w+)\s*(?:=|\{|;))re");
    const Json dump = DumpStaticHolders();
    // Two steps up from the fixtures directory must reach the directory that holds src.
    const std::filesystem::path src =
        std::filesystem::path(AISLE_TEST_FIXTURES).parent_path().parent_path() / "src";
    int statics = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        // The current owner is declared per file, so a type from one header is not carried over to
        // the next.
        std::string line, current;
        std::smatch match;
        while (std::getline(in, line)) {
            // The owner is updated before the search for a static and copied out at once, since
            // the next search overwrites the match. Forward declarations end in a semicolon and do
            // not count, and indented nested types leave the outer owner in place.
            if (std::regex_search(line, match, owner)) current = match[1];
            if (!std::regex_search(line, match, variable)) continue;
            ++statics;
            const std::string holder = HolderOf(current, match[2]);
            // The holder is tested first, so the index is not evaluated for a name the dump lacks.
            EXPECT_TRUE(dump.contains(holder) && dump[holder].contains(match[2].str()))
                << current << "::" << match[2] << " (" << entry.path().filename().string()
                << ") is declared by no static holder " << holder;
        }
    }
    // Guards against a scan that finds next to nothing, for instance after a change of code style,
    // and would then pass without checking much.
    EXPECT_GT(statics, 50);
}

} // namespace
} // namespace aisle
