// The guided first run and the guide button of the shipped "Level6", played
// through the driver as a player plays: every hint is looked for on the
// screen at its step, and the player goes where it says.
#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "headless/driver.h"
#include "headless/store_paths.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "store/floor/item.h"
#include "store/floor/rack_closing.h"
#include "store/floor/shelf_short.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/list_item.h"
#include "store/shopper/player.h"
#include "store/shopper/tutorial.h"
#include "support/shipped_game.h"
#include "support/started_service.h"
#include "ui/bridge/master_control.h"
#include "ui/master_ui.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aisle {
namespace {

using store_paths::kContactRow;
using store_paths::kSendButton;

class TutorialRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.emplace("aisle_tutorial_", 5);
        driver_ = &game_->driver();
    }
    void TearDown() override {
        driver_ = nullptr;
        game_.reset();
    }

    Player& Shopper() const { return *Scene::FindObjectOfType<Player>(); }
    WAYSTATE State() const { return Shopper().GetState(); }
    Tutorial& Guide() const { return *GamePlay::tutorial.get(); }
    static bool Shown(std::string_view path) {
        const GameObject* go = Scene::Find(path);
        return go && go->activeInHierarchy();
    }
    // The hint of a direction (EMPTY: the tap hint) and whether it is the only one shown.
    static bool OnlyHintShown(DIRECTION direction) {
        bool only = true;
        for (size_t i = 0; i < store_paths::kSwipeHints.size(); ++i)
            only &= Shown(store_paths::kSwipeHints[i]) ==
                    (static_cast<int>(direction) == static_cast<int>(i) + 1);
        return only && Shown(store_paths::kTapHint) == (direction == DIRECTION::EMPTY);
    }
    static bool NoHintShown() {
        bool none = !Shown(store_paths::kTapHint);
        for (std::string_view hint : store_paths::kSwipeHints)
            none &= !Shown(hint);
        return none;
    }
    // Where the tap hint points, in screen pixels.
    static glm::vec2 TapHintPoint() {
        const auto* rect = Scene::Find(store_paths::kTapHint)->GetComponent<RectTransform>();
        const glm::vec2 perPixel = Tutorial::ResMultiply(1080.0f, 1920.0f);
        return rect->anchoredPosition / perPixel;
    }
    static glm::vec2 CentreOf(std::string_view path) {
        const Rect r = Scene::Find(path)->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    template <class F> bool WaitFor(F done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            driver_->Frames(1);
        }
        return done();
    }
    bool SettleIn(WAYSTATE state) {
        const bool reached = WaitFor([&] { return State() == state; }, 5.0f);
        driver_->Frames(10);
        return reached;
    }
    // The boot opens the first store for a new player and the map for the
    // others, who walk into the store from there.
    void FirstPress() {
        ASSERT_TRUE(driver_->Load("Boot"));
        if (GamePlay::level > 1) {
            ASSERT_TRUE(driver_->WaitScene("WorldMap"));
            ASSERT_TRUE(driver_->Load("Level6"));
        }
        ASSERT_TRUE(driver_->WaitScene("Level6"));
        driver_->Frames(5);
        driver_->Down(540, 1400);
        driver_->Frames(3);
        driver_->Up(540, 1400);
        driver_->Seconds(1.5f);
    }
    // A tap on the screen where the finger meets a product rather than a panel; the product or null.
    static Item* ProductAt(glm::vec2 screen) {
        RaycastHit hit;
        const Camera* camera = Camera::main();
        if (UI::HitTest(screen) || !Physics::Raycast(camera->ScreenPointToRay(screen), hit, 2.5f) ||
            !hit.collider)
            return nullptr;
        return hit.transform().gameObject().GetComponent<Item>();
    }
    void TapAt(glm::vec2 at) {
        driver_->Down(at.x, at.y);
        driver_->Frames(2);
        driver_->Up(at.x, at.y);
        driver_->Frames(2);
    }
    // Walks into the current line until the tutorial puts its tap hint on a product.
    Item* StepInUntilTheTapHint() {
        for (int step = 0;
             step < 6 && !(Shown(store_paths::kTapHint) && Guide().GetDirection() == DIRECTION::FORWARD);
             ++step) {
            driver_->Swipe(SwipeDirection::Right);
            driver_->Seconds(1.2f);
        }
        EXPECT_TRUE(OnlyHintShown(DIRECTION::EMPTY));
        return ProductAt(TapHintPoint());
    }

    std::optional<test::ShippedGame> game_;
    Driver* driver_ = nullptr;
};

TEST_F(TutorialRunTest, AFreshPlayersFirstRunIsGuidedFromTheTabletToTheReceipt) {
    FirstPress();
    ASSERT_TRUE(IsPresent(GamePlay::tutorial));
    EXPECT_TRUE(GamePlay::isTutorial);
    EXPECT_FALSE(Guide().isGuide);
    EXPECT_FALSE(Shown(store_paths::kTutorialArrow)) << "no way to point at while the tablet is read";

    // The hand on the first contact, then on the send button; back puts it on the contact again.
    ASSERT_TRUE(OnlyHintShown(DIRECTION::EMPTY));
    EXPECT_LT(glm::distance(TapHintPoint(), CentreOf(kContactRow)), 2.0f);
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    EXPECT_LT(glm::distance(TapHintPoint(), CentreOf(kSendButton)), 2.0f);
    ASSERT_TRUE(driver_->Press(store_paths::kBackButton));
    driver_->Frames(3);
    EXPECT_LT(glm::distance(TapHintPoint(), CentreOf(kContactRow)), 2.0f);
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    ASSERT_TRUE(driver_->Press(kSendButton));

    // The tutorial's list, whatever the message asked: one milk, one apples.
    ASSERT_EQ(GamePlay::buyList->GetTaskList().size(), 2u);
    EXPECT_EQ(GamePlay::buyList->GetTaskList()[0]->GetName(), "Milk");
    EXPECT_EQ(GamePlay::buyList->GetTaskList()[1]->GetName(), "Apples");
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));

    // Milk stands in the next line along: walk on (a swipe down), the arrow ahead.
    EXPECT_TRUE(OnlyHintShown(DIRECTION::FORWARD));
    EXPECT_TRUE(Shown(store_paths::kTutorialArrow));
    driver_->Seconds(1.0f);
    const glm::vec3 ahead = Transform::QuatToEuler(Transform::EulerToQuat(Tutorial::frontAngle));
    EXPECT_LT(glm::distance(Scene::Find(store_paths::kTutorialArrow)->transform().localEulerAngles(), ahead),
              0.5f);
    // The hint goes after 3 s and stays away while the way is the same.
    driver_->Seconds(2.5f);
    EXPECT_TRUE(NoHintShown());

    driver_->Swipe(SwipeDirection::Backward);
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    EXPECT_TRUE(OnlyHintShown(DIRECTION::LEFT)) << "at the milk's line: into it, a swipe right";
    driver_->Swipe(SwipeDirection::Right);
    ASSERT_TRUE(SettleIn(WAYSTATE::LINE));

    Item* milk = StepInUntilTheTapHint();
    ASSERT_NE(milk, nullptr) << "the tap hint points at no product";
    EXPECT_EQ(milk->itemName, "Milk");

    // A product off the list is refused, wherever it is tapped.
    std::vector<Item*> items;
    Scene::FindObjectsOfType(items);
    Item* stray = nullptr;
    for (Item* item : items) {
        if (item->itemName == "Milk" || item->isTouched) continue;
        const glm::vec3 p = Camera::main()->WorldToScreenPoint(item->transform().position());
        if (p.z > 0 && p.x > 20 && p.x < 1060 && p.y > 250 && p.y < 1900 && ProductAt({p.x, p.y}) == item) {
            stray = item;
            TapAt({p.x, p.y});
            break;
        }
    }
    ASSERT_NE(stray, nullptr) << "no product off the list in view";
    driver_->Seconds(1.0f);
    EXPECT_FALSE(stray->isTouched) << stray->itemName << " was taken during the tutorial";

    TapAt(TapHintPoint());
    ASSERT_TRUE(WaitFor([&] { return GamePlay::buyList->GetTaskList()[0]->IsDone(); }, 4.0f));

    // On to the apples, a line back: out of this line, then back along the aisle.
    driver_->Frames(5);
    EXPECT_TRUE(OnlyHintShown(DIRECTION::RIGHT));
    for (int step = 0; step < 6 && State() == WAYSTATE::LINE; ++step) {
        driver_->Swipe(SwipeDirection::Left);
        driver_->Seconds(1.2f);
    }
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    EXPECT_TRUE(OnlyHintShown(DIRECTION::BACKWARD));
    driver_->Swipe(SwipeDirection::Forward);
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    EXPECT_TRUE(OnlyHintShown(DIRECTION::LEFT));
    driver_->Swipe(SwipeDirection::Right);
    ASSERT_TRUE(SettleIn(WAYSTATE::LINE));
    Item* apples = StepInUntilTheTapHint();
    ASSERT_NE(apples, nullptr);
    EXPECT_EQ(apples->itemName, "Apples");
    TapAt(TapHintPoint());

    // The list done, the guidance ends and the shopper pays.
    ASSERT_TRUE(WaitFor([&] { return GamePlay::buyList->IsAllDone(); }, 4.0f));
    EXPECT_FALSE(Shown(store_paths::kTutorial));
    EXPECT_FALSE(Shown(store_paths::kTutorialArrow));
    EXPECT_TRUE(NoHintShown());
    ASSERT_TRUE(WaitFor([&] { return Game::masterUI->GetActiveMenu() == PlayMenuEnum::DISCOUNT; }, 40.0f));
    EXPECT_TRUE(Shown(store_paths::kReceipt));
}

TEST_F(TutorialRunTest, AtAClosingRackTheHintSaysWhichWayToRollUntilThePieceIsInFront) {
    FirstPress();
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    ASSERT_TRUE(driver_->Press(kSendButton));
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    // The guide sent to the closing rack of the first line, as the list does for a task there.
    RackClosing* rack = Scene::FindObjectOfType<RackClosing>();
    ASSERT_NE(rack, nullptr);
    LevelItem task;
    task.rack = rack;
    Guide().SetGuideItem(task);
    const Item* piece = Guide().GetGuideItem().item.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece, rack->GetDiscountItemOnShelf()) << "the guide points at the cheapest discounted piece";
    driver_->Frames(2);
    EXPECT_TRUE(OnlyHintShown(DIRECTION::LEFT));

    driver_->Swipe(SwipeDirection::Right);
    ASSERT_TRUE(SettleIn(WAYSTATE::LINE));
    for (int step = 0; step < 8 && Guide().GetDirection() != DIRECTION::FORWARD; ++step) {
        driver_->Swipe(SwipeDirection::Right);
        driver_->Seconds(1.2f);
    }
    ASSERT_EQ(Guide().GetDirection(), DIRECTION::FORWARD) << "never at the rack";
    // The hint of the roll the shelf asks for, rolled as it says, until the piece is in front.
    int rolls = 0;
    for (int roll = 0; roll < 6 && !Shown(store_paths::kTapHint); ++roll, ++rolls) {
        const int need = rack->GetDiscountShelf()->GetNeedDirectionToRoll(piece);
        ASSERT_NE(need, 0);
        ASSERT_TRUE(OnlyHintShown(need < 0 ? DIRECTION::FORWARD : DIRECTION::BACKWARD)) << "roll " << roll;
        driver_->Swipe(need < 0 ? SwipeDirection::Backward : SwipeDirection::Forward);
        driver_->Seconds(1.0f);
    }
    EXPECT_GT(rolls, 0) << "the cheapest piece stood in front from the start";
    EXPECT_EQ(rack->GetDiscountShelf()->GetNeedDirectionToRoll(piece), 0);
    ASSERT_TRUE(OnlyHintShown(DIRECTION::EMPTY));
    EXPECT_EQ(ProductAt(TapHintPoint()), piece);
}

TEST_F(TutorialRunTest, AtLevelTwoTheGuideButtonIsFreeOnceThenCostsAVideo) {
    GamePlay::level = 2;
    test::StartedOfflineService service;
    FirstPress();
    ASSERT_TRUE(IsPresent(GamePlay::tutorial));
    EXPECT_FALSE(GamePlay::isTutorial);
    EXPECT_TRUE(Guide().isGuide);
    EXPECT_TRUE(MasterControl::isInit);
    EXPECT_TRUE(GuideButton::isFree) << "the service's start gives one free use";
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    ASSERT_TRUE(driver_->Press(kSendButton));
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    EXPECT_FALSE(Shown(store_paths::kTutorialArrow));

    // Free: no video icon, and the arrow shows at once for the first open task.
    ASSERT_TRUE(Shown(store_paths::kGuideLook));
    EXPECT_FALSE(Shown(store_paths::kGuideVideo));
    ASSERT_TRUE(driver_->Press("Guide"));
    driver_->Frames(3);
    EXPECT_TRUE(Shown(store_paths::kTutorialArrow));
    EXPECT_FALSE(GuideButton::isFree);
    const Ref<ListItem> first = GamePlay::buyList->GetTaskList()[0];
    EXPECT_EQ(Guide().GetGuideItem().rack.get(), first->GetLevelItem().rack.get());
    EXPECT_TRUE(NoHintShown()) << "the guide shows no hint panels";

    // Then for a video: the icon shows; an unwatched video grants nothing.
    ASSERT_TRUE(Shown(store_paths::kGuideLook));
    EXPECT_TRUE(Shown(store_paths::kGuideVideo));
    Scene::Find(store_paths::kTutorialArrow)->SetActive(false);
    ASSERT_TRUE(driver_->Press("Guide"));
    driver_->Frames(2);
    EXPECT_FALSE(Shown(store_paths::kGuideLook));
    service->CloseOverlay();
    driver_->Frames(3);
    EXPECT_FALSE(Shown(store_paths::kTutorialArrow));
    ASSERT_TRUE(Shown(store_paths::kGuideLook)) << "back as soon as a video is ready";
    ASSERT_TRUE(driver_->Press("Guide"));
    driver_->Frames(2);
    service->FinishOverlay();
    driver_->Frames(3);
    EXPECT_TRUE(Shown(store_paths::kTutorialArrow));

    // Without a video the button hides and looks again every 10 s.
    service->settings().videoAvailable = false;
    ASSERT_TRUE(driver_->Press("Guide"));
    driver_->Frames(3);
    EXPECT_FALSE(Shown(store_paths::kGuideLook));
    service->settings().videoAvailable = true;
    driver_->Seconds(5.0f);
    EXPECT_FALSE(Shown(store_paths::kGuideLook));
    driver_->Seconds(5.5f);
    EXPECT_TRUE(Shown(store_paths::kGuideLook));
}

TEST_F(TutorialRunTest, AtLevelOneTheGuideButtonNeverShows) {
    test::StartedOfflineService service;
    FirstPress();
    EXPECT_TRUE(MasterControl::isInit);
    ASSERT_TRUE(driver_->Press(kContactRow));
    driver_->Frames(3);
    ASSERT_TRUE(driver_->Press(kSendButton));
    ASSERT_TRUE(SettleIn(WAYSTATE::CATEGORY));
    EXPECT_TRUE(Shown(store_paths::kButtonsPanel));
    EXPECT_FALSE(Shown(store_paths::kGuideButton));
    driver_->Seconds(11.0f);
    EXPECT_FALSE(Shown(store_paths::kGuideLook));
}

TEST(TutorialTest, HintPanelsAreLaidOutOnTheReferenceCanvasWhateverTheScreen) {
    struct Case {
        float width, height;
        glm::vec2 perPixel;
    };
    for (const Case& c : {Case{1080, 1920, {1.0f, 1.0f}}, Case{540, 960, {2.0f, 2.0f}},
                          Case{1080, 2400, {0.8f, 0.8f}}, Case{1200, 1920, {0.9f, 0.9f}}}) {
        const glm::vec2 got = Tutorial::ResMultiply(c.width, c.height);
        EXPECT_NEAR(got.x, c.perPixel.x, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(got.y, c.perPixel.y, 1e-4f) << c.width << "x" << c.height;
    }
}

} // namespace
} // namespace aisle
