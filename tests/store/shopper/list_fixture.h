#pragma once
// Shared set-up of the shopping list and tablet tests: a fresh game state, the
// fixture store "TabletStore" (a catalogue, eight racks and the store's tablet
// with its messenger and list screens, made by tools/fixturegen.py), and
// helpers to book products and read rows.
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/list_item.h"
#include "store/shopper/messenger.h"
#include "store/shopper/tablet.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aisle::test {

class ListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetState();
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

    // Loads the fixture store and runs its start: the racks fill and offer
    // their products, the messenger lists its pack.
    static void LoadStore(const char* name = "TabletStore") {
        ASSERT_TRUE(Runtime::Get().LoadNow(name));
        Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }

    static BuyList& List() { return *GamePlay::buyList; }
    // A catalogue product by its object name ("Milk", "Water").
    static Item* Product(const std::string& name) {
        GameObject* go = Scene::Find("Catalog/" + name);
        return go ? go->GetComponent<Item>() : nullptr;
    }
    static std::vector<Ref<Item>> Products(const std::vector<std::string>& names) {
        std::vector<Ref<Item>> out;
        for (const std::string& n : names)
            out.emplace_back(Product(n));
        return out;
    }
    static ListItem& Row(size_t i) { return *List().GetTaskList().at(i); }
    static size_t RowCount() { return List().GetTaskList().size(); }
    // Books every piece a row asks for.
    static void CompleteRow(size_t i) {
        const Item* product = Row(i).GetLevelItem().item.get();
        const int32_t pieces = Row(i).GetCount();
        for (int32_t p = 0; p < pieces; ++p)
            List().CompleteTask(product);
    }
    static std::string MoneyLabel() { return List().moneyText->text; }

  private:
    std::optional<FixtureWorld> world_;
};

} // namespace aisle::test
