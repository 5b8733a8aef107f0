// The stores' easter eggs as a player meets them: an egg on a rack is tapped
// like a product but flies up before the camera instead of into the cart,
// spins under its message and goes; the clothes piece of its name is
// unlocked the next time the world map loads, and the wardrobe's label counts
// it among the known eggs. A name that matches no piece unlocks nothing.
#include "store/store_flow_fixture.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "headless/map_paths.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "store/floor/item_vault.h"
#include "store/floor/undo_buy.h"
#include "wardrobe/clothes_library.h"
#include "wardrobe/easter_eggs.h"
#include "wardrobe/shiny_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace aisle {
namespace {

constexpr std::string_view kSupermarketEgg = "Speckled Egg Sun Hat";
const char* const kAllEggs[] = {"Speckled Egg Sun Hat", "Eggshell Puffer", "Robin Egg Gown",
                                "Golden Yolk Fedora", "Painted Egg Boots"};

class EasterEggFlowTest : public test::StoreDriving {
  protected:
    // A player at level 5 (eggs show from level 2, the wardrobe is open), who
    // has had the map's gift, with `found` in EasterEggs.sav.
    void Launch(const std::vector<std::string>& found) {
        game_.emplace("aisle_eggs_", 9);
        std::ofstream(game_->dataDir() / "Data.sav") << "2\n5\n20\n35\n1\n0\n5\n0\n0\n0\n0\n0\n";
        std::ofstream eggs(game_->dataDir() / "EasterEggs.sav");
        eggs << found.size() << "\n";
        for (const std::string& name : found)
            eggs << name << "\n";
        eggs.close();
        game_->Relaunch();
        driver_ = &game_->driver();
    }
    // The world map loaded, past its start screen, and the wardrobe opened.
    void OpenWardrobe() {
        ASSERT_TRUE(driver_->Load(GamePlay::kWorldMap));
        driver_->Frames(2);
        driver_->Tap(540, 960);
        ASSERT_TRUE(WaitFor([] { return Scene::Find(map_paths::kPlayMenu)->activeInHierarchy(); }, 10.0f));
        driver_->Frames(4);
        ASSERT_TRUE(driver_->Press("Canvas/PlayMenu/WardrobeSlot/WardrobeButton"));
        driver_->Frames(2);
        ASSERT_TRUE(Scene::Find(map_paths::kWardrobeMenu)->activeInHierarchy());
    }
    static const Clothes* Piece(std::string_view name) {
        for (const Clothes& piece : GamePlay::clothesLibrary->clothes)
            if (piece.clothesName == name) return &piece;
        return nullptr;
    }
    static const Text& EggCount() { return *Scene::Find(map_paths::kEggCount)->GetComponent<Text>(); }
    static const ShinyChecker& Checker() {
        return *Scene::Find(map_paths::kEggCount)
                    ->transform()
                    .parent()
                    ->gameObject()
                    .GetComponent<ShinyChecker>();
    }
};

TEST_F(EasterEggFlowTest, ATappedEggFliesUpInsteadOfIntoTheCartAndUnlocksItsPieceAtTheNextMapLoad) {
    Launch({"Eggshell Puffer"});
    StartAndAcceptTheList();
    const std::vector<Item*> eggs = OnShelves(std::string(kSupermarketEgg));
    ASSERT_FALSE(eggs.empty()) << "the supermarket hides its egg from level 2";
    EXPECT_TRUE(eggs.front()->isEasterEgg);
    EXPECT_EQ(eggs.front()->price, 0.0f);
    WalkIntoLineOf(std::string(kSupermarketEgg));
    ASSERT_FALSE(HasFatalFailure());
    const float budget = List().GetTastMoney();
    Item* egg = TakeWhere([](const Item& item) { return item.isEasterEgg; });
    ASSERT_NE(egg, nullptr) << "no egg in reach down the line";
    const Ref<GameObject> eggObject(&egg->gameObject());

    // Found, not taken: no cart, no undo, no list, no money.
    EXPECT_EQ(EasterEggs::unlockedEggs,
              (std::vector<std::string>{"Eggshell Puffer", std::string(kSupermarketEgg)}));
    EXPECT_TRUE(egg->inCart && egg->isTouched);
    driver_->Frames(30);
    EXPECT_TRUE(GamePlay::itemVault->itemInCart.empty());
    EXPECT_TRUE(GamePlay::itemVault->catchItem.empty());
    EXPECT_FALSE(UndoBuy::lastItem);
    EXPECT_EQ(List().GetTastMoney(), budget);
    EXPECT_FALSE(egg->transform().IsChildOf(GamePlay::itemVault->transform()));
    // It shows off before the camera under its message, then goes.
    const Transform& view = Camera::main()->transform();
    EXPECT_LT(glm::distance(egg->transform().position(), view.position()), 0.5f);
    EXPECT_TRUE(Scene::Find(store_paths::kEggFindText)->activeSelf());
    driver_->Seconds(3.2f);
    EXPECT_FALSE(eggObject);
    EXPECT_FALSE(Scene::Find(store_paths::kEggFindText)->activeSelf());

    // The piece is the wardrobe's from the next map load; the label counts both finds.
    OpenWardrobe();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Piece(kSupermarketEgg), nullptr);
    EXPECT_TRUE(Piece(kSupermarketEgg)->isUnlocked);
    EXPECT_TRUE(Piece("Eggshell Puffer")->isUnlocked);
    EXPECT_FALSE(Piece("Golden Yolk Fedora")->isUnlocked);
    EXPECT_EQ(EggCount().text, "2/5");
    EXPECT_NE(EggCount().color, Checker().doneColor);
}

TEST_F(EasterEggFlowTest, EveryEggFoundReadsInTheDoneColourAndANameOfNoPieceUnlocksNothing) {
    std::vector<std::string> found(std::begin(kAllEggs), std::end(kAllEggs));
    found.push_back("Not A Piece Of Clothing");
    Launch(found);
    // A found egg is no longer on its rack.
    StartAndAcceptTheList();
    EXPECT_TRUE(OnShelves(std::string(kSupermarketEgg)).empty());

    OpenWardrobe();
    ASSERT_FALSE(HasFatalFailure());
    int owned = 0;
    for (const Clothes& piece : GamePlay::clothesLibrary->clothes)
        owned += piece.isUnlocked ? 1 : 0;
    // The default outfit and the five egg pieces; the stray name adds none.
    EXPECT_EQ(owned, 4 + 5);
    for (const char* name : kAllEggs)
        EXPECT_TRUE(Piece(name) && Piece(name)->isUnlocked) << name;
    EXPECT_EQ(EggCount().text, "5/5");
    EXPECT_EQ(EggCount().color, Checker().doneColor);
}

} // namespace
} // namespace aisle
