// The wardrobe as a player sees it, on the shipped map from a saved player
// who owns a few pieces: a tap on a cell dresses the avatar in that piece's
// meshes, and the score panel counts to the outfit's new score under the
// green or red marker; the leaderboard places the player by that score,
// far down under a "..." row while below every rival and first once the
// outfit beats them all.
#include "core/game_play.h"
#include "headless/autoplay_view.h"
#include "headless/map_paths.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/installed_service.h"
#include "support/shipped_game.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/clothes_picker.h"
#include "wardrobe/rank_line.h"
#include "wardrobe/score_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace aisle {
namespace {

// The tab of each slot, in CLOTHESTYPE order.
const char* const kTabs[] = {"Hats", "Tops", "Bottoms", "Shoes"};

class WardrobeLookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_wardrobe_look_", 21);
        driver_ = &game_->driver();
        OfflineServiceSettings settings;
        settings.startupDelay = 0.0f;
        service_.Install(settings);
    }
    void TearDown() override {
        game_->backend().Quit();
        Runtime::Get().Reset();
        service_.Uninstall();
        game_.reset();
    }

    // A player at level 3 who has won the supermarket and owns the pieces
    // named (besides the default outfit), with the map in play.
    void OpenMapOwning(const std::set<int>& owned, int catalogueSize) {
        // The one-time gift already opened (line 5), so no free box takes the screen.
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n3\n40\n0\n1\n0\n5\n0\n0\n0\n0\n0\n";
        std::ofstream(game_->dataDir() / "MapData.sav") << "1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n";
        std::ofstream clothes(game_->dataDir() / "ClothesLibrary.sav");
        clothes << "1\n2\n3\n4\n" << catalogueSize << "\n";
        for (int i = 0; i < catalogueSize; ++i) {
            const bool mine = i < 4 || owned.count(i);
            clothes << i + 1 << "\n"
                    << (mine ? "True" : "False") << "\n"
                    << (i < 4 ? "False" : "True") << "\n";
        }
        clothes.close();
        ASSERT_TRUE(driver_->Load("Boot"));
        ASSERT_TRUE(driver_->WaitScene(GamePlay::kWorldMap, 10));
        driver_->Seconds(1.0f);
        const glm::vec2 centre = autoplay::ScreenCentre();
        driver_->Tap(centre.x, centre.y);
        driver_->Seconds(5.0f); // the glide to the district, then play
        ASSERT_TRUE(driver_->Press("Wardrobe"));
        driver_->Seconds(2.0f); // the score panel counts up to the outfit on show
    }
    static ClothesLibrary& Library() { return *GamePlay::clothesLibrary; }
    static ScorePanel& Panel() { return *GamePlay::scorePanel; }
    static int IndexOf(const std::string& name) {
        const std::vector<Clothes>& all = Library().clothes;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].clothesName == name) return static_cast<int>(i);
        return -1;
    }
    static bool Shown(const Clothes& piece) {
        for (const Ref<GameObject>& object : piece.itemObject)
            if (!object || !object->activeInHierarchy()) return false;
        return !piece.itemObject.empty();
    }
    // Opens the piece's tab and taps its cell, as the player would.
    void Wear(int index) {
        const Clothes& piece = Library().clothes.at(static_cast<size_t>(index));
        ASSERT_TRUE(driver_->Press(kTabs[static_cast<size_t>(piece.Category())]));
        driver_->Frames(1); // the new cells are laid out
        const GameObject* grid = Scene::Find(map_paths::kWardrobeGrid);
        ASSERT_NE(grid, nullptr);
        for (int i = 0; i < grid->transform().childCount(); ++i) {
            const GameObject& cell = grid->transform().GetChild(i)->gameObject();
            const ClothesPicker* picker = cell.GetComponent<ClothesPicker>();
            if (picker && !cell.isDestroyed() && picker->clothes == index) {
                ASSERT_TRUE(driver_->Press(cell));
                return;
            }
        }
        FAIL() << "no cell for " << piece.clothesName;
    }
    // The leaderboard's rows, top to bottom: "rank name score".
    static std::vector<std::string> Board() {
        std::vector<std::string> rows;
        const Transform& holder = Scene::Find(map_paths::kRankHolder)->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            const GameObject& row = holder.GetChild(i)->gameObject();
            const RankLine* line = row.GetComponent<RankLine>();
            if (!line || row.isDestroyed()) continue;
            rows.push_back(line->rankText->text + " " + line->nameText->text + " " + line->scoreText->text);
        }
        return rows;
    }
    static std::string Label(std::string_view path) { return Scene::Find(path)->GetComponent<Text>()->text; }
    static bool Visible(std::string_view path) { return Scene::Find(path)->activeInHierarchy(); }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
    test::InstalledService service_;
};

constexpr int kCatalogueSize = 68; // assets/maps/Clothes.catalogue.json

TEST_F(WardrobeLookTest, WearingAPieceChangesTheAvatarAndTheScoreCountsToItUnderTheRightArrow) {
    // The denim jacket (an open top over the undershirt) and the mint tank top.
    OpenMapOwning({19, 24}, kCatalogueSize);
    ASSERT_EQ(Library().clothes.size(), static_cast<size_t>(kCatalogueSize));
    const int tee = IndexOf("Coral Crew Tee"), jacket = IndexOf("Denim Jacket"),
              tank = IndexOf("Mint Tank Top");
    ASSERT_EQ(jacket, 24);
    ASSERT_EQ(tank, 19);
    ASSERT_TRUE(Shown(Library().clothes[static_cast<size_t>(tee)]));
    ASSERT_EQ(Label(map_paths::kScoreNumber), std::to_string(Library().FashionScore()));
    const GameObject* undershirt = Library().defaultBodyLayer.get();
    ASSERT_NE(undershirt, nullptr);
    EXPECT_FALSE(undershirt->activeSelf());

    // Worn from the grid: the jacket's mesh shows over the undershirt, the tee's goes.
    const int before = Library().FashionScore();
    Wear(jacket);
    const int after = Library().FashionScore();
    EXPECT_TRUE(Shown(Library().clothes[static_cast<size_t>(jacket)]));
    EXPECT_FALSE(Shown(Library().clothes[static_cast<size_t>(tee)]));
    EXPECT_TRUE(undershirt->activeSelf());
    EXPECT_EQ(after, before - Library().clothes[static_cast<size_t>(tee)].Score() +
                         Library().clothes[static_cast<size_t>(jacket)].Score());
    ASSERT_GT(after, before) << "a brand-new piece of the catalogue scores above the default tee";
    EXPECT_EQ(Panel().realScore, after);
    EXPECT_TRUE(Visible(map_paths::kScoreUp));
    EXPECT_FALSE(Visible(map_paths::kScoreDown));
    EXPECT_EQ(Label(map_paths::kScoreUpText), "+" + std::to_string(after - before));
    // The number counts from the old score toward the new, never past it.
    driver_->Seconds(0.3f);
    const int counting = std::stoi(Label(map_paths::kScoreNumber));
    EXPECT_GT(counting, before);
    EXPECT_LE(counting, after);
    driver_->Seconds(1.5f);
    EXPECT_EQ(Label(map_paths::kScoreNumber), std::to_string(after));
    EXPECT_FALSE(Visible(map_paths::kScoreUp));

    // A weaker top: the red marker with the drop.
    Wear(tee);
    const int dropped = Library().FashionScore();
    ASSERT_LT(dropped, after);
    EXPECT_TRUE(Visible(map_paths::kScoreDown));
    EXPECT_FALSE(Visible(map_paths::kScoreUp));
    EXPECT_EQ(Label(map_paths::kScoreDownText), std::to_string(dropped - after));
    EXPECT_FALSE(undershirt->activeSelf());
    driver_->Seconds(2.0f);
    EXPECT_EQ(Label(map_paths::kScoreNumber), std::to_string(dropped));
}

TEST_F(WardrobeLookTest, LeaderboardPutsThePlayerFarDownUnderAGapAndFirstInTheBestOutfit) {
    std::set<int> all;
    for (int i = 4; i < kCatalogueSize; ++i)
        all.insert(i);
    OpenMapOwning(all, kCatalogueSize);

    ASSERT_TRUE(driver_->Press("Top"));
    driver_->Frames(2);
    ASSERT_TRUE(Visible(map_paths::kLeaderMenu));
    std::vector<std::string> rows = Board();
    ASSERT_GE(rows.size(), 3u);
    const std::string score = std::to_string(Panel().realScore);
    EXPECT_EQ(rows[rows.size() - 2], "... ... ...");
    EXPECT_NE(rows.back().find(" You " + score), std::string::npos) << rows.back();
    const int rank = std::stoi(rows.back());
    EXPECT_GT(rank, 1000) << "the default outfit is far below rivals at 80 % of the best";
    EXPECT_LE(rank, 2000);
    const int best = ClothesLibrary::maxPossibleFashionScore;
    for (size_t i = 0; i + 2 < rows.size(); ++i) {
        const int rival = std::stoi(rows[i].substr(rows[i].rfind(' ') + 1));
        EXPECT_GE(rival, best * 8 / 10) << rows[i];
        EXPECT_LT(rival, best * 9 / 10) << rows[i];
    }

    // Back in the wardrobe the best piece of every slot goes on.
    ASSERT_TRUE(driver_->Press(map_paths::kLeaderBack));
    for (size_t slot = 0; slot < kClothesSlotCount; ++slot) {
        int top = -1;
        for (size_t i = 0; i < Library().clothes.size(); ++i) {
            const Clothes& c = Library().clothes[i];
            if (static_cast<size_t>(c.Category()) == slot && c.clothesType.size() == 1 &&
                (top < 0 || c.Score() > Library().clothes[static_cast<size_t>(top)].Score()))
                top = static_cast<int>(i);
        }
        ASSERT_GE(top, 0);
        Wear(top);
    }
    ASSERT_GT(Library().FashionScore(), best * 9 / 10);
    ASSERT_TRUE(driver_->Press("Top"));
    driver_->Frames(2);
    rows = Board();
    EXPECT_EQ(rows.front(), "1 You " + std::to_string(Library().FashionScore()));
    for (const std::string& row : rows)
        EXPECT_EQ(row.find("..."), std::string::npos) << row;
}

} // namespace
} // namespace aisle
