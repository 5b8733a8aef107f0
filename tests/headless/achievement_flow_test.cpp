// Achievements on the shipped map: progress comes from Achievements.sav (a
// value past its target completes the entry without a notice, lines past the
// catalogue are ignored), the debug key A reports an item bought, and each
// entry it completes slides its notice in, holds it and slides it out.
#include "core/game_play.h"
#include "core/registry.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "ui/achievement_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace aisle {
namespace {

class AchievementFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_achievements_", 29);
        // Entry 1 ("Cart filler", 5 items) is past its target; the catalogue
        // has five entries, the file seven values.
        std::ofstream(game_->dataDir() / "Achievements.sav") << "7\n0\n9\n1\n\n120\n4\n5\n";
        // Past the first store, so the game starts on the map.
        std::ofstream(game_->dataDir() / "Data.sav") << "0\n5\n100\n0\n0\n0\n0\n";
        OfflineServiceSettings service;
        service.startupDelay = 0.0f;
        service_.Install(service);
        ASSERT_TRUE(game_->driver().Load("Boot"));
        ASSERT_TRUE(game_->driver().WaitScene(GamePlay::kWorldMap, 5));
        game_->driver().Frames(2);
    }
    void TearDown() override {
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
        game_.reset();
    }
    static AchievementManager& Manager() { return *GamePlay::achievementManager; }
    static std::string TextAt(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->text; }
    static glm::vec2 ViewPosition() {
        return Scene::Find(map_paths::kAchievementView)->GetComponent<RectTransform>()->anchoredPosition;
    }

    std::optional<test::ShippedGame> game_;
    test::InstalledService service_;
};

TEST_F(AchievementFlowTest, TheFileRestoresProgressAndKeyACompletesAnEntryWithItsNotice) {
    ASSERT_TRUE(IsPresent(GamePlay::achievementManager));
    const std::vector<Achievement>& all = AchievementManager::achievements;
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].value(), 0.0f);
    EXPECT_TRUE(all[1].isCompleted());
    EXPECT_EQ(all[1].value(), all[1].maxValue) << "clamped to its target";
    EXPECT_EQ(all[2].value(), 1.0f);
    EXPECT_EQ(all[3].value(), 0.0f) << "an empty line leaves the entry as it is";
    EXPECT_EQ(all[4].value(), 120.0f);
    EXPECT_EQ(Manager().showState, SHOWACHIEVEMENTSTATE::EMPTY) << "loading queues no notice";
    EXPECT_EQ(Manager().queued(), 0u);

    const glm::vec2 hidden = ViewPosition();
    game_->driver().Key(KeyCode::A);
    game_->driver().Frames(1);
    // "First pick" completes; the completed "Cart filler" does not again; "Big shopper" counts on.
    EXPECT_TRUE(all[0].isCompleted());
    EXPECT_EQ(all[2].value(), 2.0f);
    EXPECT_EQ(Manager().queued(), 1u);
    EXPECT_EQ(Manager().showState, SHOWACHIEVEMENTSTATE::SHOW);
    EXPECT_EQ(TextAt(map_paths::kAchievementTitle), all[0].title);
    EXPECT_EQ(TextAt(map_paths::kAchievementDescription), all[0].description);
    EXPECT_EQ(TextAt(map_paths::kAchievementProgress), "Achievement compelete!");

    // In, held for its delay, out again.
    ASSERT_TRUE(game_->driver().Run("seconds 2") == "ok");
    EXPECT_EQ(Manager().showState, SHOWACHIEVEMENTSTATE::IDLE);
    EXPECT_GT(glm::distance(ViewPosition(), hidden), 200.0f) << "slid onto the screen";
    ASSERT_TRUE(game_->driver().Run("seconds 3") == "ok");
    ASSERT_TRUE(game_->driver().Run("seconds 2") == "ok");
    EXPECT_EQ(Manager().showState, SHOWACHIEVEMENTSTATE::EMPTY);
    EXPECT_EQ(Manager().queued(), 0u);
    EXPECT_LT(glm::distance(ViewPosition(), hidden), AchievementManager::kArrivalDistance);

    // A report for completed entries queues nothing.
    game_->driver().Key(KeyCode::A);
    game_->driver().Frames(1);
    EXPECT_EQ(Manager().queued(), 0u);
    EXPECT_EQ(Manager().showState, SHOWACHIEVEMENTSTATE::EMPTY);
}

// The catalogue's own rules, without a scene: a report completes an entry
// once, at its target, clamped; the load's SetValue completes without a report.
TEST(AchievementTest, AnEntryCompletesOnceAtItsTarget) {
    struct Case {
        float target, first, second;
        bool firstCompletes, secondCompletes;
        float value;
    };
    for (const Case& c : {Case{1, 1, 1, true, false, 1}, Case{5, 2, 2, false, false, 4},
                          Case{5, 4, 3, false, true, 5}, Case{2, 9, 1, true, false, 2}}) {
        Achievement a;
        a.maxValue = c.target;
        EXPECT_EQ(a.IncreaseValue(c.first), c.firstCompletes) << c.target << " " << c.first;
        EXPECT_EQ(a.IncreaseValue(c.second), c.secondCompletes) << c.target << " " << c.second;
        EXPECT_EQ(a.value(), c.value);
    }
    Achievement loaded;
    loaded.maxValue = 3;
    loaded.SetValue(7);
    EXPECT_TRUE(loaded.isCompleted());
    EXPECT_EQ(loaded.value(), 3.0f);
    EXPECT_FALSE(loaded.IncreaseValue(1));
}

} // namespace
} // namespace aisle
