/*
 * Checks how the roller moves a line of three products: pushing one into the free slots, rolling
 * it back, showing one at a point and turning the whole line round. A call picks the product and
 * updates the shelf's indices at once, while the movement itself needs frames. The tests therefore
 * check indices right after the call and positions after stepping.
 */
#include "floor_fixture.h"
#include "store/floor/shelf_short.h"
#include "taking_fixture.h"

#include <vector>

namespace aisle::test {
namespace {

// Spacing between neighbours along z. A push covers three slots, so 0.3 in all.
constexpr float kDelta = 0.1f;
// The fixture shelf keeps the default three free slots.
constexpr float kPush = kDelta * 3.0f;

class ItemRollerTest : public TakingTest {
  protected:
    void SetUp() override {
        TakingTest::SetUp();
        GameObject* shelfObject = Scene::Create("Shelf");
        shelfObject->AddComponent<BoxCollider>()->SetSize({0.4f, 0.04f, 1.2f});
        shelf_ = shelfObject->AddComponent<ShelfShort>();
        // The products stand at z 1.0, 1.1 and 1.2. Index 2 is the front one and is pushed towards
        // -z, from 1.2 to 0.9.
        for (int i = 0; i < 3; ++i) {
            GameObject* go = Scene::Create("Rolled" + std::to_string(i));
            go->transform().SetLocalPosition(glm::vec3(5.0f, 1.0f, 1.0f + 0.1f * static_cast<float>(i)));
            Item* item = go->AddComponent<Item>();
            line_.push_back(item);
        }
        // The frame runs before the rest positions and shelf indices are written, so the tests
        // start from the values set here.
        Step();
        for (Ref<Item>& r : line_)
            r->basePosition = r->transform().position();
        shelf_->itemDeltaX = kDelta;
        shelf_->moveItemID = shelf_->activeItemID = 2;
        shelf_->lastDirection = -1;
    }
    void TearDown() override {
        // Drops the references to the products before the base fixture tears down.
        line_.clear();
        TakingTest::TearDown();
    }
    ItemRoller& Roller() { return *GamePlay::itemRoller; }
    glm::vec3 At(int i) { return line_[i]->transform().position(); }
    glm::vec3 Pushed(int i) { return line_[i]->basePosition - glm::vec3(0.0f, 0.0f, kPush); }
    void Finish() { Step(60); }

    ShelfShort* shelf_ = nullptr;
    std::vector<Ref<Item>> line_;
};

TEST_F(ItemRollerTest, ForwardRollPushesTheFrontProductIntoTheFreeSlots) {
    Roller().StartRollingSingle(line_, *shelf_, true);
    EXPECT_EQ(shelf_->activeItemID, 1);
    EXPECT_EQ(shelf_->moveItemID, 1);
    EXPECT_EQ(Roller().moveItem.get(), line_[2].get());
    // After 0.2 s the product is still on its way, strictly between 1.2 and 0.9.
    Step(10);
    EXPECT_LT(At(2).z, line_[2]->basePosition.z);
    EXPECT_GT(At(2).z, Pushed(2).z);
    Finish();
    ExpectNear(At(2), Pushed(2), "pushed product");
    EXPECT_FALSE(Roller().isSingleWork);
}

TEST_F(ItemRollerTest, SecondQuickRollLandsTheFirstAndMovesTheNext) {
    Roller().StartRollingSingle(line_, *shelf_, true);
    // Only 0.04 s, so the first product is still moving when the second roll starts. No frame runs
    // before the next check: the call itself has to put that product on its target.
    Step(2);
    Roller().StartRollingSingle(line_, *shelf_, true);
    ExpectNear(At(2), Pushed(2), "first product jumped to its target");
    EXPECT_EQ(Roller().moveItem.get(), line_[1].get());
    Finish();
    ExpectNear(At(1), Pushed(1), "second product");
    EXPECT_EQ(shelf_->activeItemID, 0);
}

TEST_F(ItemRollerTest, RollBackReturnsTheProductPushedLast) {
    Roller().StartRollingSingle(line_, *shelf_, true);
    Finish();
    Roller().StartRollingSingle(line_, *shelf_, false);
    EXPECT_EQ(Roller().moveItem.get(), line_[2].get());
    Finish();
    ExpectNear(At(2), line_[2]->basePosition, "product back at rest");
    EXPECT_EQ(shelf_->activeItemID, 2);
    // The two indices part here: the active one returns to 2, while the move index ends at 3, one
    // past the last product.
    EXPECT_EQ(shelf_->moveItemID, 3);
    EXPECT_EQ(shelf_->lastDirection, 1);
}

TEST_F(ItemRollerTest, ForwardPastTheLastProductMovesNothing) {
    // Stands for a line with nothing left to push. The active index drops from 0 to -1 once and
    // stays there on a second call.
    shelf_->moveItemID = -1;
    shelf_->activeItemID = 0;
    Roller().StartRollingSingle(line_, *shelf_, true);
    EXPECT_EQ(shelf_->activeItemID, -1);
    EXPECT_EQ(shelf_->moveItemID, -1);
    EXPECT_FALSE(Roller().isSingleWork);
    Roller().StartRollingSingle(line_, *shelf_, true);
    EXPECT_EQ(shelf_->activeItemID, -1);
    Finish();
    for (int i = 0; i < 3; ++i)
        ExpectNear(At(i), line_[i]->basePosition, "resting product");
}

TEST_F(ItemRollerTest, ShowBringsTheProductToTheShowPointAndSkipsTakenOnes) {
    shelf_->showPoint = glm::vec3(4.5f, 0.0f, 1.1f);
    Roller().StartShowingSingle(line_, *shelf_);
    EXPECT_EQ(shelf_->moveItemID, 1);
    Finish();
    // Only x and z come from the show point; the product keeps its own height of 1.0 although the
    // point has y 0.
    ExpectNear(At(2), glm::vec3(4.5f, 1.0f, 1.1f), "shown product");
    EXPECT_EQ(Roller().currentItem.get(), line_[2].get());

    Roller().StartShowingSingle(line_, *shelf_);
    // Marked after the show began but before any frame, so the roller has to notice it while
    // running. The earlier product still goes home.
    line_[1]->isTouched = true;
    Finish();
    ExpectNear(At(2), line_[2]->basePosition, "previous product back at rest");
    ExpectNear(At(1), line_[1]->basePosition, "taken product left alone");
}

TEST_F(ItemRollerTest, CarouselMovesEveryProductOneSlotOn) {
    Roller().StartRolling(line_);
    EXPECT_TRUE(Roller().isWork);
    Finish();
    EXPECT_FALSE(Roller().isWork);
    const glm::vec3 z0 = glm::vec3(5.0f, 1.0f, 1.0f);
    // The first product goes from z 1.0 to 1.1, and the last wraps from 1.2 to 1.0. The roller's
    // own list is reordered to match, with the wrapped product at its front.
    ExpectNear(line_[0]->transform().position(), z0 + glm::vec3(0, 0, 0.1f), "first moved on");
    ExpectNear(line_[2]->transform().position(), z0, "last came round");
    EXPECT_EQ(Roller().items.front().get(), line_[2].get());
}

} // namespace
} // namespace aisle::test
