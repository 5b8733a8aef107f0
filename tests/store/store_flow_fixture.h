#pragma once
// A returning player's store run of the shipped "Level6" (the guided first
// run is behind them), driven the way a player plays it: the tablet, swipes
// along the aisle and into lines, taps on products where they show on screen.
// The tests read the scene only to know where to look and to check results.
#include "core/game_play.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui/ui.h"
#include "store/floor/category_path.h"
#include "store/floor/item.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/list_item.h"
#include "store/shopper/player.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace aisle::test {

// The player's hands and eyes in a store run; each fixture below starts its
// own game (seed, saved progress) in SetUp.
class StoreDriving : public ::testing::Test {
  protected:
    static constexpr float kAisleSpacing = 4.0f;

    void TearDown() override {
        driver_ = nullptr;
        game_.reset();
    }

    Player& Shopper() const { return *Scene::FindObjectOfType<Player>(); }
    WAYSTATE State() const { return Shopper().GetState(); }
    BuyList& List() const { return *GamePlay::buyList.get(); }

    // Steps frames until `done` or `seconds` of game time passed.
    template <class F> bool WaitFor(F done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            driver_->Frames(1);
        }
        return done();
    }

    void LoadAndRaiseTheTablet() {
        ASSERT_TRUE(driver_->Load("Level6"));
        driver_->Frames(5);
        driver_->Down(540, 1400); // the first press starts the run and raises the tablet
        driver_->Frames(3);
        driver_->Up(540, 1400);
        driver_->Seconds(1.5f);
        ASSERT_TRUE(driver_->Press(store_paths::kContactRow));
        driver_->Frames(3);
    }
    void StartAndAcceptTheList() {
        LoadAndRaiseTheTablet();
        ASSERT_TRUE(driver_->Press(store_paths::kSendButton));
        ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CATEGORY; }, 3.0f));
    }

    // The rows asked for: name and count.
    std::vector<std::pair<std::string, int>> Wanted() const {
        std::vector<std::pair<std::string, int>> wanted;
        for (const Ref<ListItem>& row : List().GetTaskList())
            if (row && !row->IsOther()) wanted.emplace_back(row->GetName(), row->GetMaxCount());
        return wanted;
    }

    // Where a product shows on the screen, if it shows within the hand's reach.
    static bool InReach(const Item& item, glm::vec2& screen) {
        const Camera* camera = Camera::main();
        const glm::vec3 p = camera->WorldToScreenPoint(item.transform().position());
        screen = {p.x, p.y};
        if (p.z <= 0.0f || p.x < 20 || p.x > 1060 || p.y < 20 || p.y > 1900) return false;
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit, 2.5f) || !hit.collider) return false;
        return &hit.transform().gameObject() == &item.gameObject() && !UI::HitTest(screen);
    }

    // Products on the shelves under this name (or any name), not taken.
    static std::vector<Item*> OnShelves(const std::string& name = "") {
        std::vector<Item*> items, found;
        Scene::FindObjectsOfType(items);
        for (Item* item : items)
            if ((name.empty() || item->itemName == name) && item->shelf && !item->isTouched &&
                !item->inCart && item->gameObject().activeInHierarchy())
                found.push_back(item);
        return found;
    }

    // Walks the aisle to the line whose racks hold `name`, and into it.
    void WalkIntoLineOf(const std::string& name) {
        const std::vector<Item*> items = OnShelves(name);
        ASSERT_FALSE(items.empty()) << name;
        const int line =
            static_cast<int>(std::lround(items.front()->transform().position().x / kAisleSpacing));
        CategoryPath& path = *GamePlay::categoryPath.get();
        for (int step = 0; step < 12 && path.currentID != line; ++step) {
            driver_->Swipe(path.currentID < line ? SwipeDirection::Backward : SwipeDirection::Forward);
            ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CATEGORY; }, 4.0f));
        }
        ASSERT_EQ(path.currentID, line);
        driver_->Swipe(SwipeDirection::Right);
        ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::LINE; }, 4.0f));
        driver_->Frames(30);
    }

    // A tap on a product within reach that `pick` accepts, deeper into the
    // line until one shows (`steps` looks), rolling the rack at hand on the
    // way; the product taken, or null.
    template <class Pick> Item* TakeWhere(Pick pick, int steps = 8) {
        for (int step = 0; step < steps; ++step) {
            for (Item* item : OnShelves()) {
                glm::vec2 at;
                if (!pick(*item) || !InReach(*item, at)) continue;
                driver_->Down(at.x, at.y);
                driver_->Frames(2);
                driver_->Up(at.x, at.y);
                driver_->Frames(2);
                if (item->isTouched) return item;
            }
            if (step + 1 == steps) break;
            driver_->Swipe(step % 2 ? SwipeDirection::Forward : SwipeDirection::Right);
            driver_->Seconds(1.0f);
        }
        return nullptr;
    }
    Item* TakeProduct(const std::string& name) {
        return TakeWhere([&](const Item& item) { return item.itemName == name; });
    }

    void LeaveLine() {
        for (int step = 0; step < 8 && State() == WAYSTATE::LINE; ++step) {
            driver_->Swipe(SwipeDirection::Left);
            driver_->Seconds(1.0f);
        }
        ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CATEGORY; }, 4.0f));
    }

    // Takes every listed piece, row by row; right after the very last piece
    // `afterLast` runs in that line (a stray product taken, say).
    template <class F> void ShopTheList(F afterLast) {
        const auto wanted = Wanted();
        ASSERT_FALSE(wanted.empty());
        for (size_t row = 0; row < wanted.size(); ++row) {
            const auto& [name, count] = wanted[row];
            WalkIntoLineOf(name);
            if (HasFatalFailure()) return;
            for (int n = 0; n < count; ++n) {
                ASSERT_NE(TakeProduct(name), nullptr) << "could not take " << name;
                if (row + 1 == wanted.size() && n + 1 == count) {
                    afterLast();
                    return;
                }
                driver_->Seconds(1.5f);
            }
            if (row + 1 < wanted.size()) LeaveLine();
        }
    }

    std::optional<ShippedGame> game_;
    Driver* driver_ = nullptr;
};

class StoreFlowTest : public StoreDriving {
  protected:
    // A player at level 2 with 20$ in the wallet: Data.sav as the game writes it.
    void SetUp() override {
        game_.emplace("aisle_store_flow_", 5);
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n2\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n";
        game_->Relaunch();
        driver_ = &game_->driver();
    }
};

} // namespace aisle::test
