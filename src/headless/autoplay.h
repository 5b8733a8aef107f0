#pragma once
// The autoplay bot: plays whole store runs the way a player does, through the
// driver's taps, presses and swipes only. It looks at the scene as a player's
// eyes would (what the tablet's list says, which panel and button is shown,
// where the shopper and the products stand and where they appear on the
// screen) and never changes game state or calls into the game. Only the
// run's report reads the progress the game keeps (level, wallet, the store's
// record, the receipt's totals, the map's districts) to print it; no move
// depends on it.
//
//   Autoplay bot(driver);
//   const RunReport run = bot.PlayRun();   // one store run, start to result, back to the map
//   if (!run.won) std::cerr << run.error;  // says where it got stuck
//
// A run starts wherever the game is: the boot opens the first store by
// itself; on the world map the bot taps the start screen, walks into the gate
// of a district whose counter is full, and walks the avatar into the
// entrance of the shop the next district asks for (the nearest one whose
// store loads when it asks for none). In the store: the first press on the
// start screen (which also raises the tablet),
// the first contact's message opened and sent, then for each open row of the
// list the line whose racks hold that product is walked to by swipes along
// the aisle, stepped into and deeper, and the products are tapped at their
// screen points, rolling a closing rack when the product is not in reach.
// With the list done the shopper walks to the cash box by itself; two quick
// taps speed the belt up, the best coupon is picked, "Next" and, after the
// count-up, "Continue" are pressed, and the run ends once the map shows again
// with the win credited. Reward panels and the service's full-screen overlays
// are answered by their buttons on the way.
#include "headless/driver.h"
#include "platform/object.h"
#include "platform/ref.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

struct AutoplaySettings {
    // The store a run opens, through the driver, when the game shows neither
    // a store nor the world map (a test that starts elsewhere). Empty: the
    // boot leads on by itself and the map's entrances lead to the stores.
    std::string storeScene;
    // A run that makes no visible progress for this much game time is stuck.
    float stuckSeconds = 120.0f;
    // Hears the moments a player would photograph as the run reaches them:
    // "receipt" (the coupons on offer), "wheel" (the bonus wheel sweeping),
    // "result" (the count-up done, "Continue" shown), "egg" (a found egg
    // before the camera), "freebox_counter" and "freebox_gift" (the map's
    // free box screens). The gallery takes
    // its pictures here; the bot does not wait on it.
    std::function<void(std::string_view moment)> onMoment = nullptr;
    // After each won run, the wardrobe: a box bought and opened, new clothes
    // tried on, the leaderboard read. The run then ends in the map's play
    // panel instead of its start screen.
    bool visitWardrobe = false;
    // After each won run, a fashion battle when the map's battle panel is
    // ready; the run then ends in the map's play panel.
    bool fightBattles = false;
};

// What one store run came to, as the run's line prints it.
struct RunReport {
    struct Task {
        std::string name;
        int count = 0;
    };
    int run = 0;
    std::string store; // the scene of the store played
    int level = 0;     // the player's level after the run
    std::vector<Task> list;
    float spent = 0.0f;
    float left = 0.0f; // the change, after the coupon
    int wallet = 0;
    // The store's progress: its upgrades so far, and its record's experience
    // (35 a run; every 100 upgrade it) and runs played.
    int storeUpgrades = 0;
    int storeExp = 0;
    int storeRuns = 0;
    double gameSeconds = 0.0;
    // The world map after the run: the district being opened next and its
    // counter ("every district open" once none is left), and how many are
    // open; empty without a map. `zonesOpened`: districts the bot walked
    // into and opened on its way to this run's store.
    std::string zone;
    int zoneCount = 0;
    int zoneNeed = 0;
    int zonesOpen = 0;
    int zonesOpened = 0;
    // The wardrobe after the run: the outfit's score, the pieces owned, the
    // leaderboard's rank for it (0 when not seen) and the boxes opened.
    int fashionScore = 0;
    int clothesOwned = 0;
    int rank = 0;
    int boxesOpened = 0;
    // Fashion battles fought after the run.
    int battlesWon = 0;
    int battlesLost = 0;
    // The real-money pack bought through the store's overlay in this run
    // (once per bot), and whether the restore that followed completed.
    std::string packBought;
    bool purchasesRestored = false;
    // Store eggs tapped in this run (each flew up rather than into the cart),
    // and free boxes the map's gift gave for a video on the way to it.
    int eggsFound = 0;
    int freeBoxes = 0;
    bool won = false;
    std::string error; // why the run stopped, empty when it was won
};

class Autoplay {
  public:
    // Menus and popups are looked at every this many frames while waiting.
    static constexpr int kLookEvery = 6;

    explicit Autoplay(Driver& driver, AutoplaySettings settings = {});

    // Plays one run from whatever the screen shows: the store is loaded when
    // another scene (or the last run's result) is up.
    RunReport PlayRun();
    // Plays `runs` runs, printing a line per run and a summary (the whole,
    // then per store its runs, wins and upgrades); stops at the first run
    // that is not won. Returns 0 when every run was won, else 1.
    int Play(int runs, std::ostream& out);

    // The run's line: level, list, money spent and left, wallet, store progress, game seconds.
    static std::string FormatRun(const RunReport& run);

  private:
    // The guard test plays a single phase under a pop-up that never ends.
    friend class AutoplayGuardTest;

    // A loop that looks at the screen this many times without a frame in
    // between is going round without the game moving on.
    static constexpr int kMaxLooksWithoutFrame = 1000;

    // ---- time and progress ----
    // Runs frames; false once the run is stuck (the error is set). Every loop
    // of the bot either runs a frame here or looks through AnswerPopups,
    // which counts towards kMaxLooksWithoutFrame, so no loop outlives the
    // stuck clock.
    bool Step(int frames = 1);
    // Runs frames until `done` or until the run is stuck waiting for `what`.
    template <class Done> bool WaitFor(const Done& done, std::string_view what);
    // Something visibly moved on: the stuck clock restarts.
    void Progress();
    double GameSeconds() const;
    bool Fail(std::string why);
    void Notice(std::string_view moment) const;
    std::string Where() const;

    // ---- the phases of a run ----
    bool EnterStore();
    bool AcceptMessage();
    bool ShopList();
    bool WalkToLineOf(float productX);
    bool TakeInLine(const std::string& name);
    bool LeaveLine();
    bool PayAtCheckout();
    bool PickCoupon();
    bool FinishResult();
    // The run's money for its report, as the receipt totals it.
    void ReadReceiptMoney();

    // ---- the world map (autoplay_map.cpp) ----
    // From the map's start screen into a store: opens a district that is
    // ready, then walks into the entrance of the shop the district being
    // opened asks for, else the nearest one whose store loads.
    bool PlayMap();
    // Walks the avatar towards `target` by tapping the ground, the target
    // itself once it is on the screen, until `done` or the avatar stands there.
    template <class Done> bool WalkTo(const glm::vec3& target, const Done& done, std::string_view what);
    // The map's state for the report, once the map shows after a run.
    bool ReadMapState();
    // The free box counter's screens, when the map shows one after its camera
    // move: the counter is passed on (to the gift when it announces one), the
    // gift's video watched and the box it gives opened in the loot room.
    bool AnswerFreeBox();

    // ---- the wardrobe (autoplay_wardrobe.cpp) ----
    // After a won run: a box bought and opened, new pieces tried on, the rank read.
    bool VisitWardrobe();
    bool BuyAndOpenBox();
    // In the loot room: every box on the stand opened and its prize taken or sold.
    bool OpenBoxesOnStand();
    bool TryNewClothes();
    bool ReadLeaderboard();
    // Once per bot: a pack bought on the real-money shop's page through the
    // store's overlay, then the purchases restored; back to the map's play.
    bool VisitShopReal();

    // ---- the fashion battle (autoplay_battle.cpp) ----
    // After a won run: a battle when the battle panel is ready, fought and left.
    bool VisitBattle();

    // ---- small player actions ----
    // Waits until the shopper and its camera have stopped moving.
    bool Settle();
    // Presses `shown`, or fails naming `what` when it is null.
    bool PressShown(GameObject* shown, std::string_view what);
    // Answers whatever reward panel or service overlay covers the screen;
    // true when there was one. False once the run has failed, so a loop that
    // answers instead of stepping still reaches its Step and ends.
    bool AnswerPopups();
    // Stops the bonus wheel's arrow on the biggest multiplier it sweeps over.
    void SpinWheelAtBest(const GameObject& wheel);
    // Taps every easter egg the shopper can reach from where it stands; each
    // one seen flying off counts as found.
    bool TapEggsInReach();
    // Taps the nearest product named `name` the shopper can reach, if any.
    bool TapReachable(const std::string& name, bool& tapped);
    // A point of the screen where a tap meets the store rather than a panel.
    glm::vec2 TapPointOffInterface() const;
    // How many steps along the line (deeper > 0, back < 0) bring a product
    // of that name into reach; 0 when none does.
    int StepsToSee(const std::string& name, bool deeper);
    // The same for any of the products in scratch_.
    int StepsToReach(bool deeper);
    // With the line's products taken: an egg seen down this line is walked to
    // and tapped, as a player who hunts eggs does, before the way out.
    bool LookForEggsInLine();
    glm::vec3 ShopperPosition() const;
    glm::vec3 CameraPosition() const;
    bool InStore() const;

    Driver& driver_;
    AutoplaySettings settings_;
    RunReport report_;
    std::string waitingFor_;
    int lastProgressFrame_ = 0;
    int looksWithoutFrame_ = 0;
    int runStartFrame_ = 0;
    int runs_ = 0;
    std::string lastSeen_;                // what the screen showed when last looked at
    std::vector<Ref<GameObject>> tapped_; // products seen flying off after a tap, this run
    std::vector<Ref<GameObject>> tried_;  // tapped without a take from where the shopper stands
    std::vector<GameObject*> scratch_;
    std::string storeName_;            // the scene of the store being played
    std::vector<std::string> refused_; // shops whose entrance led nowhere (not in this build)
    // Runs begun through each shop's entrance, by its title: with nothing
    // asked for, the shop played least comes next, so every store gets its turns.
    std::map<std::string, int> entered_;
    bool shopRealVisited_ = false;
    bool confirmPurchase_ = false; // the purchase overlay is answered with "Buy", not "Cancel"
    // The eggs found so far, by the name they carry; another copy of one is not tapped.
    std::set<std::string> eggsFound_;
};

template <class Done> bool Autoplay::WaitFor(const Done& done, std::string_view what) {
    waitingFor_ = what;
    for (int frame = 0;; ++frame) {
        if (done()) return true;
        if (frame % kLookEvery == 0 && AnswerPopups()) continue;
        if (!Step()) return false;
    }
}

// The process's peak resident memory so far (getrusage's ru_maxrss), in MB.
double PeakMemoryMegabytes();

} // namespace aisle
