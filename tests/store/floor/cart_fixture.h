#pragma once
// Shared set-up of the cart tests: the fixture store "CartStore" (a milk and a
// caviar rack, a shopper on a short path, a checkout, the cart with its catcher,
// the shopping list and the undo pop-up) and helpers to take products.
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/item_vault.h"
#include "store/floor/return_popup.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/buy_list.h"
#include "support/fixture_world.h"
#include "ui/bridge/master_control.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aisle::test {

class CartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetState();
        ASSERT_TRUE(Runtime::Get().LoadNow("CartStore"));
        Step();
        ASSERT_NE(GamePlay::itemVault.get(), nullptr);
        ASSERT_NE(GamePlay::buyList.get(), nullptr);
        ASSERT_NE(GamePlay::returnPopup.get(), nullptr);
    }
    void TearDown() override {
        world_.reset();
        ResetState();
    }

    static void ResetState() {
        ResetStaticHolders();
        DeviceData().seedFixed = true;
        DeviceData().seed = 7;
        Debug::ClearHistory();
    }

    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    static ItemVault& Vault() { return *GamePlay::itemVault; }
    static BuyList& List() { return *GamePlay::buyList; }
    static bool InFlight() { return !Vault().catchItem.empty() || !Vault().moveItem.empty(); }
    // Steps until nothing is in flight; false if that takes over 10 s.
    static bool LandAll() {
        for (int i = 0; i < 500 && InFlight(); ++i)
            Step();
        return !InFlight();
    }
    static Item* Catalog(const std::string& name) {
        GameObject* go = Scene::Find("Catalog/" + name);
        return go ? go->GetComponent<Item>() : nullptr;
    }
    // The first product of that name still resting on a shelf.
    static Item* OnShelf(const std::string& itemName) {
        std::vector<Item*> items;
        Scene::FindObjectsOfType(items);
        for (Item* item : items)
            if (item->itemName == itemName && !item->isTouched && !item->inCart) return item;
        return nullptr;
    }
    // Takes a shelf product the way a tap does: recorded for the undo, then caught.
    static Item* Take(const std::string& itemName) {
        Item* item = OnShelf(itemName);
        if (!item) return nullptr;
        UndoBuy::SetLastBuyItem(*item);
        Vault().CatchItem(*item);
        return item;
    }

  private:
    std::optional<FixtureWorld> world_;
};

inline void ExpectNearVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

} // namespace aisle::test
