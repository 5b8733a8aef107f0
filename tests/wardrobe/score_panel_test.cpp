// The fashion score panel: the crown of each 100-point step, the bar that
// fills within the step, the green or red marker with the difference, and
// the number counting to the new score over the change's 1.5 s.
#include "support/fixture_world.h"

#include "core/game_play.h"
#include "engine/runtime.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/score_panel.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

// Drives a hand-built score panel frame by frame and checks what it shows when a new score
// arrives. SetUp makes a fresh world, wires the panel's images, texts and markers, and runs one
// frame so the panel starts; a test then sets a score and steps through the change. Some effects
// are expected straight after the call, others after a counted number of fixed steps, so the step
// counts matter. The last test adds a clothes library and a second panel that has to pick up its
// score by itself.
constexpr int kFontSize = 60;
constexpr int kStepsOfAChange = 80; // a little over the 75 steps of 1.5 s

class ScorePanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        // GamePlay keeps the panel in a static holder that outlives a single test, so it is
        // cleared before a new panel is made.
        ResetStaticHolders();
        GameObject* root = Scene::Create("ScorePanel");
        panel_ = root->AddComponent<ScorePanel>();
        const auto child = [&](const char* name) { return Scene::Create(name, &root->transform()); };
        panel_->crownImage = child("Crown")->AddComponent<Image>();
        panel_->crowns = {"crown0", "crown1", "crown2"};
        panel_->fillBarImage = child("Bar")->AddComponent<Image>();
        panel_->scoreText = child("Number")->AddComponent<Text>();
        panel_->scoreText->fontSize = kFontSize;
        panel_->greenArrow = child("Up");
        panel_->redArrow = child("Down");
        panel_->upScoreText = Scene::Create("Text", &panel_->greenArrow->transform())->AddComponent<Text>();
        panel_->downScoreText = Scene::Create("Text", &panel_->redArrow->transform())->AddComponent<Text>();
        Steps(1); // the panel starts
    }
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }
    // Each frame lasts a hair over one fixed step, so rounding cannot leave it just short of one.
    // Over 80 frames the surplus is 0.000008 s, far too little to add a step.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime + 1e-7f);
    }
    // A score whose change has played out.
    void Settle(int32_t score) {
        panel_->SetFashionScore(score);
        Steps(kStepsOfAChange);
    }
    bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
    float Bar() const { return panel_->fillBarImage->fillAmount; }
    std::string Number() const { return panel_->scoreText->text; }

    std::optional<test::FixtureWorld> world_;
    ScorePanel* panel_ = nullptr;
};

TEST_F(ScorePanelTest, RegistersAndStartsWithoutMarkers) {
    EXPECT_EQ(GamePlay::scorePanel.get(), panel_);
    EXPECT_FALSE(Shown(panel_->greenArrow));
    EXPECT_FALSE(Shown(panel_->redArrow));
    EXPECT_FALSE(panel_->upScoreText->gameObject().activeSelf());
}

TEST_F(ScorePanelTest, ShowsTheCrownOfEachHundredPointStepAndKeepsTheLastBeyondIt) {
    struct Case {
        int32_t score;
        const char* crown;
    };
    // The pairs 99/100 and 199/200 sit on either side of a crown change. 999 would be step 9, but
    // with three crowns the last one stays. No frame runs in the loop, so the crown has to change
    // within SetFashionScore itself.
    for (const Case& c : {Case{0, "crown0"},
                          {99, "crown0"},
                          {100, "crown1"},
                          {199, "crown1"},
                          {200, "crown2"},
                          {999, "crown2"}}) {
        panel_->SetFashionScore(c.score);
        EXPECT_EQ(panel_->crownImage->sprite, c.crown) << c.score;
    }
}

TEST_F(ScorePanelTest, RiseFillsTheBarPastTheStepWhileTheNumberCountsUp) {
    Settle(180);
    ASSERT_EQ(Number(), "180");
    panel_->SetFashionScore(240);
    // Before a frame runs, the bar still stands at the old score: 180 is 1.8 steps, which leaves
    // 0.8 of a bar.
    EXPECT_NEAR(Bar(), 0.8f, 1e-4f);
    EXPECT_TRUE(Shown(panel_->greenArrow));
    EXPECT_FALSE(Shown(panel_->redArrow));
    EXPECT_EQ(panel_->upScoreText->text, "+60");
    EXPECT_EQ(panel_->scoreText->fontSize, kFontSize + 3);
    // The change is spread over 20 steps: 60 points / 20 = 3 for the number, and 0.6 of a bar / 20
    // = 0.03 for the fill.
    EXPECT_EQ(panel_->deltaScore, 3);

    // The number counts from the previous change's end, 3 a step; the bar
    // moves 0.03 a step, passes full, starts again and stops at 0.4.
    std::vector<float> bars;
    for (int step = 1; step <= 20; ++step) {
        Steps(1);
        EXPECT_EQ(panel_->currentScore, 180 + 3 * step) << step;
        bars.push_back(Bar());
    }
    // Indexes run one behind the steps: bars[5] is step 6, 0.8 + 6 * 0.03 = 0.98, and bars[7] is
    // step 8, 1.04 less a full bar = 0.04. Step 7 lies right at the wrap (1.01) and is left
    // unchecked.
    EXPECT_NEAR(bars[5], 0.98f, 1e-3f);
    EXPECT_NEAR(bars[7], 0.04f, 1e-3f);
    EXPECT_NEAR(bars.back(), 0.4f, 1e-3f);
    // One step past the 20 of the count: the bar has to hold at 0.4 and not go on to 0.43.
    Steps(1);
    EXPECT_EQ(Number(), "240");
    EXPECT_NEAR(Bar(), 0.4f, 1e-3f);

    Steps(kStepsOfAChange);
    EXPECT_FALSE(panel_->isArrowShowed);
    EXPECT_FALSE(Shown(panel_->greenArrow));
    EXPECT_EQ(panel_->scoreText->fontSize, kFontSize);
    EXPECT_EQ(Number(), "240");
}

TEST_F(ScorePanelTest, SmallDropShowsTheRedMarkerAndTheNumberJumpsAtTheFirstStep) {
    Settle(100);
    panel_->SetFashionScore(85);
    EXPECT_TRUE(Shown(panel_->redArrow));
    EXPECT_FALSE(Shown(panel_->greenArrow));
    EXPECT_EQ(panel_->downScoreText->text, "-15");
    EXPECT_EQ(panel_->scoreText->fontSize, kFontSize - 3);
    // 15 points over 20 steps is less than one a step, yet the expected step is a whole 1.
    EXPECT_EQ(panel_->deltaScore, 1);
    // Counting down by 1 would give 99 after this step; the drop is expected to land on 85 at
    // once.
    Steps(1);
    EXPECT_EQ(Number(), "85");
}

TEST_F(ScorePanelTest, ChangeOfSeveralStepsStartsOneStepShortKeepingItsFraction) {
    Settle(50);
    panel_->SetFashionScore(370);
    // The real start is 0.5, but the bar would then have to fill more than three times. It starts
    // in the step just below the target's, 2, plus the old fraction 0.5; the rest, 3.7 - 2.5 = 1.2
    // over 20 steps, gives 0.06.
    EXPECT_NEAR(panel_->currentFillProgress, 2.5f, 1e-4f);
    EXPECT_NEAR(panel_->targetFillProgress, 3.7f, 1e-4f);
    EXPECT_NEAR(panel_->deltaProgress, 0.06f, 1e-4f);
    Steps(kStepsOfAChange);
    EXPECT_NEAR(Bar(), 0.7f, 1e-3f);

    // Falling, the start sits one step above the target.
    panel_->SetFashionScore(20);
    // The target 0.2 lies in step 0, so the start is step 1 plus the old fraction 0.7.
    EXPECT_NEAR(panel_->currentFillProgress, 1.7f, 1e-4f);
}

TEST_F(ScorePanelTest, EqualScoreShowsNoMarkerAndChangesInOneDelayAddUpTheirFontSteps) {
    Settle(120);
    panel_->SetFashionScore(120);
    EXPECT_FALSE(panel_->isArrowShowed);
    EXPECT_FALSE(Shown(panel_->greenArrow));
    EXPECT_FALSE(Shown(panel_->redArrow));

    panel_->SetFashionScore(160);
    Steps(5);
    // The second change comes 0.1 s into the first one's delay, so its font step lands on top: 60
    // + 3 + 3. The marker's difference is taken from the previous score, 200 - 160 = 40, not from
    // the number still counting up to 160.
    panel_->SetFashionScore(200);
    EXPECT_EQ(panel_->scoreText->fontSize, kFontSize + 6);
    EXPECT_EQ(panel_->upScoreText->text, "+40");
    Steps(kStepsOfAChange);
    EXPECT_EQ(panel_->scoreText->fontSize, kFontSize);
    EXPECT_EQ(Number(), "200");
}

TEST_F(ScorePanelTest, RiseAfterADropSwapsTheMarkers) {
    Settle(100);
    panel_->SetFashionScore(60);
    ASSERT_TRUE(Shown(panel_->redArrow));
    // No frame runs between the two changes, so the drop's marker is still up and the rise itself
    // has to take it down.
    panel_->SetFashionScore(90);
    EXPECT_FALSE(Shown(panel_->redArrow));
    EXPECT_FALSE(panel_->downScoreText->gameObject().activeSelf());
    EXPECT_TRUE(Shown(panel_->greenArrow));
    EXPECT_EQ(panel_->upScoreText->text, "+30");
}

// A panel under a menu that is hidden when the scene loads wakes only when
// the menu opens, after the library's push: it counts up to the score then.
TEST_F(ScorePanelTest, PanelWokenAfterTheLibraryStartedTakesTheOutfitsScore) {
    GameObject* shelf = Scene::Create("Library");
    // The shelf stays inactive, so the library is put in its holder by hand on the next lines.
    shelf->SetActive(false);
    auto* library = shelf->AddComponent<ClothesLibrary>();
    GamePlay::clothesLibrary = library;
    library->clothes.resize(1);
    library->clothes[0].clothesType = {CLOTHESTYPE::HEAD};
    // The piece's 30 points come to 90 at LIMITED rarity, so the late panel cannot pass by showing
    // the plain points.
    library->clothes[0].fashionPoints = 30;
    library->clothes[0].rarity = ITEMRARITY::LIMITED;
    library->clothesSlots[0] = {true, 0};
    // SetUp's panel has registered itself here and would otherwise receive the score.
    GamePlay::scorePanel = nullptr;
    library->RecalcFashionScore(); // no panel is there to take it
    const int32_t score = library->FashionScore();
    ASSERT_EQ(score, 90);

    GameObject* menu = Scene::Create("Menu");
    menu->SetActive(false);
    auto* late = menu->AddComponent<ScorePanel>();
    // Just the number and the green marker are wired; the crown, the bar and the red marker stay
    // unset, and the panel has to run without them.
    late->scoreText = Scene::Create("Number", &menu->transform())->AddComponent<Text>();
    late->greenArrow = Scene::Create("Up", &menu->transform());
    menu->SetActive(true);
    Steps(1); // it starts
    EXPECT_EQ(GamePlay::scorePanel.get(), late);
    EXPECT_EQ(late->realScore, 90);
    EXPECT_TRUE(late->greenArrow->activeSelf()) << "the rise from 0 shows its marker";
    Steps(kStepsOfAChange);
    EXPECT_EQ(late->scoreText->text, "90");
}

} // namespace
} // namespace aisle
