#pragma once
// Shared set-up of the store floor tests: a clean runtime pointed at the test
// fixtures, the progression state a first run starts with, and a few helpers
// to build shelves and catalogue products in code.
#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "store/floor/item.h"
#include "store/floor/shelf_short.h"
#include "wardrobe/easter_eggs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aisle::test {

class FloorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots({AISLE_TEST_FIXTURES});
        ResetStaticHolders();
        Random::InitState(1234);
        Debug::ClearHistory();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        ResetStaticHolders();
    }

    // Loads a fixture scene and runs its start (every rack filled).
    void LoadScene(const char* name) {
        ASSERT_TRUE(Runtime::Get().LoadNow(name));
        Runtime::Get().Frame(Time::fixedDeltaTime);
    }

    // Starts over with an empty scene inside one test (for tables of cases).
    void ResetScene() {
        Runtime::Get().Reset();
        catalog_ = nullptr;
    }

    // A product template in an inactive catalogue, as a store holds them.
    Item* MakeProduct(const std::string& name, float price, bool isEasterEgg = false) {
        if (!catalog_) {
            catalog_ = Scene::Create("Catalog");
            catalog_->SetActive(false);
        }
        GameObject* go = Scene::Create(name, &catalog_->transform());
        auto* item = go->AddComponent<Item>();
        item->itemName = name;
        item->price = price;
        item->isEasterEgg = isEasterEgg;
        return item;
    }

    // A shelf whose box is `size` (x depth, y height, z width).
    static ShelfShort* MakeShelf(const glm::vec3& position, const glm::vec3& size = {0.4f, 0.04f, 1.2f},
                                 const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* go = Scene::Create("Shelf");
        go->transform().SetLocalPosition(position);
        go->transform().SetLocalScale(scale);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go->AddComponent<ShelfShort>();
    }

    // Every live object of the scene carrying T, in scene order.
    template <class T> static std::vector<T*> All() {
        std::vector<T*> out;
        Scene::FindObjectsOfType(out);
        return out;
    }

  private:
    GameObject* catalog_ = nullptr;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

} // namespace aisle::test
