#pragma once
// Shared set-up of the product-taking tests: the fixture store "TakingStore"
// (a shopper looking along +z with its camera and hand, a product 2 units
// ahead and one 3 units ahead, 2.7 past the near plane where the tap's ray
// starts; the cart, the item roller and the undo).
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/hand.h"
#include "store/floor/item.h"
#include "store/floor/item_roller.h"
#include "store/floor/item_vault.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/player.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace aisle::test {

class TakingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
        Debug::ClearHistory();
        ASSERT_TRUE(Runtime::Get().LoadNow("TakingStore"));
        Step();
        ASSERT_NE(GamePlay::player.get(), nullptr);
        ASSERT_NE(GamePlay::itemVault.get(), nullptr);
        ASSERT_NE(GamePlay::itemRoller.get(), nullptr);
        GamePlay::isTutorial = false;
    }
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }

  public:
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    static Item& Product(const std::string& name) { return *Scene::Find(name)->GetComponent<Item>(); }
    static Hand& TheHand() { return *Scene::Find("Shopper/CameraRig/Hand")->GetComponent<Hand>(); }
    // Puts the pointer on the screen point where `world` shows.
    static void PointAt(const glm::vec3& world) {
        const glm::vec3 screen = GamePlay::cam->WorldToScreenPoint(world);
        InputData().pointer.position = glm::vec2(screen.x, screen.y);
    }
    static bool InVaultFlight(const Item& item) { return GamePlay::itemVault->IsItemMoving(item); }

  private:
    std::optional<FixtureWorld> world_;
};

} // namespace aisle::test
