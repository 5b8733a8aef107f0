// The leaderboard: rivals scored from the fixed seed at 80 to 90 percent of
// the catalogue's best, the player placed by the score panel's score, and a
// player below every rival shown far down under a "..." row.
#include "support/fixture_world.h"

#include "engine/runtime.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/rank_line.h"
#include "wardrobe/rank_view.h"
#include "wardrobe/score_panel.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// FarDownRank's 9 and the "10 " row expected below both assume ten names here, so adding or
// removing one means changing them too.
const std::vector<std::string> kRivals{"Mia", "Leo",  "Zoe",  "Noah",  "Ava",
                                       "Kai", "Lily", "Omar", "Chloe", "Finn"};

// The board stays inactive until Open, so each test picks the player's score before the view first
// builds its rows.
class RankViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
        // Set after the reset so that the reset cannot undo it. With a best of 1000, the rivals'
        // 80 to 90 percent reads directly as 800 to 899.
        ClothesLibrary::maxPossibleFashionScore = 1000;
        score_ = Scene::Create("ScorePanel")->AddComponent<ScorePanel>();
        GameObject* board = Scene::Create("Leaderboard");
        // Switched off before the view is added, so its row template, holder and rivals are in
        // place by the time it is activated.
        board->SetActive(false);
        holder_ = Scene::Create("Rows", &board->transform());
        // The height of 5 is the resting place the first test expects back after scrolling.
        holder_->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
        view_ = board->AddComponent<RankView>();
        view_->rankLineRef.name = "RankLine";
        view_->holder = &holder_->transform();
        // Every rival is entered with 0; the scores the tests read are worked out by the view.
        for (const std::string& name : kRivals)
            view_->rankUsers.push_back({0, name, false});
    }
    void TearDown() override {
        // The world goes first, so static state touched while its objects are torn down is cleared
        // as well.
        world_.reset();
        ResetStaticHolders();
    }
    // Opens the board with the player on `score`.
    void Open(int32_t score) {
        // The score has to be in place before activation, which is when the list is built from it.
        score_->realScore = score;
        view_->gameObject().SetActive(true);
        Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    // The rows as the player reads them, top to bottom: "rank name score".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const Transform& t = holder_->transform();
        for (int i = 0; i < t.childCount(); ++i) {
            const RankLine* line = t.GetChild(i)->gameObject().GetComponent<RankLine>();
            // Rows replaced by a rebuild can still hang under the holder until a frame has run;
            // counting them would mix two lists.
            if (!line || t.GetChild(i)->gameObject().isDestroyed()) continue;
            rows.push_back(line->rankText->text + " " + line->nameText->text + " " + line->scoreText->text);
        }
        return rows;
    }
    std::vector<int32_t> RivalScores() const {
        std::vector<int32_t> scores;
        // Keeps the list's descending order, so back() is the weakest rival.
        for (const RankInfo& r : view_->rankList)
            if (!r.isPlayer) scores.push_back(r.score);
        return scores;
    }

    std::optional<test::FixtureWorld> world_;
    ScorePanel* score_ = nullptr;
    GameObject* holder_ = nullptr;
    RankView* view_ = nullptr;
};

TEST_F(RankViewTest, RivalsScoreFromEightyToNinetyPercentOfTheBestAndTheSameOnEveryBuild) {
    Open(0);
    const std::vector<int32_t> first = RivalScores();
    ASSERT_EQ(first.size(), kRivals.size());
    for (int32_t s : first) {
        EXPECT_GE(s, 800);
        EXPECT_LE(s, 899);
    }
    // Moves the holder away from 5, so the check below proves that a rebuild scrolls back to the
    // top.
    holder_->transform().SetLocalPosition({0.0f, 40.0f, 0.0f}); // scrolled
    view_->CreateRankList();
    EXPECT_EQ(RivalScores(), first);
    EXPECT_FLOAT_EQ(holder_->transform().localPosition().y, 5.0f);
    // Equal neighbours are allowed, since two rivals may draw the same score.
    for (size_t i = 1; i < view_->rankList.size(); ++i)
        EXPECT_GE(view_->rankList[i - 1].score, view_->rankList[i].score);
}

TEST_F(RankViewTest, PlayerAboveEveryRivalIsFirstWithoutAGapRow) {
    // 950 beats any rival, as they stop at 899.
    Open(950);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), kRivals.size() + 1);
    EXPECT_EQ(rows.front(), "1 You 950");
    for (const std::string& row : rows)
        EXPECT_EQ(row.find("..."), std::string::npos);
    EXPECT_EQ(view_->rankLines.front()->nameText->color, Color::Green());
    EXPECT_EQ(view_->rankLines.front()->portretImage->sprite, "portrait_You");
    EXPECT_NE(view_->rankLines[1]->portretImage->sprite, view_->rankLines[2]->portretImage->sprite);
    EXPECT_NE(view_->rankLines.back()->nameText->color, Color::Green());
}

// With 11 entries the player's far-down rank is 2000 + (9 - 2000) * t, t being
// the player's share of the weakest rival's score.
int32_t FarDownRank(int32_t score, int32_t weakest) {
    // Both sides become float before dividing; an integer division would give 0 for every score
    // below the weakest, and so always rank 2000.
    const float t = static_cast<float>(score) / static_cast<float>(weakest);
    // The cast drops the fraction: 400 against 800 gives t = 0.5 and 2000 - 995.5 = 1004.5, hence
    // 1004.
    return static_cast<int32_t>(2000.0f + (9.0f - 2000.0f) * t);
}

TEST_F(RankViewTest, PlayerBelowEveryRivalIsShownFarDownUnderAGapRow) {
    Open(0);
    // Read once for the whole loop, because rebuilding gives the rivals the same scores whatever
    // the player has.
    const int32_t weakest = RivalScores().back();
    // Covers both ends and the middle. One point short of the weakest gives rank 11, directly
    // after the last rival's 10.
    for (const int32_t score : {0, weakest / 2, weakest - 1}) {
        score_->realScore = score;
        view_->CreateRankList();
        Runtime::Get().Frame(Time::fixedDeltaTime); // the old rows go
        const std::vector<std::string> rows = Rows();
        // Ten rivals, the gap row and the player make twelve rows.
        ASSERT_EQ(rows.size(), kRivals.size() + 2) << score;
        EXPECT_EQ(rows[rows.size() - 2], "... ... ...") << score;
        EXPECT_EQ(rows.back(), std::to_string(FarDownRank(score, weakest)) + " You " + std::to_string(score));
        // The trailing space makes the rank exactly 10, not a longer number starting with those
        // digits.
        EXPECT_EQ(rows[rows.size() - 3].substr(0, 3), "10 ");
    }
    EXPECT_EQ(FarDownRank(0, weakest), 2000);
    // Half the weakest rival's score among ten rivals: about a thousand down.
    EXPECT_EQ(FarDownRank(400, 800), 1004);
}

TEST_F(RankViewTest, BoardOpenedAgainFollowsTheNewScore) {
    Open(0);
    ASSERT_EQ(Rows().back(), "2000 You 0");
    // Activating a board that is already active would not rebuild it, so it is closed first.
    view_->gameObject().SetActive(false);
    score_->realScore = 990;
    view_->gameObject().SetActive(true);
    Runtime::Get().Frame(Time::fixedDeltaTime);
    EXPECT_EQ(Rows().front(), "1 You 990");
}

} // namespace
} // namespace aisle
