/*
 * Loads whole test stores and checks what the racks make of them: which ones fill, what they offer
 * to the shopper's list, which shelf is discounted and how closing racks roll. Loading a scene
 * does the filling, so the level, upgrades, found eggs and random seed must be set before
 * LoadScene, while the roller is created after it. Racks report their results through shared
 * GamePlay state such as buyList, maxZ and rackHolder. The helpers count products by the shelf
 * they stand on, and detect a roll by a shelf that has lost a carted product.
 */
#include "floor_fixture.h"
#include "store/floor/item_roller.h"
#include "store/floor/price_tag.h"
#include "store/floor/rack.h"
#include "store/floor/rack_button.h"
#include "store/floor/rack_closing.h"
#include "store/floor/rack_holder.h"
#include "store/shopper/buy_list.h"

#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>

namespace aisle::test {
namespace {

using ::testing::UnorderedElementsAre;

// RackStore: waypoints at x 0, 3 and 6 with one category locked (store 0
// has one locked category and no upgrade yet), so racks fill below x = 4.
class RackTest : public FloorTest {
  protected:
    // Gives null both when no object has the name and when the object lacks the component. Tests
    // that need the closing rack's own members name that type.
    template <class T = Rack> static T* RackNamed(const char* name) {
        GameObject* go = Scene::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Belonging is decided by the shelf's parent, so a shelf must be a direct child of its rack.
    // Products without a shelf, such as the catalogue's, are not counted.
    static std::vector<Item*> PlacedBy(const Rack* rack) {
        std::vector<Item*> out;
        for (Item* item : All<Item>())
            if (item->shelf && item->shelf->transform().parent() == &rack->transform()) out.push_back(item);
        return out;
    }
    static std::vector<std::string> OfferNames() {
        std::vector<std::string> names;
        for (const LevelItem& entry : GamePlay::buyList->GetOffer())
            names.push_back(entry.item->itemName);
        return names;
    }
    // Marks the first product of each closing rack's discount shelf as carted,
    // so a roll shows itself by dropping it.
    static std::map<std::string, size_t> MarkFrontProductsCarted() {
        std::map<std::string, size_t> sizes;
        for (RackClosing* rack : All<RackClosing>()) {
            // Racks with no discount shelf or an empty one stay out of the map, which is why
            // RolledRacks can use the shelf of every name in it without a check.
            if (ShelfShort* shelf = rack->GetDiscountShelf(); shelf && !shelf->discountItem.empty()) {
                shelf->discountItem.front()->inCart = true;
                sizes[rack->gameObject().name] = shelf->discountItem.size();
            }
        }
        return sizes;
    }
    // The map is ordered by name, so the result is too, whatever order the racks rolled in.
    static std::vector<std::string> RolledRacks(const std::map<std::string, size_t>& before) {
        std::vector<std::string> rolled;
        for (const auto& [name, size] : before)
            if (RackNamed(name.c_str())->GetDiscountShelf()->discountItem.size() != size)
                rolled.push_back(name);
        return rolled;
    }
};

TEST_F(RackTest, OnlyRacksAlongTheOpenAisleFill) {
    LoadScene("RackStore");
    struct Case {
        const char* rack;
        size_t products;
    };
    // The bound is strict: with the last open waypoint at x 3, a rack at exactly x 4 stays empty.
    const Case cases[] = {
        {"RackMilk", 18},   // 3 shelves of 3 rows by 2 lines
        {"RackCola", 18},   //
        {"RackEdge", 0},    // x exactly at the last open waypoint's x + 1
        {"RackSoap", 0},    // behind the barrier
        {"CloseSnacks", 6}, // 2 shelves of the line nuts, chips, crackers (no egg on level 1)
        {"CloseDrinks", 4}, //
        {"CloseEggs", 0},   // only an egg
        {"CloseLocked", 0}, //
    };
    for (const Case& c : cases) {
        Rack* rack = RackNamed(c.rack);
        ASSERT_NE(rack, nullptr) << c.rack;
        EXPECT_EQ(PlacedBy(rack).size(), c.products) << c.rack;
    }
    // Two open grid racks with 3 shelves of 3 rows each make 18 tags.
    EXPECT_EQ(All<PriceTag>().size(), 18u) << "one tag per grid row; closing lines carry none";
}

TEST_F(RackTest, FilledRacksOfferTheirCatalogueProductToTheList) {
    LoadScene("RackStore");
    ASSERT_TRUE(GamePlay::buyList);
    // Locked racks (soap, chips at the edge, the locked line) offer nothing; a
    // closing line offers its first product that is not an egg, and an egg-only line nothing.
    EXPECT_THAT(OfferNames(), UnorderedElementsAre("Milk", "Cola", "Nuts", "Crackers"));
    for (const LevelItem& entry : GamePlay::buyList->GetOffer()) {
        EXPECT_FALSE(entry.item->gameObject().activeInHierarchy()) << "the offer holds the catalogue product";
        ASSERT_TRUE(entry.rack);
        // CloseSnacks also carries crackers, but it offers its first product, nuts. An offer of
        // crackers must therefore come from CloseDrinks.
        const std::string expected = entry.item->itemName == "Milk"   ? "RackMilk"
                                     : entry.item->itemName == "Cola" ? "RackCola"
                                     : entry.item->itemName == "Nuts" ? "CloseSnacks"
                                                                      : "CloseDrinks";
        EXPECT_EQ(entry.rack->gameObject().name, expected);
    }
}

TEST_F(RackTest, UpgradedStoreOpensTheLockedCategory) {
    // One upgrade cancels the one locked category, so the last waypoint at x 6 opens too and the
    // fill bound moves past RackEdge and RackSoap. It is set before loading because the racks fill
    // during the load.
    GamePlay::LevelUpgrades[0] = 1;
    LoadScene("RackStore");
    EXPECT_EQ(PlacedBy(RackNamed("RackSoap")).size(), 18u);
    EXPECT_EQ(PlacedBy(RackNamed("RackEdge")).size(), 18u);
    // Chips come from RackEdge and soap from RackSoap. The second crackers come from the closing
    // line that was locked until now.
    EXPECT_THAT(OfferNames(),
                UnorderedElementsAre("Milk", "Cola", "Chips", "Soap", "Nuts", "Crackers", "Crackers"));
}

TEST_F(RackTest, AGridRackHasExactlyOneDiscountShelf) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The discounted shelf is drawn at random during the load, so each seed is set first.
        // Several seeds show that the rule does not depend on which shelf was drawn.
        Random::InitState(seed);
        LoadScene("RackStore");
        for (const char* name : {"RackMilk", "RackCola"}) {
            Rack* rack = RackNamed(name);
            ShelfShort* discount = rack->GetDiscountShelf();
            ASSERT_NE(discount, nullptr) << name;
            EXPECT_EQ(discount, rack->shelves[rack->discontID].get());
            // The catalogue product keeps the list price, so it serves as the reference for both
            // kinds of shelf: cola at 2.40 gives 1.80 on the discount shelf.
            const float listPrice = rack->item->price;
            for (Item* item : PlacedBy(rack)) {
                const bool onDiscount = item->shelf.get() == discount;
                EXPECT_EQ(item->isOnDiscount, onDiscount) << name;
                EXPECT_NEAR(item->price, listPrice * (onDiscount ? 0.75f : 1.0f), 1e-5f) << name;
            }
            // One full shelf of 3 rows by 2 lines. On a grid rack only the discount shelf keeps
            // this list, and the others must leave theirs empty.
            EXPECT_EQ(discount->discountItem.size(), 6u);
            for (const Ref<ShelfShort>& shelf : rack->shelves) {
                if (shelf.get() != discount) {
                    EXPECT_TRUE(shelf->discountItem.empty()) << name;
                }
            }
        }
    }
}

TEST_F(RackTest, DiscountShelfTagsShowThreeQuartersInTheDiscountColour) {
    LoadScene("RackStore");
    // Cola lists at 2.40: its tags read 2.40$ in the plain colour, 1.80$ in the discount colour.
    std::map<std::string, int> plain, coloured;
    // Sorts the labels by colour first, so a right price in the wrong colour is counted in the
    // wrong map and fails below.
    for (PriceTag* tag : All<PriceTag>()) {
        const bool isDiscount = tag->priceMesh->material().GetColor("_BaseColor") == tag->discountColor;
        (isDiscount ? coloured : plain)[tag->priceMesh->label]++;
    }
    // Two plain shelves of 3 rows give 6 tags, and the single discount shelf gives 3.
    EXPECT_EQ(plain["2.40$"], 6);
    EXPECT_EQ(coloured["1.80$"], 3);
    EXPECT_EQ(plain["1.49$"], 6);
    // One label for milk and one for cola; any further label would mean a tag coloured by mistake.
    EXPECT_EQ(coloured.size(), 2u);
}

TEST_F(RackTest, MaxZFollowsTheDeepestOpenRackOfTheStoreLoaded) {
    LoadScene("RackStore");
    EXPECT_FLOAT_EQ(GamePlay::maxZ, 4.0f) << "CloseSnacks; the locked racks at z 5 and 6 do not count";
    // The second store is shallower on purpose. A maximum carried over from the first would stay
    // at 4.
    LoadScene("RackDamaged");
    EXPECT_FLOAT_EQ(GamePlay::maxZ, 1.0f) << "a new store measures afresh";
}

TEST_F(RackTest, ClosingLinesPlaceEggsFromLevelTwoUntilFound) {
    struct Case {
        int level;
        bool found;
        size_t snacks, eggs;
    };
    // An egg adds one product to each of the 2 shelves: snacks go from 2 x 3 = 6 to 2 x 4 = 8, and
    // the egg-only line from 0 to 2. Once found, the egg is left out again even on level 2.
    const Case cases[] = {{1, false, 6, 0}, {2, false, 8, 2}, {2, true, 6, 0}, {5, false, 8, 2}};
    for (const Case& c : cases) {
        GamePlay::level = c.level;
        // The list of found eggs is static and shared by all cases, so it is cleared for each one
        // before loading.
        EasterEggs::unlockedEggs.clear();
        if (c.found) EasterEggs::unlockedEggs.push_back("Golden Egg");
        LoadScene("RackStore");
        EXPECT_EQ(PlacedBy(RackNamed("CloseSnacks")).size(), c.snacks) << "level " << c.level;
        EXPECT_EQ(PlacedBy(RackNamed("CloseEggs")).size(), c.eggs) << "level " << c.level;
        for (Item* egg : PlacedBy(RackNamed("CloseEggs")))
            EXPECT_EQ(egg->price, 0.0f);
        // The offer is the same in every case: even when eggs stand on the shelves, they are never
        // offered to the list.
        EXPECT_THAT(OfferNames(), UnorderedElementsAre("Milk", "Cola", "Nuts", "Crackers"));
    }
}

TEST_F(RackTest, EveryShelfOfAClosingRackShowsTheWholeLine) {
    LoadScene("RackStore");
    auto* rack = RackNamed<RackClosing>("CloseSnacks");
    ASSERT_NE(rack->GetDiscountShelf(), nullptr);
    for (const Ref<ShelfShort>& shelf : rack->shelves) {
        // Must stop the test on failure, as the lines below index three entries.
        ASSERT_EQ(shelf->discountItem.size(), 3u);
        EXPECT_EQ(shelf->discountItem[0]->itemName, "Nuts");
        EXPECT_EQ(shelf->discountItem[1]->itemName, "Chips");
        EXPECT_EQ(shelf->discountItem[2]->itemName, "Crackers");
        // Both indices start at the last product of the line, 2 for three products.
        EXPECT_EQ(shelf->activeItemID, 2);
        EXPECT_EQ(shelf->moveItemID, 2);
        // Only the plain shelf is checked for these prices, since the discount shelf is chosen
        // apart and priced by its own rule.
        if (shelf.get() != rack->GetDiscountShelf()) {
            EXPECT_FLOAT_EQ(shelf->discountItem[0]->price, 0.8f);
            EXPECT_FLOAT_EQ(shelf->discountItem[2]->price, 3.0f);
        }
        // On a closing rack the flag is set on every shelf, also on the one at plain prices. It
        // cannot be used there to tell which shelf is the discounted one.
        for (const Ref<Item>& item : shelf->discountItem)
            EXPECT_TRUE(item->isOnDiscount);
    }
}

TEST_F(RackTest, SwipeRollsTheNearestClosingRackAhead) {
    struct Case {
        glm::vec3 shopper;
        std::vector<std::string> rolled;
    };
    // Ahead means a greater z than the shopper's. Only the nearest rack ahead is asked, so when
    // that one cannot roll, the swipe does not pass on to another.
    const Case cases[] = {
        {{2, 0, 3}, {"CloseSnacks"}},
        {{0, 0, 3}, {"CloseDrinks"}},
        {{0, 0, 3.6f}, {"CloseSnacks"}}, // CloseDrinks is nearer but behind
        {{6, 0, 5.5f}, {}},              // the nearest ahead is locked and has no line
        {{0, 0, 7}, {}},                 // nothing ahead
    };
    for (const Case& c : cases) {
        // Rolling removes the marked products, so each case needs a freshly filled store.
        LoadScene("RackStore");
        GamePlay::itemRoller = Scene::Create("Roller")->AddComponent<ItemRoller>();
        // The sizes must be recorded before the roll, or there would be nothing to compare with.
        const auto before = MarkFrontProductsCarted();
        GamePlay::rackHolder->RollClosestRack(c.shopper, true);
        EXPECT_EQ(RolledRacks(before), c.rolled) << c.shopper.x << " " << c.shopper.z;
    }
}

TEST_F(RackTest, HolderGathersTheClosingRacksAndRegisters) {
    LoadScene("RackStore");
    ASSERT_TRUE(GamePlay::rackHolder);
    // All four closing racks are gathered, including the locked one and the egg-only one that hold
    // no products. This is why a swipe can pick a rack that has nothing to roll.
    EXPECT_EQ(GamePlay::rackHolder->rackClosing.size(), 4u);
    EXPECT_EQ(GamePlay::rackHolder->FindClosestRack({2, 0, 3}), RackNamed<RackClosing>("CloseSnacks"));
}

TEST_F(RackTest, WithoutARollerASwipeChangesNothing) {
    LoadScene("RackStore");
    const auto before = MarkFrontProductsCarted();
    GamePlay::rackHolder->RollClosestRack({2, 0, 3}, false);
    EXPECT_TRUE(RolledRacks(before).empty());
}

TEST_F(RackTest, RackButtonRollsItsRackThroughItsBinding) {
    LoadScene("RackStore");
    GamePlay::itemRoller = Scene::Create("Roller")->AddComponent<ItemRoller>();
    const auto before = MarkFrontProductsCarted();
    GameObject* button = Scene::Find("RollButton");
    // Looks the method up by its name, as a binding does, so renaming it without the table would
    // fail here. The empty Json stands for a call without arguments.
    const MethodDesc* method = TypeOf<RackButton>().fields.FindMethod("ActiveButton");
    ASSERT_NE(method, nullptr);
    method->call(button->GetComponent<RackButton>(), Json());
    EXPECT_EQ(RolledRacks(before), std::vector<std::string>{"CloseSnacks"});
}

TEST_F(RackTest, CheapestDiscountedProductAndTheftFromTheDiscountShelf) {
    LoadScene("RackStore");
    Rack* rack = RackNamed("RackCola");
    ShelfShort* shelf = rack->GetDiscountShelf();
    Item* first = rack->GetDiscountItemOnShelf();
    ASSERT_EQ(first, shelf->discountItem.front().get()) << "equal prices: the first placed";

    // The product leaves the shelf's list at once, 6 to 5, while the object itself is counted out
    // only after the next frame.
    rack->DestroyItem(first);
    EXPECT_EQ(shelf->discountItem.size(), 5u);
    // Touched products are no longer on offer, so with all five marked the search must give null
    // even though the list is not empty.
    for (const Ref<Item>& item : shelf->discountItem)
        item->isTouched = true;
    EXPECT_EQ(rack->GetDiscountItemOnShelf(), nullptr);
    // A frame of zero length lets the pending destruction finish without moving time on, which
    // leaves 18 - 1 = 17 products.
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(PlacedBy(rack).size(), 17u);

    // A rack that never filled has no discount shelf, and each of its calls has to cope with that.
    // The last two pass simply by returning.
    Rack* locked = RackNamed("RackSoap");
    EXPECT_EQ(locked->GetDiscountShelf(), nullptr);
    EXPECT_EQ(locked->GetDiscountItemOnShelf(), nullptr);
    locked->DestroyItem(nullptr);
    locked->RollItems(true);
}

TEST_F(RackTest, DecorativeShelfFillsAGridOfChildren) {
    LoadScene("RackStore");
    GameObject* decor = Scene::Find("Decor");
    ASSERT_EQ(decor->transform().childCount(), 8);
    // Two columns by four rows, with x changing fastest: child 5 is the second column of the third
    // row, so x 0.1 and z 0.15. Rows are 0.3 apart and centred on 0.
    const glm::vec3 expected[] = {{0.3f, 0.02f, -0.45f}, {0.1f, 0.02f, -0.45f}, {0.3f, 0.02f, -0.15f},
                                  {0.1f, 0.02f, -0.15f}, {0.3f, 0.02f, 0.15f},  {0.1f, 0.02f, 0.15f},
                                  {0.3f, 0.02f, 0.45f},  {0.1f, 0.02f, 0.45f}};
    for (int k = 0; k < 8; ++k)
        ExpectNear(decor->transform().GetChild(k)->localPosition(), expected[k],
                   "decoration " + std::to_string(k));
    // Decorations are bare models, so they can never be counted as products or taken.
    EXPECT_EQ(decor->GetComponentInChildren<Item>(), nullptr);
}

TEST_F(RackTest, DamagedRackDataIsLoggedAndNeverCrashes) {
    LoadScene("RackDamaged");
    const char* lines[] = {
        "Rack NoShelves has no shelves",
        "Rack BadShelves has no shelves",
        "Rack NoProduct has no product",
        "RackClosing EmptyLine has no products",
        "RackClosing GhostLine names a missing product",
        "ShelfShort BareRack/Bare has no box collider",
        "Template 'TestMissingTag' does not exist",
        "Template 'TestMissingDecor' does not exist",
    };
    // Each kind of damage has to leave its own message, naming the rack, shelf or template, so
    // that faulty data can be traced.
    for (const char* line : lines)
        EXPECT_TRUE(Debug::Contains(line)) << line;

    EXPECT_EQ(PlacedBy(RackNamed("NoShelves")).size(), 0u);
    EXPECT_EQ(PlacedBy(RackNamed("NoProduct")).size(), 0u);
    EXPECT_EQ(PlacedBy(RackNamed("GhostLine")).size(), 2u) << "the line keeps the product that exists";
    // A missing tag template costs only the tags; the products are still placed.
    EXPECT_EQ(PlacedBy(RackNamed("NoTag")).size(), 3u) << "products without their tags";
    EXPECT_EQ(PlacedBy(RackNamed("BareRack")).size(), 1u);
    EXPECT_EQ(Scene::Find("BadDecor")->transform().childCount(), 0);
    // Only racks that show their product offer it.
    EXPECT_THAT(OfferNames(), UnorderedElementsAre("Milk", "Milk", "Milk"));
}

} // namespace
} // namespace aisle::test
