#pragma once
// Shared set-up of the receipt and result tests: the fixture store
// "ReceiptStore" (a manual shopping list over five catalogue products, and
// the store's receipt with three coupons in the inactive discount menu, its
// result panel in the inactive win menu and a reward flow with its wheel,
// made by tools/fixturegen.py) and helpers to make a list, book products and
// open the menus by their paths in headless/store_paths.h.
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/level_result.h"
#include "store/shopper/shop_receipt.h"
#include "support/fixture_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aisle::test {

class ReceiptStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        // Other suites may leave only the fixtures on the path; the receipt
        // prints with the shipped line template.
        Runtime::Get().SetAssetRoots({AISLE_TEST_FIXTURES, AISLE_ASSETS_DIR});
        ResetState();
        Load();
    }
    void TearDown() override {
        world_.reset();
        ResetState();
    }

    static void ResetState() {
        ResetStaticHolders();
        Random::InitState(1234);
        Debug::ClearHistory();
    }
    // Loads the store afresh; the process-wide state stays as it is.
    static void Load() {
        Runtime::Get().Reset();
        ASSERT_TRUE(Runtime::Get().LoadNow("ReceiptStore"));
        Step();
        ASSERT_NE(GamePlay::buyList.get(), nullptr);
    }
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }

    static BuyList& List() { return *GamePlay::buyList; }
    static Item* Catalog(const std::string& name) {
        GameObject* go = Scene::Find("Catalog/" + name);
        return go ? go->GetComponent<Item>() : nullptr;
    }
    // A list of the given rows, `count` pieces each, with exactly `budget` to spend.
    static void MakeList(const std::vector<std::pair<std::string, int32_t>>& rows, float budget) {
        List().manualTaskList.clear();
        for (const auto& [name, count] : rows)
            List().manualTaskList.push_back({Catalog(name), count});
        List().InitGenerateBuyList();
        List().SetTaskMoney(0.0f);
        List().IncreaseMoney(budget);
    }
    // Books `count` pieces of a catalogue product as the cart does when they land.
    static void Buy(const std::string& name, int count = 1) {
        for (int i = 0; i < count; ++i)
            List().CompleteTask(Catalog(name));
    }
    static void Show(std::string_view menu) {
        Scene::Find(menu)->SetActive(true);
        Step();
    }
    static bool Shown(std::string_view path) { return Scene::Find(path)->activeInHierarchy(); }
    static long Count(const std::string& line) {
        const auto& h = Debug::History();
        return std::count(h.begin(), h.end(), line);
    }

  private:
    std::optional<FixtureWorld> world_;
};

} // namespace aisle::test
