// The thief of level 6 on, played through the driver: it slides out beside the
// rack the list names when the shopper comes up to it, and after a take
// reaches for the cheapest discounted product left on that rack, unless the
// player took that one first.
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/scene.h"
#include "store/floor/rack.h"
#include "store/floor/stealing_npc.h"
#include "store_flow_fixture.h"

#include <fstream>

namespace aisle::test {
namespace {

class ThiefRunTest : public StoreFlowTest {
  protected:
    // A returning player at level 6, the first level with a thief.
    void SetUp() override {
        game_.emplace("aisle_thief_", Seed());
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n"
                                                     << Level() << "\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n";
        game_->Relaunch();
        driver_ = &game_->driver();
    }

    // The draw of the discount shelf follows the seed; a seed whose shelf is
    // in view from where the thief comes out.
    virtual uint32_t Seed() const { return 5; }
    virtual int Level() const { return StealingNPC::kFirstLevel; }

    StealingNPC& Thief() const { return *GamePlay::stealingNPC.get(); }

    // Accepts the list and walks up to the thief's rack until the thief is out.
    void WalkUpToTheThief() {
        StartAndAcceptTheList();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(IsPresent(GamePlay::stealingNPC));
        Rack* rack = Thief().rack.get();
        ASSERT_NE(rack, nullptr) << "the list names no rack for the thief";
        ASSERT_NE(rack->item.get(), nullptr);
        WalkIntoLineOf(rack->item->itemName);
        if (HasFatalFailure()) return;
        for (int step = 0; step < 5 && Thief().npcState != STEALSTATE::READY; ++step) {
            if (WaitFor([&] { return Thief().npcState == STEALSTATE::READY; }, 1.5f)) break;
            driver_->Swipe(SwipeDirection::Right);
        }
        ASSERT_EQ(Thief().npcState, STEALSTATE::READY) << "the thief never came out";
        EXPECT_TRUE(Thief().animator->gameObject().activeSelf());
    }
    Item* Cheapest() const { return Thief().rack->GetDiscountItemOnShelf(); }
};

TEST_F(ThiefRunTest, WhenThePlayerIsSlowerTheThiefTakesTheCheapestDiscountedProduct) {
    WalkUpToTheThief();
    if (HasFatalFailure()) return;
    const std::string name = Thief().rack->item->itemName;
    const int before = Thief().maxStealCount;
    driver_->Seconds(2.0f);
    EXPECT_EQ(Thief().npcState, STEALSTATE::READY) << "no theft before the player's first take";

    Item* cheapest = Cheapest();
    ASSERT_NE(cheapest, nullptr);
    Item* taken = TakeWhere([&](const Item& item) { return item.itemName == name && &item != cheapest; }, 1);
    ASSERT_NE(taken, nullptr) << "nothing of the rack within reach";
    ASSERT_EQ(Cheapest(), cheapest) << "the take left the cheapest discounted product where it was";

    const Ref<Item> target = cheapest;
    ASSERT_TRUE(WaitFor([&] { return Thief().npcState == STEALSTATE::STEALING; }, 2.0f));
    EXPECT_EQ(Thief().targetItem.get(), cheapest);
    ASSERT_TRUE(WaitFor([&] { return target.get() == nullptr; }, 4.0f)) << "the product was not stolen";
    EXPECT_EQ(Thief().maxStealCount, before - 1);
    EXPECT_NE(Cheapest(), cheapest);
}

// A seed whose discount shelf shows from where the thief comes out, so the
// player can take the cheapest discounted product before the thief does.
class ThiefRunTakenFirstTest : public ThiefRunTest {
  protected:
    uint32_t Seed() const override { return 4; }
};

TEST_F(ThiefRunTakenFirstTest, AProductThePlayerTookFirstIsLeftAlone) {
    WalkUpToTheThief();
    if (HasFatalFailure()) return;
    Item* cheapest = Cheapest();
    ASSERT_NE(cheapest, nullptr);
    Item* taken = TakeWhere([&](const Item& item) { return &item == cheapest; }, 1);
    ASSERT_EQ(taken, cheapest) << "the cheapest discounted product is not within reach";

    const Ref<Item> kept = cheapest;
    // The thief's delay after the take, its reach and its pull back.
    driver_->Seconds(4.0f);
    ASSERT_NE(kept.get(), nullptr) << "the thief took a product the player had taken";
    EXPECT_TRUE(kept->isTouched);
    EXPECT_NE(Thief().targetItem.get(), cheapest);
    EXPECT_NE(Cheapest(), cheapest);
}

class ThiefRunLevelFiveTest : public ThiefRunTest {
  protected:
    int Level() const override { return StealingNPC::kFirstLevel - 1; }
};

TEST_F(ThiefRunLevelFiveTest, BeforeLevelSixTheStoreHasNoThief) {
    StartAndAcceptTheList();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(IsPresent(GamePlay::stealingNPC));
    EXPECT_EQ(Scene::FindObjectOfType<StealingNPC>(true), nullptr);
    EXPECT_EQ(Scene::Find("ThiefSpot/Thief"), nullptr);
}

} // namespace
} // namespace aisle::test
