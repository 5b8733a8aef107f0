#pragma once
// Common ground of the shopper's tests: a fresh game state, the fixture
// scenes first on the asset path, the reference screen, the pointer up, and
// helpers that read the shopper's working state through its field table.
#include "core/game.h"
#include "core/game_play.h"
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "pointer_script.h"
#include "store/floor/category_path.h"
#include "store/shopper/player.h"
#include "support/fixture_world.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace aisle::test {

// A component's field as its table writes it: enums by member name, vectors as lists.
inline Json Field(const Component& c, std::string_view name) {
    const FieldBase* field = c.type().fields.FindField(name);
    if (!field) {
        ADD_FAILURE() << "no field " << name;
        return {};
    }
    Json out;
    field->Write(c.type().selfConst(&c), out);
    return out;
}

inline glm::vec3 Vec3(const Json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ShopperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        InputData() = InputState{};
        ResetStaticHolders();
        Game::isDoOnce = true; // no save files here
        GamePlay::level = 2;   // past the tutorial
        Debug::ClearHistory();
    }
    void TearDown() override {
        world_.reset();
        InputData() = InputState{};
        ResetStaticHolders();
    }

    // Loads the walk fixture: a cash box and three categories along x, of
    // which the last stays locked until the store's first upgrade.
    void LoadWalk(int levelUpgrades = 1) {
        GamePlay::LevelUpgrades[0] = levelUpgrades;
        ASSERT_TRUE(Runtime::Get().LoadNow("ShopperWalk"));
        player = GamePlay::player.get();
        path = GamePlay::categoryPath.get();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(path, nullptr);
    }

    // Runs rendered frames until `done` holds after one; false if it never does.
    template <class Pred> static bool RunUntil(Pred done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Runtime::Get().Frame(kFrame);
            if (done()) return true;
        }
        return false;
    }
    bool RunUntilState(WAYSTATE state, int maxFrames = 600) {
        return RunUntil([&] { return player->GetState() == state; }, maxFrames);
    }

    // The first press, then the list accepted as the messenger does; ends
    // standing at waypoint `waypoint`, facing along the aisle.
    void StandAt(int waypoint) {
        // Held over two frames of 1/60 s, so a fixed step reads the press
        // before the release's TAP would overwrite it.
        finger.Press({540, 960});
        PointerScript::Idle(2);
        finger.Release();
        PointerScript::Idle(2);
        ASSERT_EQ(player->GetState(), WAYSTATE::TABLET);
        path->currentID = waypoint;
        player->SetState(WAYSTATE::TOCATEGORY);
        ASSERT_TRUE(RunUntilState(WAYSTATE::CATEGORY));
    }

    // A swipe of 200 px from the middle of the screen, over three frames.
    void Swipe(TOUCH direction) {
        glm::vec2 to{540, 960};
        switch (direction) {
        case TOUCH::LEFT:
            to.x -= 200;
            break;
        case TOUCH::RIGHT:
            to.x += 200;
            break;
        case TOUCH::FORWARD:
            to.y += 200;
            break;
        case TOUCH::BACKWARD:
            to.y -= 200;
            break;
        default:
            break;
        }
        finger.Press({540, 960});
        finger.Drag(to);
        finger.Release();
    }

    Json PlayerField(std::string_view name) const { return Field(*player, name); }
    glm::vec3 Position() const { return player->transform().position(); }

    Player* player = nullptr;
    CategoryPath* path = nullptr;
    PointerScript finger;

  private:
    std::optional<FixtureWorld> world_;
};

} // namespace aisle::test
