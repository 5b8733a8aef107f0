#include "headless/autoplay.h"

#include "core/game_play.h"
#include "headless/autoplay_map_view.h"
#include "headless/autoplay_view.h"
#include "headless/store_paths.h"
#include "map/map_progress.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sys/resource.h>

namespace aisle {

using autoplay::ListRow;

namespace {

// ---- what the store shows: parts by the component type that makes them, buttons by their labels ----
constexpr std::string_view kContactType = "Message"; // a row of the messenger's contacts
constexpr std::string_view kReceiptType = "ShopReceipt";
constexpr std::string_view kCouponType = "DiscountCoupon";
constexpr std::string_view kCategoryPathType = "CategoryPath";
constexpr std::string_view kSendLabel = "Send";
constexpr std::string_view kReceiptNextLabel = "Next";
constexpr std::string_view kResultContinueLabel = "Continue";

// ---- the service's overlay: a purchase is declined, the privacy settings closed ----
constexpr std::string_view kOverlayCancelLabel = "Cancel";
constexpr std::string_view kOverlayBuyLabel = "Buy";
constexpr std::string_view kOverlayCloseLabel = "Close";
constexpr std::string_view kPrivacyTitle = "Privacy settings";

// ---- the bonus wheel: its arrow sweeps over the multipliers, "x3" shows the one under it ----
constexpr std::string_view kWheelType = "RewardVideoWheel";
constexpr std::string_view kWheelSpinLabel = "Watch video";
constexpr std::string_view kMultiplierPrefix = "x";
// Long enough for the arrow to sweep the row both ways.
constexpr int kWheelWatchFrames = 240;

// ---- other reward panels and the pause menu: how each is told apart, and the button pressed on it ----
struct PopupButton {
    std::string_view panelType;  // the panel's component type; empty for a panel known by its title
    std::string_view panelTitle; // the title of a panel without a type of its own
    std::string_view button;
};
constexpr PopupButton kPopupButtons[] = {
    {"RewardCompleteUI", {}, "Collect"},
    {"RewardVideoUI", {}, "Watch video"},
    {{}, "Paused", "Resume"},
};
constexpr std::string_view kNoInternetLabel = "No internet connection";

// ---- how the store is laid out, as a player learns it ----
// The shopper stands this far before (in x) the racks of the line beside it.
constexpr float kRackOffset = 0.45f;
// Products within this x distance of that are in the shopper's line.
constexpr float kLineHalfWidth = 2.0f;
// Deeper than this (z) the shopper is in a line rather than the aisle.
constexpr float kInLineZ = 1.0f;
// The tap reaches this far from the camera (the game's ray is a little longer).
constexpr float kReach = 2.4f;
// A product that moved this far after a tap is on its way to the cart.
constexpr float kFlownDistance = 0.01f;
constexpr int kFramesToSeeFlight = 4;
// A found egg is photographed once it has had a moment to spin.
constexpr int kEggShowFrames = 20;
constexpr int kSettledFrames = 3;
constexpr int kMaxAisleSwipes = 12;
constexpr int kMaxLineSwipes = 10;
constexpr int kMaxRolls = 8;
constexpr int kRollFrames = 30;
// One swipe in a line walks this far deeper or back.
constexpr float kLineStep = 1.0f;
// The shopper's z on entering a line; a step back from here leads out of it.
constexpr float kLowestLineZ = 1.45f;
// A press held this long is a press, not a tap, for the start screen.
constexpr int kHoldFrames = 3;
constexpr int kProgressEvery = 30;
// The fast-mode taps, in frames after a product left the cart: the next
// leaves 30 frames (25 fixed steps) after it, and the belt's youngest
// product needs six steps in fast mode to cross.
constexpr int kFirstTapAfterLay = 12;
constexpr int kSecondTapAfterLay = 24;
constexpr int kRetryFrames = 90;
// The store is left once no overlay has shown for this long after "Continue".
constexpr int kLeaveFrames = 30;

std::string Money(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    return text;
}

std::string Vec(const glm::vec3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// "-25%" as 25; 0 for anything else.
int CouponPercent(std::string_view label) {
    while (!label.empty() && (label.front() == '-' || label.front() == ' '))
        label.remove_prefix(1);
    int percent = 0;
    std::from_chars(label.data(), label.data() + label.size(), percent);
    return percent;
}

// A panel's name, the last part of its path.
std::string_view PanelName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// The shown panels of the store's menus, by name; the report names them and
// a change of them is progress.
std::string ShownPanels() {
    std::string panels;
    for (std::string_view panel : store_paths::kMenuPanels)
        if (autoplay::Shown(panel)) panels += (panels.empty() ? "" : ", ") + std::string(PanelName(panel));
    return panels;
}

// Everything a player would notice changing, folded into one string; the
// run is stuck while it stays the same.
std::string VisibleState() {
    std::string state = Scene::ActiveName() + ShownPanels();
    if (const GameObject* overlay = autoplay::Overlay()) state += autoplay::LabelOf(*overlay);
    if (const GameObject* shopper = autoplay::Shopper()) state += Vec(shopper->transform().position());
    for (const ListRow& row : autoplay::ReadList())
        state += row.name + std::to_string(row.taken) + (row.done ? "+" : "-");
    state += std::to_string(autoplay::ProductsIn(autoplay::Cart())); // the cart empties onto the belt
    // On the map: where the avatar walks and what the districts' counters say.
    if (const GameObject* avatar = autoplay::Avatar()) {
        state += Vec(avatar->transform().position());
        state += autoplay::MapStartShown() ? "start" : autoplay::MapPlayShown() ? "play" : "";
        std::vector<autoplay::ZoneView> zones;
        autoplay::ShownZones(zones);
        for (const autoplay::ZoneView& zone : zones)
            state += zone.name + std::to_string(zone.count);
    }
    return state;
}

} // namespace

Autoplay::Autoplay(Driver& driver, AutoplaySettings settings)
    : driver_(driver), settings_(std::move(settings)) {}

// ---- time and progress ----

double Autoplay::GameSeconds() const {
    return static_cast<double>(Time::frameCount() - runStartFrame_) * HeadlessBackend::kFrameSeconds;
}

void Autoplay::Progress() {
    lastProgressFrame_ = Time::frameCount();
}

bool Autoplay::Fail(std::string why) {
    if (report_.error.empty()) report_.error = std::move(why) + "; " + Where();
    return false;
}

bool Autoplay::Step(int frames) {
    if (!report_.error.empty()) return false;
    for (int i = 0; i < frames; ++i) {
        if (driver_.finished()) return Fail("the game quit");
        driver_.Frames(1);
        looksWithoutFrame_ = 0;
        if (Time::frameCount() % kProgressEvery == 0) {
            std::string seen = VisibleState();
            if (seen != lastSeen_) {
                lastSeen_ = std::move(seen);
                Progress();
            }
        }
        const float still =
            static_cast<float>(Time::frameCount() - lastProgressFrame_) * HeadlessBackend::kFrameSeconds;
        if (still >= settings_.stuckSeconds) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(settings_.stuckSeconds));
            return Fail(std::string("stuck: nothing moved for ") + seconds + " s of game time");
        }
    }
    return true;
}

std::string Autoplay::Where() const {
    std::string where = "scene '" + Scene::ActiveName() + "'";
    const std::string panels = ShownPanels();
    where += ", menu " + (panels.empty() ? std::string("none") : panels);
    if (const GameObject* overlay = autoplay::Overlay())
        where += ", overlay '" + autoplay::LabelOf(*overlay) + "'";
    if (const GameObject* shopper = autoplay::Shopper()) {
        const glm::vec3 at = shopper->transform().position();
        where += ", shopper at " + Vec(at);
        // The waypoint the shopper stands by: the aisle point nearest its line.
        if (const GameObject* path = autoplay::ShownPart(kCategoryPathType)) {
            int index = 0, best = -1;
            float bestDistance = 0.0f;
            std::string name;
            for (const Transform* point : path->transform().children()) {
                const float d = std::abs(point->position().x - (at.x + 1.0f));
                if (best < 0 || d < bestDistance) {
                    best = index;
                    bestDistance = d;
                    name = point->gameObject().name;
                }
                ++index;
            }
            if (best >= 0) where += " by waypoint " + std::to_string(best) + " '" + name + "'";
        }
        where += at.z > kInLineZ ? " in its line" : " in the aisle";
    } else if (const GameObject* avatar = autoplay::Avatar()) {
        where += ", avatar at " + Vec(avatar->transform().position());
        where += autoplay::MapStartShown()  ? " on the start screen"
                 : autoplay::MapPlayShown() ? " in play"
                                            : " behind a menu";
    } else {
        where += ", no shopper";
    }
    std::string list;
    for (const ListRow& row : autoplay::ReadList()) {
        list += (list.empty() ? "" : ", ") + row.name;
        if (!row.other)
            list += row.done ? " done" : " " + std::to_string(row.taken) + "/" + std::to_string(row.total);
    }
    where += ", list [" + list + "]";
    if (!waitingFor_.empty()) where += ", waiting for " + waitingFor_;
    return where;
}

// ---- a run ----

RunReport Autoplay::PlayRun() {
    report_ = RunReport{};
    report_.run = ++runs_;
    storeName_.clear();
    waitingFor_.clear();
    tapped_.clear();
    lastSeen_.clear();
    runStartFrame_ = Time::frameCount();
    looksWithoutFrame_ = 0;
    Progress();

    const bool played = EnterStore() && AcceptMessage() && ShopList() && PayAtCheckout() && PickCoupon() &&
                        FinishResult() && ReadMapState() && VisitWardrobe() && VisitBattle();
    report_.store = storeName_;
    report_.won = played && report_.error.empty();
    report_.gameSeconds = GameSeconds();
    report_.level = GamePlay::level;
    report_.wallet = GamePlay::globalMoney;
    if (const auto& record = MapProgress::playShopSave) {
        report_.storeRuns = record->playCount;
        report_.storeExp = record->exp;
    }
    for (size_t i = 0; i < GamePlay::LevelNames.size(); ++i)
        if (GamePlay::LevelNames[i] == storeName_) report_.storeUpgrades = GamePlay::LevelUpgrades[i];
    return report_;
}

bool Autoplay::EnterStore() {
    // From the boot the game opens the first store or the map by itself;
    // from the map the avatar walks into a store. Only a test that starts
    // elsewhere has the store loaded for it.
    waitingFor_ = "a store to open";
    while (!InStore()) {
        if (autoplay::OnMap()) {
            if (!PlayMap()) return false;
            continue;
        }
        if (!settings_.storeScene.empty()) {
            if (!driver_.Load(settings_.storeScene))
                return Fail("cannot load '" + settings_.storeScene + "'");
            if (!Step(2)) return false;
            if (!InStore()) return Fail("'" + settings_.storeScene + "' has no shopper");
            break;
        }
        if (!Step()) return false;
    }
    storeName_ = Scene::ActiveName();
    if (!Step(2)) return false;

    // The first press both leaves the start screen and raises the tablet; it
    // is pressed again until the tablet shows its contacts.
    const glm::vec2 above = {autoplay::ScreenCentre().x, 0.73f * 2.0f * autoplay::ScreenCentre().y};
    for (;;) {
        waitingFor_ = "the tablet's contacts after the first press";
        if (autoplay::ShownOfType(kContactType)) break;
        if (!AnswerPopups()) {
            driver_.Down(above.x, above.y);
            driver_.Frames(kHoldFrames);
            driver_.Up(above.x, above.y);
        }
        for (int i = 0; i < kRetryFrames && !autoplay::ShownOfType(kContactType); ++i)
            if (!Step()) return false;
    }
    return true;
}

bool Autoplay::AcceptMessage() {
    if (!PressShown(autoplay::ShownOfType(kContactType), "the first contact")) return false;
    if (!WaitFor([] { return autoplay::ShownLabel(kSendLabel) != nullptr; }, "the chat's send button"))
        return false;
    if (!PressShown(autoplay::ShownLabel(kSendLabel), kSendLabel)) return false;
    if (!WaitFor([] { return !autoplay::ReadList().empty(); }, "the shopping list on the tablet"))
        return false;
    for (const ListRow& row : autoplay::ReadList())
        if (!row.other) report_.list.push_back({row.name, row.total});
    return true;
}

bool Autoplay::ShopList() {
    for (;;) {
        if (!Settle()) return false;
        // The open row whose products stand nearest the shopper's line.
        const glm::vec3 here = ShopperPosition();
        std::string next;
        float nextX = 0.0f, best = 0.0f;
        for (const ListRow& row : autoplay::ReadList()) {
            if (row.missing() <= 0) continue;
            autoplay::ProductsNamed(row.name, scratch_);
            if (scratch_.empty()) return Fail("no '" + row.name + "' on any shelf");
            const float x = scratch_.front()->transform().position().x;
            const float d = std::abs(x - kRackOffset - here.x);
            if (next.empty() || d < best) {
                next = row.name;
                nextX = x;
                best = d;
            }
        }
        if (next.empty()) return true; // every row is done (a second part would have shown by now)
        const bool sameLine = std::abs(nextX - kRackOffset - here.x) < kLineHalfWidth;
        if (here.z > kInLineZ && !sameLine && !LeaveLine()) return false;
        if (!sameLine && !WalkToLineOf(nextX)) return false;
        if (!TakeInLine(next)) return false;
    }
}

bool Autoplay::WalkToLineOf(float productX) {
    waitingFor_ = "the walk to the line at x " + Money(productX);
    for (int swipe = 0; swipe < kMaxAisleSwipes; ++swipe) {
        if (!Settle()) return false;
        const float before = ShopperPosition().x;
        const float dx = productX - kRackOffset - before;
        if (std::abs(dx) < kLineHalfWidth) return true;
        // Backward walks on along the aisle (growing x), forward walks back.
        driver_.Swipe(dx > 0.0f ? SwipeDirection::Backward : SwipeDirection::Forward);
        if (!Settle()) return false;
        // A swipe that did nothing is not counted; the stuck clock decides.
        if (std::abs(ShopperPosition().x - before) < 0.01f) --swipe;
    }
    return Fail("too many swipes along the aisle");
}

bool Autoplay::TakeInLine(const std::string& name) {
    waitingFor_ = "'" + name + "' in its line";
    // Into the line; a swipe that did nothing is tried again.
    while (ShopperPosition().z < kInLineZ) {
        driver_.Swipe(SwipeDirection::Right);
        if (!Settle()) return false;
    }
    int rolls = 0, swipes = 0;
    bool deeper = true; // a step deeper is still worth trying
    for (;;) {
        if (!TapEggsInReach()) return false;
        const std::vector<ListRow> rows = autoplay::ReadList();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const ListRow& r) { return r.name == name; });
        if (row == rows.end() || row->missing() <= 0) return LookForEggsInLine();
        // Each product that flies off counts at once; its booking follows when it lands.
        int missing = row->missing();
        bool tapped = false;
        while (missing > 0) {
            if (!TapReachable(name, tapped)) return false;
            if (!tapped) break;
            --missing;
        }
        if (missing == 0) {
            // Wait for the landing products to be booked on the row.
            const auto booked = [&] {
                for (const ListRow& r : autoplay::ReadList())
                    if (r.name == name) return r.missing() <= 0;
                return true;
            };
            if (!WaitFor(booked, "'" + name + "' to land in the cart")) return false;
            continue;
        }
        // Nothing in reach from here: the nearest place along the line from
        // where one is, else a roll of the closing rack ahead.
        const int steps = StepsToSee(name, deeper);
        if (steps != 0 && swipes < kMaxLineSwipes) {
            for (int i = 0; i < std::abs(steps); ++i) {
                const float z = ShopperPosition().z;
                driver_.Swipe(steps > 0 ? SwipeDirection::Right : SwipeDirection::Left);
                ++swipes;
                if (!Settle()) return false;
                if (steps > 0 && ShopperPosition().z < z + 0.01f) {
                    deeper = false; // the line ends here
                    break;
                }
            }
            tried_.clear();
            continue;
        }
        if (rolls < kMaxRolls) {
            driver_.Swipe(SwipeDirection::Forward); // rolls the closing rack ahead
            ++rolls;
            if (!Step(kRollFrames)) return false;
            tried_.clear();
            continue;
        }
        return Fail("'" + name + "' is out of reach in its line");
    }
}

int Autoplay::StepsToSee(const std::string& name, bool deeper) {
    autoplay::ProductsNamed(name, scratch_);
    return StepsToReach(deeper);
}

int Autoplay::StepsToReach(bool deeper) {
    const float z = ShopperPosition().z;
    // Nearest steps first, deeper before back.
    for (const int steps : {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6}) {
        if (steps > 0 && !deeper) continue;
        if (z + static_cast<float>(steps) * kLineStep < kLowestLineZ) continue; // that would leave the line
        // Stepping along the line shifts the view by the step; the products
        // seen from there are those seen from here shifted back.
        const glm::vec3 shift(0.0f, 0.0f, static_cast<float>(steps) * kLineStep);
        for (GameObject* go : scratch_) {
            if (std::any_of(tapped_.begin(), tapped_.end(),
                            [go](const Ref<GameObject>& r) { return r.get() == go; }))
                continue;
            float distance = 0.0f;
            const auto screen = autoplay::OnScreen(go->transform().position() - shift, &distance);
            if (screen && distance < kReach && !autoplay::OnInterface(*screen)) return steps;
        }
    }
    return 0;
}

glm::vec3 Autoplay::CameraPosition() const {
    const Camera* camera = Camera::main();
    return camera ? camera->transform().position() : ShopperPosition();
}

bool Autoplay::LookForEggsInLine() {
    const float lineX = ShopperPosition().x + kRackOffset;
    autoplay::EggsInSight(scratch_);
    std::erase_if(scratch_, [&](GameObject* go) {
        const auto known = [go](const Ref<GameObject>& r) { return r.get() == go; };
        return std::abs(go->transform().position().x - lineX) > kLineHalfWidth ||
               std::any_of(tapped_.begin(), tapped_.end(), known) || eggsFound_.contains(go->name);
    });
    if (scratch_.empty()) return true;
    const int steps = StepsToReach(true);
    for (int i = 0; i < steps; ++i) {
        const float z = ShopperPosition().z;
        driver_.Swipe(SwipeDirection::Right);
        if (!Settle()) return false;
        if (ShopperPosition().z < z + 0.01f) break; // the line ends here
    }
    tried_.clear();
    return TapEggsInReach();
}

bool Autoplay::TapEggsInReach() {
    for (;;) {
        autoplay::EggsInSight(scratch_);
        GameObject* egg = nullptr;
        glm::vec2 point{0.0f};
        for (GameObject* go : scratch_) {
            const auto known = [go](const Ref<GameObject>& r) { return r.get() == go; };
            if (std::any_of(tapped_.begin(), tapped_.end(), known) ||
                std::any_of(tried_.begin(), tried_.end(), known) || eggsFound_.contains(go->name))
                continue;
            float distance = 0.0f;
            const auto screen = autoplay::OnScreen(go->transform().position(), &distance);
            if (!screen || distance >= kReach || autoplay::OnInterface(*screen)) continue;
            egg = go;
            point = *screen;
            break;
        }
        if (!egg) return true;
        const Ref<GameObject> target(egg);
        const glm::vec3 at = egg->transform().position();
        driver_.Tap(point.x, point.y);
        if (!Step(kFramesToSeeFlight)) return false;
        // The egg flies up before the camera; one that stayed was not met by the finger.
        if (target && glm::distance(target->transform().position(), at) >= kFlownDistance) {
            tapped_.push_back(target);
            eggsFound_.insert(target->name); // the rack's other copies of it are left
            ++report_.eggsFound;
            if (!Step(kEggShowFrames)) return false;
            Notice("egg");
            Progress();
        } else {
            tried_.push_back(target);
        }
    }
}

bool Autoplay::TapReachable(const std::string& name, bool& tapped) {
    tapped = false;
    autoplay::ProductsNamed(name, scratch_);
    GameObject* target = nullptr;
    glm::vec2 point{0.0f};
    float nearest = kReach;
    for (GameObject* go : scratch_) {
        const auto known = [go](const Ref<GameObject>& r) { return r.get() == go; };
        if (std::any_of(tapped_.begin(), tapped_.end(), known) ||
            std::any_of(tried_.begin(), tried_.end(), known))
            continue;
        float distance = 0.0f;
        const auto screen = autoplay::OnScreen(go->transform().position(), &distance);
        if (!screen || distance >= nearest || autoplay::OnInterface(*screen)) continue;
        target = go;
        point = *screen;
        nearest = distance;
    }
    if (!target) return true;

    // Every product of that name stands where it stood before the tap, so the
    // one that flies off is seen, whichever the finger met.
    std::vector<std::pair<Ref<GameObject>, glm::vec3>> before;
    before.reserve(scratch_.size());
    for (GameObject* go : scratch_)
        before.emplace_back(go, go->transform().position());
    driver_.Tap(point.x, point.y);
    if (!Step(kFramesToSeeFlight)) return false;
    for (const auto& [flown, at] : before) {
        if (!flown || glm::distance(flown->transform().position(), at) < kFlownDistance) continue;
        // Named for the lambda: clang 14 cannot capture a structured binding.
        const Ref<GameObject>& go = flown;
        if (std::none_of(tapped_.begin(), tapped_.end(),
                         [&go](const Ref<GameObject>& r) { return r.get() == go.get(); })) {
            tapped_.push_back(go);
            tapped = true;
        }
    }
    if (!tapped) tried_.push_back(target);
    return true;
}

bool Autoplay::LeaveLine() {
    waitingFor_ = "the way back out of the line";
    for (int swipe = 0; swipe < kMaxLineSwipes; ++swipe) {
        if (!Settle()) return false;
        if (ShopperPosition().z < kInLineZ) return true;
        driver_.Swipe(SwipeDirection::Left);
    }
    return Fail("the shopper does not leave the line");
}

bool Autoplay::PayAtCheckout() {
    // The shopper walks to the cash box on its own and lays the cart's
    // products on the belt one by one, every half second. Two quick taps
    // while the belt runs switch it to fast mode, where a product crosses
    // the belt in a few steps: the taps are timed for just before the next
    // product leaves the cart, so the belt never runs empty (which would
    // open the receipt early) while the cart still holds products.
    waitingFor_ = "the receipt after the checkout";
    const Ref<GameObject> cart(autoplay::Cart());
    int inCart = autoplay::ProductsIn(cart.get());
    int sinceLay = -1; // frames since a product was last seen leaving the cart; -1 before the first
    bool fast = false;
    while (!autoplay::ShownPart(kReceiptType)) {
        // A pop-up is answered and its frame run all the same: an overlay
        // that stays up must still let the stuck clock run.
        if (AnswerPopups()) {
            if (!Step()) return false;
            continue;
        }
        if (!Step()) return false;
        const int now = autoplay::ProductsIn(cart.get());
        if (now < inCart)
            sinceLay = 0;
        else if (sinceLay >= 0)
            ++sinceLay;
        inCart = now;
        if (fast || inCart < 2) continue;
        if (sinceLay == kFirstTapAfterLay || sinceLay == kSecondTapAfterLay) {
            const glm::vec2 at = TapPointOffInterface();
            driver_.Down(at.x, at.y);
            driver_.Up(at.x, at.y); // the release is what the belt counts
            sinceLay += 2;
            fast = sinceLay > kSecondTapAfterLay;
        }
    }
    return true;
}

glm::vec2 Autoplay::TapPointOffInterface() const {
    // High on the screen, over the store, unless a panel is there.
    const glm::vec2 centre = autoplay::ScreenCentre();
    for (const float share : {1.5f, 1.25f, 1.0f, 0.5f}) {
        const glm::vec2 at(centre.x, centre.y * share);
        if (!autoplay::OnInterface(at)) return at;
    }
    return centre;
}

bool Autoplay::PickCoupon() {
    std::vector<GameObject*> coupons;
    if (!WaitFor(
            [&] {
                autoplay::AllShownOfType(kCouponType, coupons);
                return !coupons.empty() || autoplay::ShownLabel(kReceiptNextLabel);
            },
            "the coupons on the receipt"))
        return false;
    if (!coupons.empty()) {
        Notice("receipt");
        // The biggest discount on offer, as its face reads.
        GameObject* best = nullptr;
        int bestPercent = -1;
        for (GameObject* coupon : coupons) {
            const int percent = CouponPercent(autoplay::LabelOf(*coupon));
            if (percent > bestPercent) {
                best = coupon;
                bestPercent = percent;
            }
        }
        if (!PressShown(best, "the best coupon")) return false;
    }
    if (!WaitFor([] { return autoplay::ShownLabel(kReceiptNextLabel) != nullptr; },
                 "the receipt's Next button"))
        return false;
    return PressShown(autoplay::ShownLabel(kReceiptNextLabel), kReceiptNextLabel);
}

bool Autoplay::FinishResult() {
    ReadReceiptMoney();
    waitingFor_ = "the result's count-up and its Continue button";
    for (int frame = 0; !autoplay::ShownLabel(kResultContinueLabel) || autoplay::ShownPart(kReceiptType);
         ++frame) {
        // A receipt that comes back over the result is closed again.
        if (GameObject* next = autoplay::ShownLabel(kReceiptNextLabel);
            next && !PressShown(next, kReceiptNextLabel))
            return false;
        if (frame % kLookEvery == 0 && AnswerPopups()) continue;
        if (!Step()) return false;
    }
    // The bonus wheel comes up as the count-up ends.
    if (!Step(kLookEvery)) return false;
    while (AnswerPopups())
        if (!Step(kLookEvery)) return false;
    Notice("result");
    if (!PressShown(autoplay::ShownLabel(kResultContinueLabel), kResultContinueLabel)) return false;
    // Leaving may show an interstitial, which runs to its end; then the game
    // heads for the world map (and, while there is none, stays where it is).
    waitingFor_ = "the way out of the store";
    for (int clear = 0; clear < kLeaveFrames;) {
        if (!Step()) return false;
        clear = autoplay::Overlay() ? 0 : clear + 1;
    }
    return true;
}

// ---- small player actions ----

void Autoplay::Notice(std::string_view moment) const {
    if (settings_.onMoment) settings_.onMoment(moment);
}

bool Autoplay::Settle() {
    const GameObject* shopper = autoplay::Shopper();
    if (!shopper) return Fail("no shopper to follow");
    const Camera* camera = Camera::main();
    const auto pose = [&] {
        glm::vec3 p = shopper->transform().position() + shopper->transform().forward();
        if (camera) p += camera->transform().position() * 3.0f + camera->transform().forward() * 5.0f;
        return p;
    };
    glm::vec3 last = pose();
    for (int still = 0; still < kSettledFrames;) {
        if (!Step()) return false;
        const glm::vec3 now = pose();
        still = glm::distance(now, last) < 1e-5f ? still + 1 : 0;
        last = now;
    }
    return true;
}

bool Autoplay::PressShown(GameObject* shown, std::string_view what) {
    if (!shown) return Fail("'" + std::string(what) + "' is not shown");
    const Reply pressed = driver_.Press(*shown);
    if (!pressed) return Fail(pressed.text);
    return Step(2);
}

bool Autoplay::AnswerPopups() {
    if (!report_.error.empty()) return false;
    if (++looksWithoutFrame_ > kMaxLooksWithoutFrame) {
        Fail("stuck: " + std::to_string(kMaxLooksWithoutFrame) + " looks at the screen without a frame");
        return false;
    }
    if (const GameObject* overlay = autoplay::Overlay()) {
        // A purchase is declined and the privacy settings closed; videos and
        // interstitials run to their end, so a video pays its reward.
        if (GameObject* buy = confirmPurchase_ ? autoplay::ShownLabel(kOverlayBuyLabel, overlay) : nullptr) {
            confirmPurchase_ = false;
            driver_.Press(*buy);
        } else if (GameObject* cancel = autoplay::ShownLabel(kOverlayCancelLabel, overlay)) {
            driver_.Press(*cancel);
        } else if (autoplay::ShownLabel(kPrivacyTitle, overlay))
            if (GameObject* close = autoplay::ShownLabel(kOverlayCloseLabel, overlay)) driver_.Press(*close);
        return true;
    }
    if (const GameObject* wheel = autoplay::ShownPart(kWheelType)) {
        if (autoplay::ShownLabel(kWheelSpinLabel, wheel)) {
            Notice("wheel");
            SpinWheelAtBest(*wheel);
        }
        return true;
    }
    for (const PopupButton& popup : kPopupButtons) {
        const GameObject* panel = popup.panelType.empty() ? autoplay::ShownLabel(popup.panelTitle)
                                                          : autoplay::ShownPart(popup.panelType);
        if (!panel) continue;
        // A title is only a label on its panel, so that panel's button is looked for on the whole screen.
        if (GameObject* button =
                autoplay::ShownLabel(popup.button, popup.panelType.empty() ? nullptr : panel))
            driver_.Press(*button);
        return true;
    }
    return autoplay::ShownLabel(kNoInternetLabel) != nullptr;
}

void Autoplay::SpinWheelAtBest(const GameObject& wheel) {
    // The arrow is watched over a whole sweep for the biggest multiplier,
    // then stopped the next time it shows it.
    const auto multiplier = [&wheel] {
        const std::string label = autoplay::ShownTextStartingWith(wheel, kMultiplierPrefix);
        int value = 0;
        if (label.size() > kMultiplierPrefix.size())
            std::from_chars(label.data() + kMultiplierPrefix.size(), label.data() + label.size(), value);
        return value;
    };
    int best = multiplier();
    for (int frame = 0; frame < kWheelWatchFrames; ++frame) {
        if (!Step()) return;
        best = std::max(best, multiplier());
    }
    for (int frame = 0; frame < kWheelWatchFrames && multiplier() < best; ++frame)
        if (!Step()) return;
    if (GameObject* spin = autoplay::ShownLabel(kWheelSpinLabel, &wheel)) driver_.Press(*spin);
}

glm::vec3 Autoplay::ShopperPosition() const {
    const GameObject* shopper = autoplay::Shopper();
    return shopper ? shopper->transform().position() : glm::vec3(0.0f);
}

bool Autoplay::InStore() const {
    return autoplay::Shopper() != nullptr;
}

void Autoplay::ReadReceiptMoney() {
    // The receipt's totals: the budget and the change after the coupon.
    const OrderedJson list = driver_.Inspect("BuyList");
    if (!list.is_object()) return;
    for (const auto& component : list["components"]) {
        if (component["type"] != "BuyList") continue;
        const auto& fields = component["fields"];
        const float start = fields.value("startMoney", 0.0f);
        report_.left = fields.value("taskMoney", 0.0f);
        report_.spent = start - report_.left;
    }
}

// ---- several runs ----

int Autoplay::Play(int runs, std::ostream& out) {
    const auto wallStart = std::chrono::steady_clock::now();
    int won = 0, opened = 0, battlesWon = 0, battlesLost = 0, eggs = 0, freeBoxes = 0;
    double gameSeconds = 0.0;
    struct StoreTally {
        int runs = 0, won = 0, upgrades = 0;
    };
    std::map<std::string, StoreTally> stores;
    RunReport last;
    for (int i = 0; i < runs; ++i) {
        const RunReport run = PlayRun();
        last = run;
        gameSeconds += run.gameSeconds;
        opened += run.zonesOpened;
        battlesWon += run.battlesWon;
        battlesLost += run.battlesLost;
        eggs += run.eggsFound;
        freeBoxes += run.freeBoxes;
        out << FormatRun(run) << std::endl;
        if (!run.store.empty()) {
            StoreTally& tally = stores[run.store];
            ++tally.runs;
            tally.won += run.won ? 1 : 0;
            tally.upgrades = run.storeUpgrades;
        }
        if (!run.won) break;
        ++won;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    char line[256];
    std::snprintf(line, sizeof line,
                  "autoplay: %d of %d runs won, %d districts opened, %.1f s of game time in %.2f s of wall "
                  "time (%.0fx), peak memory %.1f MB",
                  won, runs, opened, gameSeconds, wall, wall > 0.0 ? gameSeconds / wall : 0.0,
                  PeakMemoryMegabytes());
    out << line;
    if (last.clothesOwned > 0)
        out << ", fashion " << last.fashionScore << ", clothes " << last.clothesOwned << ", rank "
            << last.rank;
    if (battlesWon + battlesLost > 0) out << ", battles won " << battlesWon << " lost " << battlesLost;
    out << ", " << eggs << " eggs found, " << freeBoxes << " free boxes" << std::endl;
    // Per store, in the game's store order; a store the runs never reached shows its zeros.
    for (std::string_view name : GamePlay::LevelNames) {
        const auto it = stores.find(std::string(name));
        const StoreTally tally = it == stores.end() ? StoreTally{} : it->second;
        std::snprintf(line, sizeof line, "  %s: %d runs, %d won, %d upgrades", std::string(name).c_str(),
                      tally.runs, tally.won, tally.upgrades);
        out << line << std::endl;
    }
    return won == runs ? 0 : 1;
}

double PeakMemoryMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

std::string Autoplay::FormatRun(const RunReport& run) {
    std::string list;
    for (const RunReport::Task& task : run.list)
        list += (list.empty() ? "" : ", ") + task.name + " x" + std::to_string(task.count);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", run.gameSeconds);
    std::string line = "run " + std::to_string(run.run) + ": level " + std::to_string(run.level) +
                       ", list [" + list + "], spent " + Money(run.spent) + "$, left " + Money(run.left) +
                       "$, wallet " + std::to_string(run.wallet) + "$, store upgrades " +
                       std::to_string(run.storeUpgrades) + " exp " + std::to_string(run.storeExp) +
                       " after " + std::to_string(run.storeRuns) + " runs, ";
    if (!run.zone.empty())
        line += "map: " + run.zone + " " + std::to_string(run.zoneCount) + "/" +
                std::to_string(run.zoneNeed) + ", " + std::to_string(run.zonesOpen) + " districts open, ";
    if (run.clothesOwned > 0)
        line += "fashion " + std::to_string(run.fashionScore) + ", clothes " +
                std::to_string(run.clothesOwned) + ", rank " + std::to_string(run.rank) + ", boxes " +
                std::to_string(run.boxesOpened) + ", ";
    if (run.battlesWon + run.battlesLost > 0)
        line += std::string(run.battlesWon > 0 ? "battle won" : "battle lost") + ", ";
    if (!run.packBought.empty())
        line += "bought " + run.packBought + (run.purchasesRestored ? ", purchases restored, " : ", ");
    if (run.eggsFound > 0) line += "eggs " + std::to_string(run.eggsFound) + ", ";
    if (run.freeBoxes > 0) line += "free boxes " + std::to_string(run.freeBoxes) + ", ";
    line += std::string(seconds) + " s of game time";
    if (!run.won) line += ", NOT WON: " + run.error;
    return line;
}

} // namespace aisle
