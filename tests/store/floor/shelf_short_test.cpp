/*
 * Tests one shelf at a time, built in code without a loaded store: its measurements, its two ways
 * of being filled, and the operations on its list of rollable products. FillShelf lays out one
 * product as a grid, and FillShelfArray sets a line of different products one behind the other.
 * Both put products into discountItem, and the line also sets the cursors activeItemID and
 * moveItemID. The later tests fill that list and the cursors by hand, to check searching, removal
 * and rolling apart from placement.
 */
#include "floor_fixture.h"
#include "store/floor/item_roller.h"
#include "store/floor/price_tag.h"

#include <glm/gtc/quaternion.hpp>

namespace aisle::test {
namespace {

class ShelfShortTest : public FloorTest {
  protected:
    // Finds the products through their link back to the shelf. The grid tests compare the result
    // by index, so they depend on items being listed in the order they were created.
    static std::vector<Item*> PlacedOn(const ShelfShort* shelf) {
        std::vector<Item*> out;
        for (Item* item : All<Item>())
            if (item->shelf.get() == shelf) out.push_back(item);
        return out;
    }
    // Products for the list operations, placed straight into the rollable list.
    std::vector<Item*> FillList(ShelfShort* shelf, int n) {
        // These items get no link to the shelf and the cursors are left alone, so PlacedOn does
        // not see them and a test that needs a cursor must set it. The returned pointers are plain
        // and must not be used after a frame has destroyed their item.
        std::vector<Item*> out;
        for (int i = 0; i < n; ++i) {
            auto* item = Scene::Create("P" + std::to_string(i))->AddComponent<Item>();
            item->price = 1.0f;
            shelf->discountItem.emplace_back(item);
            out.push_back(item);
        }
        return out;
    }
    static Template Tag() { return Template{"TestPriceTag"}; }
};

float Angle(const glm::quat& a, const glm::quat& b) {
    // The inverse product is the turn that leads from a to b, so equal orientations give 0
    // degrees. This avoids comparing Euler angles, where one orientation can be written in several
    // ways.
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

// Depth runs along x, height along y and width along z: 0.4 x 2 = 0.8, 0.04 x 3 = 0.12 and 1.2 x
// 0.5 = 0.6.
TEST_F(ShelfShortTest, MeasuresItsBoxTimesItsScale) {
    ShelfShort* shelf = MakeShelf({0, 0, 0}, {0.4f, 0.04f, 1.2f}, {2, 3, 0.5f});
    EXPECT_FLOAT_EQ(shelf->GetWidth(), 0.6f);
    EXPECT_FLOAT_EQ(shelf->GetDepth(), 0.8f);
    EXPECT_FLOAT_EQ(shelf->GetHeight(), 0.12f);
    // The value before the first roll, which counts as a roll in the negative direction.
    EXPECT_EQ(shelf->lastDirection, -1);
}

TEST_F(ShelfShortTest, AShelfWithoutABoxIsLoggedAndMeasuresNothing) {
    GameObject* go = Scene::Create("Plank");
    auto* shelf = go->AddComponent<ShelfShort>();
    // The box is looked for as soon as the component is added, so the message is there before
    // anything is measured.
    EXPECT_TRUE(Debug::Contains("ShelfShort Plank has no box collider"));
    EXPECT_EQ(shelf->GetWidth(), 0.0f);
}

// Three rows over a width of 1.2 are 0.4 apart: the high end is at 2 + 0.6, so the centres lie at
// 2.4, 2.0 and 1.6. Two lines over a depth of 0.4 give x 1.1 and 0.9. Products stand on the top
// face at 0.5 + 0.02, and a tag hangs 0.04 in front of the low-x edge, at 1 - 0.2 - 0.04 = 0.76,
// and 0.06 lower.
TEST_F(ShelfShortTest, GridPlacesRowsFromTheHighZEndWithFreeSlotsAtTheLowEnd) {
    struct Case {
        const char* name;
        // With the pivot on the back edge the box centre lies half a depth further along x, and
        // the pivot height is already the surface. In the third case x is 1 + 0.1 + 0.2 = 1.3 and
        // y is 0.5 + 0.05 = 0.55.
        bool centralPivot;
        // Free slots take part in the division but stay empty. With 2 rows and 2 free slots, 1.2 /
        // 4 = 0.3, so the rows stand at 2.45 and 2.15 and the low-z half is bare.
        int freeSpace, rows, lines;
        // The scale changes the size of the cells, while the tag keeps its 0.04 gap. A depth of
        // 0.4 x 2 = 0.8 puts the tag at 1 - 0.4 - 0.04 = 0.56. The offset moves products and tags
        // together.
        glm::vec3 scale, offset;
        std::vector<glm::vec3> products, tags;
    };
    // Shelf at (1, 0.5, 2), box 0.4 deep (x), 0.04 high (y), 1.2 wide (z).
    const Case cases[] = {
        {"3x2 central",
         true,
         0,
         3,
         2,
         glm::vec3(1),
         glm::vec3(0),
         {{1.1f, 0.52f, 2.4f},
          {0.9f, 0.52f, 2.4f},
          {1.1f, 0.52f, 2.0f},
          {0.9f, 0.52f, 2.0f},
          {1.1f, 0.52f, 1.6f},
          {0.9f, 0.52f, 1.6f}},
         {{0.76f, 0.46f, 2.4f}, {0.76f, 0.46f, 2.0f}, {0.76f, 0.46f, 1.6f}}},
        {"2 free slots",
         true,
         2,
         2,
         1,
         glm::vec3(1),
         glm::vec3(0),
         {{1.0f, 0.52f, 2.45f}, {1.0f, 0.52f, 2.15f}},
         {{0.76f, 0.46f, 2.45f}, {0.76f, 0.46f, 2.15f}}},
        {"back-edge pivot, offset",
         false,
         0,
         1,
         1,
         glm::vec3(1),
         glm::vec3(0.1f, 0.05f, -0.2f),
         {{1.3f, 0.55f, 1.8f}},
         {{1.06f, 0.49f, 1.8f}}},
        {"scaled shelf",
         true,
         0,
         2,
         1,
         glm::vec3(2, 1, 0.5f),
         glm::vec3(0),
         {{1.0f, 0.52f, 2.15f}, {1.0f, 0.52f, 1.85f}},
         {{0.56f, 0.46f, 2.15f}, {0.56f, 0.46f, 1.85f}}},
    };
    for (const Case& c : cases) {
        // Tags and items are gathered from the whole scene, so those of the previous case have to
        // be cleared away first.
        ResetScene();
        Item* milk = MakeProduct("Milk", 2.0f);
        ShelfShort* shelf = MakeShelf({1, 0.5f, 2}, {0.4f, 0.04f, 1.2f}, c.scale);
        shelf->isCentralPivot = c.centralPivot;
        shelf->baseFreeSpace = c.freeSpace;
        shelf->offsetPosition = c.offset;
        shelf->FillShelf(Tag(), 1.0f, milk, c.rows, c.lines);

        const std::vector<Item*> placed = PlacedOn(shelf);
        ASSERT_EQ(placed.size(), c.products.size()) << c.name;
        for (size_t k = 0; k < placed.size(); ++k) {
            ExpectNear(placed[k]->transform().position(), c.products[k],
                       std::string(c.name) + " product " + std::to_string(k));
            // Grid products face 180 degrees and their tags 90. The products of a line are turned
            // differently, to 90, as the line test below expects.
            EXPECT_NEAR(Angle(placed[k]->transform().rotation(), Transform::EulerToQuat({0, 180, 0})), 0.0f,
                        0.01f);
        }
        const std::vector<PriceTag*> tags = All<PriceTag>();
        ASSERT_EQ(tags.size(), c.tags.size()) << c.name;
        for (size_t k = 0; k < tags.size(); ++k) {
            ExpectNear(tags[k]->transform().position(), c.tags[k],
                       std::string(c.name) + " tag " + std::to_string(k));
            EXPECT_NEAR(Angle(tags[k]->transform().rotation(), Transform::EulerToQuat({0, 90, 0})), 0.0f,
                        0.01f);
        }
    }
}

// The shelf price is list price x multiplier x discount, for example 1.50 x 2 x 0.75 = 2.25. Only
// a discount factor below 1 puts products on the rollable list, even if the multiplier leaves them
// dearer than the list price. A price of zero is printed as a word.
TEST_F(ShelfShortTest, GridPricesWithTheMultiplierAndListsOnlyDiscountedProducts) {
    struct Case {
        float multiply, listPrice, discont;
        float shelfPrice;
        const char* tagText;
        bool discounted;
    };
    const Case cases[] = {
        {1.0f, 2.4f, 1.0f, 2.4f, "2.40$", false},  {1.0f, 2.4f, 0.75f, 1.8f, "1.80$", true},
        {2.0f, 1.5f, 0.75f, 2.25f, "2.25$", true}, {3.0f, 0.5f, 1.0f, 1.5f, "1.50$", false},
        {1.0f, 0.0f, 0.75f, 0.0f, "Free!", true},
    };
    for (const Case& c : cases) {
        ResetScene();
        GamePlay::priceMultiply = c.multiply;
        Item* product = MakeProduct("Juice", c.listPrice);
        ShelfShort* shelf = MakeShelf({0, 1, 0});
        shelf->FillShelf(Tag(), c.discont, product, 2, 2);

        const std::vector<Item*> placed = PlacedOn(shelf);
        ASSERT_EQ(placed.size(), 4u);
        for (Item* item : placed) {
            EXPECT_NEAR(item->price, c.shelfPrice, 1e-5f) << c.listPrice << " x " << c.discont;
            EXPECT_EQ(item->isOnDiscount, c.discounted);
        }
        // Two rows by two lines make 4 products, and the list holds either all of them or none, as
        // the factor belongs to the shelf as a whole.
        EXPECT_EQ(shelf->discountItem.size(), c.discounted ? 4u : 0u);
        // The catalogue product serves several shelves. If the factor were written back to it,
        // each further shelf would discount an already reduced price.
        EXPECT_FLOAT_EQ(product->price, c.listPrice) << "the template keeps its list price";
        for (PriceTag* tag : All<PriceTag>()) {
            EXPECT_EQ(tag->priceMesh->label, c.tagText);
            EXPECT_EQ(tag->priceMesh->material().GetColor("_BaseColor") == tag->discountColor, c.discounted);
        }
    }
}

TEST_F(ShelfShortTest, GridWithoutRowsOrProductPlacesNothing) {
    Item* milk = MakeProduct("Milk", 1.0f);
    ShelfShort* shelf = MakeShelf({0, 0, 0});
    // Counts of zero and below are accepted without a product, a tag or an error. A null product
    // is treated differently: it places nothing too, but leaves a message.
    shelf->FillShelf(Tag(), 0.75f, milk, 0, 2);
    shelf->FillShelf(Tag(), 0.75f, milk, -1, 2);
    EXPECT_TRUE(All<Item>().empty());
    EXPECT_TRUE(All<PriceTag>().empty());
    shelf->FillShelf(Tag(), 0.75f, nullptr, 2, 2);
    EXPECT_TRUE(Debug::Contains("ShelfShort Shelf was given no product to place"));
    EXPECT_TRUE(All<Item>().empty());
}

TEST_F(ShelfShortTest, GridWithAMissingTagTemplateStillPlacesTheProducts) {
    Item* milk = MakeProduct("Milk", 1.0f);
    ShelfShort* shelf = MakeShelf({0, 0, 0});
    // Tags are an extra: the failed template is logged and the 2 x 1 products are placed as usual.
    shelf->FillShelf(Template{"TestNoSuchTag"}, 1.0f, milk, 2, 1);
    EXPECT_EQ(PlacedOn(shelf).size(), 2u);
    EXPECT_TRUE(All<PriceTag>().empty());
    EXPECT_TRUE(Debug::Contains("Template 'TestNoSuchTag' does not exist"));
}

TEST_F(ShelfShortTest, AProductThatIsALiveObjectIsWarnedAbout) {
    // An object made directly in the scene is active, so using it as a pattern would leave the
    // original standing in the store beside its copies. The shelf warns but does not refuse.
    auto* live = Scene::Create("Live")->AddComponent<Item>();
    MakeShelf({0, 0, 0})->FillShelf(Tag(), 1.0f, live, 1, 1);
    EXPECT_TRUE(Debug::Contains("Product Live is a live object; keep the catalogue inactive"));
    // The history keeps the first warning, so it must be emptied before the inactive product can
    // be shown to cause none.
    Debug::ClearHistory();
    MakeShelf({0, 0, 0})->FillShelf(Tag(), 1.0f, MakeProduct("Milk", 1.0f), 1, 1);
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(ShelfShortTest, LinePlacesProductsOneBehindTheOtherAndSetsTheCursors) {
    const std::vector<Ref<Item>> line{MakeProduct("A", 1.0f), MakeProduct("B", 2.0f), MakeProduct("C", 3.0f),
                                      MakeProduct("D", 4.0f)};
    ShelfShort* shelf = MakeShelf({0, 1, 5}, {0.4f, 0.04f, 1.4f});
    // The last argument says whether the prices in the line differ. With false there is one price
    // for the line, so each slot gets a tag showing it.
    shelf->FillShelfArray(Tag(), 1.0f, line, false);

    EXPECT_EQ(shelf->rowCount, 4);
    EXPECT_EQ(shelf->lineCount, 1);
    // Both cursors begin at the last index, 4 - 1 = 3, the product nearest the low-z end and the
    // next to be rolled away.
    EXPECT_EQ(shelf->moveItemID, 3);
    EXPECT_EQ(shelf->activeItemID, 3);
    EXPECT_FLOAT_EQ(shelf->GetItemDeltaX(), 0.2f); // 1.4 over 4 products and 3 free slots
    ASSERT_EQ(shelf->discountItem.size(), 4u);
    // The slots are 0.2 wide and the high end is at 5 + 0.7, so the first centre is 5.6 and each
    // product stands 0.2 lower. The three free slots are left at the low end.
    const float z[] = {5.6f, 5.4f, 5.2f, 5.0f};
    for (size_t k = 0; k < 4; ++k) {
        Item* item = shelf->discountItem[k].get();
        EXPECT_EQ(item->itemName, line[k]->itemName) << "placement order";
        ExpectNear(item->transform().position(), {0, 1.02f, z[k]}, "product " + std::to_string(k));
        EXPECT_NEAR(Angle(item->transform().rotation(), Transform::EulerToQuat({0, 90, 0})), 0.0f, 0.01f);
        EXPECT_TRUE(item->isOnDiscount) << "every product of a line is rollable";
        EXPECT_EQ(item->shelf.get(), shelf);
        EXPECT_FLOAT_EQ(item->price, line[k]->price);
    }
    // One tag per slot, each with the first product's price.
    const std::vector<PriceTag*> tags = All<PriceTag>();
    ASSERT_EQ(tags.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        ExpectNear(tags[k]->transform().position(), {-0.24f, 0.96f, z[k]}, "tag " + std::to_string(k));
        EXPECT_EQ(tags[k]->priceMesh->label, "1.00$");
    }
    // The point lies one slot beyond the last product, at 5.0 - 0.2 = 4.8, on the front edge of
    // the shelf and at the height of the tags.
    ExpectNear(shelf->GetShowPoint(), {-0.2f, 0.96f, 4.8f}, "show point below the tags");
}

TEST_F(ShelfShortTest, LineOfDifferentPricesHasNoTagsAndAShowPointAtShelfHeight) {
    const std::vector<Ref<Item>> line{MakeProduct("A", 1.0f), MakeProduct("B", 2.0f)};
    ShelfShort* shelf = MakeShelf({0, 1, 5}, {0.4f, 0.04f, 1.4f});
    shelf->FillShelfArray(Tag(), 1.0f, line, true);
    EXPECT_TRUE(All<PriceTag>().empty());
    // Two products and 3 free slots share the width, so a slot is 0.28. The last product stands
    // 3.5 slots above the low end, at 5.28, and the show point one slot further on, at 5.0. With
    // no tags to clear, it stays at the height of the shelf surface.
    const float c = 1.4f / 5.0f;
    ExpectNear(shelf->GetShowPoint(), {-0.2f, 1.02f, 5.0f - 0.7f + c * 3.5f - c}, "show point");
}

TEST_F(ShelfShortTest, EmptyLineLeavesTheCursorsBeforeTheFirstProduct) {
    ShelfShort* shelf = MakeShelf({0, 1, 5}, {0.4f, 0.04f, 1.4f});
    shelf->FillShelfArray(Tag(), 0.75f, {}, true);
    // The cursors are the length of the line minus one, so an empty line gives -1. Code that uses
    // them as an index has to check for that first.
    EXPECT_EQ(shelf->moveItemID, -1);
    EXPECT_EQ(shelf->activeItemID, -1);
    EXPECT_TRUE(shelf->discountItem.empty());
    // Only the 3 free slots divide the width. With no last product to start from, the show point
    // is taken one slot past the low end of the shelf.
    const float c = 1.4f / 3.0f;
    EXPECT_FLOAT_EQ(shelf->GetItemDeltaX(), c);
    ExpectNear(shelf->GetShowPoint(), {-0.2f, 1.02f, 5.0f - 0.7f - c}, "show point of an empty line");
}

TEST_F(ShelfShortTest, LineSkipsMissingProductsWithALogLine) {
    // The gap is in the middle so that the skip shows in the numbering: C moves up to index 1 and
    // the cursor is 1, counting products placed and not entries given.
    const std::vector<Ref<Item>> line{MakeProduct("A", 1.0f), Ref<Item>(), MakeProduct("C", 3.0f)};
    ShelfShort* shelf = MakeShelf({0, 1, 5});
    shelf->FillShelfArray(Tag(), 1.0f, line, true);
    EXPECT_TRUE(Debug::Contains("ShelfShort Shelf skips a missing product of its line"));
    EXPECT_EQ(shelf->discountItem.size(), 2u);
    EXPECT_EQ(shelf->activeItemID, 1);
}

TEST_F(ShelfShortTest, FullPriceLineUsesTheMultiplierAndDrawsNothing) {
    GamePlay::priceMultiply = 2.0f;
    const std::vector<Ref<Item>> line{MakeProduct("A", 1.25f), MakeProduct("B", 0.5f)};
    ShelfShort* shelf = MakeShelf({0, 1, 5});
    Random::InitState(77);
    shelf->FillShelfArray(Tag(), 1.0f, line, true);
    // If the fill had used the generator, the next number would differ from the first number after
    // the same seed. The store shares one generator, so an extra draw here would change whatever
    // is drawn later.
    const int next = Random::Range(0, 1000000);
    Random::InitState(77);
    EXPECT_EQ(next, Random::Range(0, 1000000)) << "a full-price line must not use the generator";
    EXPECT_FLOAT_EQ(shelf->discountItem[0]->price, 2.5f);
    EXPECT_FLOAT_EQ(shelf->discountItem[1]->price, 1.0f);
}

TEST_F(ShelfShortTest, DiscountLineDrawsEachFactorUntilAFullPriceDraw) {
    // The draw order is part of the behaviour (the store reseeds the one
    // generator), so the expected factors replay it: e in 15..20, then f in
    // 0..99; free when f <= 10, else e × 0.05; nothing drawn after 1.00.
    GamePlay::priceMultiply = 2.0f;
    std::vector<Ref<Item>> line;
    for (int k = 0; k < 6; ++k)
        line.emplace_back(MakeProduct("P" + std::to_string(k), 1.0f + k));
    bool sawFree = false, sawEarlyFullPrice = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random::InitState(seed);
        std::vector<float> expected;
        float factor = 0.75f;
        for (int k = 0; k < 6; ++k) {
            // The shelf's 0.75 only opens the drawing and is never used as a price factor, since
            // even the first product draws its own. A free product has factor 0, which is below 1,
            // so drawing goes on after it and stops only at 1.00.
            if (factor < 1.0f) {
                // The upper bound is exclusive, so e runs from 15 to 20 and the factors from 0.75
                // to 1.00. Both numbers are drawn each time, even when f makes the product free
                // and e goes unused.
                const int e = Random::Range(15, 21);
                const int f = Random::Range(0, 100);
                factor = f <= 10 ? 0.0f : e * 0.05f;
            }
            expected.push_back(factor);
            sawFree |= factor == 0.0f;
            // A full price on the last product proves nothing about what follows, so only the
            // first five positions count.
            sawEarlyFullPrice |= factor >= 1.0f && k < 5;
        }
        ShelfShort* shelf = MakeShelf({0, 1, 5});
        // The replay above has used up the sequence, so the generator is set back right before the
        // shelf makes the same draws.
        Random::InitState(seed);
        shelf->FillShelfArray(Tag(), 0.75f, line, true);
        ASSERT_EQ(shelf->discountItem.size(), 6u);
        bool fullSeen = false;
        for (int k = 0; k < 6; ++k) {
            const float price = shelf->discountItem[k]->price;
            EXPECT_NEAR(price, expected[k] * (1.0f + k) * 2.0f, 1e-4f) << "seed " << seed << " product " << k;
            // Checked before the flag is updated, so it applies to the products after the first
            // full-price one and not to that product itself.
            if (fullSeen) {
                EXPECT_NEAR(price, (1.0f + k) * 2.0f, 1e-4f) << "after 1.00 the line keeps full price";
            }
            fullSeen |= expected[k] >= 1.0f;
        }
    }
    // These guard the test itself: unless the 60 seeds reach a free product and an early full
    // price, both rules would pass without having been tried.
    EXPECT_TRUE(sawFree);
    EXPECT_TRUE(sawEarlyFullPrice);
}

TEST_F(ShelfShortTest, DiscountLineOfTheSamePriceKeepsTheShelfFactorAndColoursItsTags) {
    const std::vector<Ref<Item>> line{MakeProduct("A", 2.0f), MakeProduct("B", 2.0f)};
    ShelfShort* shelf = MakeShelf({0, 1, 5});
    // With one price for the line no factors are drawn: 2.00 x 0.75 = 1.50 for both. Drawn prices
    // could differ, and the shared tag text would then be wrong for some of them.
    shelf->FillShelfArray(Tag(), 0.75f, line, false);
    for (const Ref<Item>& item : shelf->discountItem)
        EXPECT_FLOAT_EQ(item->price, 1.5f);
    for (PriceTag* tag : All<PriceTag>()) {
        EXPECT_EQ(tag->priceMesh->label, "1.50$");
        EXPECT_EQ(tag->priceMesh->material().GetColor("_BaseColor"), tag->discountColor);
    }
}

// The search keeps the best price so far, starts it at a million and replaces it only with a
// strictly lower one. The earlier of two equal products therefore wins, and one at exactly a
// million is never chosen. Eggs are passed over even though they are the cheapest, at 0.
TEST_F(ShelfShortTest, CheapestAvailableDiscountedProduct) {
    struct Product {
        float price;
        bool egg = false, inCart = false, touched = false;
    };
    struct Case {
        const char* name;
        std::vector<Product> list;
        int expected; // index, or -1 for none
    };
    const Case cases[] = {
        {"cheapest, earlier on a tie", {{2.0f}, {1.0f}, {1.0f}}, 1},
        {"eggs never count", {{0.0f, true}, {1.5f}}, 1},
        {"taken or carted ones are gone", {{0.5f, false, true}, {0.7f, false, false, true}, {0.9f}}, 2},
        {"all taken", {{0.5f, false, true}, {0.7f, false, false, true}, {0.0f, true}}, -1},
        {"empty", {}, -1},
        {"a price must beat a million", {{1000000.0f}}, -1},
    };
    for (const Case& c : cases) {
        // A new shelf is enough to separate the cases, because the search reads the shelf's own
        // list and not the scene.
        ShelfShort* shelf = MakeShelf({0, 0, 0});
        std::vector<Item*> items = FillList(shelf, static_cast<int>(c.list.size()));
        for (size_t k = 0; k < items.size(); ++k) {
            items[k]->price = c.list[k].price;
            items[k]->isEasterEgg = c.list[k].egg;
            items[k]->inCart = c.list[k].inCart;
            items[k]->isTouched = c.list[k].touched;
        }
        EXPECT_EQ(shelf->GetDiscontItem(), c.expected < 0 ? nullptr : items[c.expected]) << c.name;
    }
}

// Products 1, 3 and 4 go, so each cursor moves back by three: 4 to 1 and 3 to 0. A drop counts
// even when it lies behind the cursor, as product 4 does for activeItemID.
TEST_F(ShelfShortTest, DroppingCartedProductsPullsBothCursorsBackForEach) {
    ShelfShort* shelf = MakeShelf({0, 0, 0});
    std::vector<Item*> items = FillList(shelf, 5);
    shelf->moveItemID = 4;
    shelf->activeItemID = 3;
    items[1]->inCart = true;
    items[3]->inCart = true;
    Scene::Destroy(&items[4]->gameObject()); // a found egg leaves the scene
    // The destroyed product becomes an empty reference only after a frame. The clean-up has to
    // treat such an entry like a carted one, or later steps would reach a product that is gone.
    Runtime::Get().Frame(0.0f);
    shelf->ClearInCartItem();
    ASSERT_EQ(shelf->discountItem.size(), 2u);
    EXPECT_EQ(shelf->discountItem[0].get(), items[0]);
    EXPECT_EQ(shelf->discountItem[1].get(), items[2]);
    EXPECT_EQ(shelf->moveItemID, 1);
    EXPECT_EQ(shelf->activeItemID, 0);
}

TEST_F(ShelfShortTest, DestroyItemRemovesOnlyAListedProductOutsideTheCart) {
    ShelfShort* shelf = MakeShelf({0, 0, 0});
    std::vector<Item*> items = FillList(shelf, 3);
    // A Ref notices when its object is destroyed, which a plain pointer cannot, so this one is
    // kept to test for it after the frame.
    Ref<Item> stolen(items[1]);
    items[2]->inCart = true;
    auto* stranger = Scene::Create("Stranger")->AddComponent<Item>();

    // A carted product belongs to the cart now, so the shelf must neither destroy it nor drop it
    // from the list. The stranger must survive too, as the last line confirms.
    shelf->DestroyItem(items[2]); // in the cart: stays
    shelf->DestroyItem(stranger); // not on this shelf: nothing
    shelf->DestroyItem(nullptr);
    EXPECT_EQ(shelf->discountItem.size(), 3u);
    shelf->DestroyItem(items[1]);
    ASSERT_EQ(shelf->discountItem.size(), 2u);
    EXPECT_EQ(shelf->discountItem[1].get(), items[2]);
    Runtime::Get().Frame(0.0f);
    EXPECT_FALSE(stolen);
    EXPECT_TRUE(Ref<Item>(stranger));
}

// The result is the sign of the active index minus the target's: active 2 and target 0 give 1,
// active 0 and target 2 give -1. A product not on the shelf counts as index -1, so it gives 1 from
// active 1, and 0 when the cursor is at -1 as well.
TEST_F(ShelfShortTest, DirectionToRollTowardsAProduct) {
    struct Case {
        int size, active, target; // target −1: a product not on the shelf
        int expected;
    };
    const Case cases[] = {
        {1, 0, 0, 0},  {0, -1, -1, 0}, {3, 2, 2, 0},  {3, 2, 0, 1},
        {3, 0, 2, -1}, {3, -1, -1, 0}, {3, 1, -1, 1}, {3, -1, 0, -1},
    };
    for (const Case& c : cases) {
        ShelfShort* shelf = MakeShelf({0, 0, 0});
        std::vector<Item*> items = FillList(shelf, c.size);
        auto* stranger = Scene::Create("Stranger")->AddComponent<Item>();
        shelf->activeItemID = c.active;
        const Item* target = c.target < 0 ? stranger : items[c.target];
        EXPECT_EQ(shelf->GetNeedDirectionToRoll(target), c.expected)
            << "size " << c.size << " active " << c.active << " target " << c.target;
    }
}

TEST_F(ShelfShortTest, RollsGoThroughTheSceneRollerOnly) {
    ShelfShort* shelf = MakeShelf({0, 0, 0});
    std::vector<Item*> items = FillList(shelf, 3);
    // Sets the cursors as a filled line of three would have them, since FillList does not touch
    // them.
    shelf->activeItemID = shelf->moveItemID = 2;
    items[0]->inCart = true;

    // Without a roller nothing happens, not even the clean-up of the cart's products.
    shelf->StartItemRoll(true);
    EXPECT_FALSE(shelf->StartItemRollIfNeed(items[1]));
    EXPECT_EQ(shelf->discountItem.size(), 3u);

    GamePlay::itemRoller = Scene::Create("Roller")->AddComponent<ItemRoller>();
    // The carted product 0 leaves first, which pulls the cursors from 2 to 1, and the roll then
    // moves the active one to 0. In the other order the roll could bring forward a product that is
    // already in the cart.
    shelf->StartItemRoll(true);
    EXPECT_EQ(shelf->discountItem.size(), 2u) << "carted products leave the line before a roll";
    EXPECT_EQ(shelf->activeItemID, 0) << "the roll brought the next product to the front";
    EXPECT_FALSE(shelf->StartItemRollIfNeed(items[1])) << "already in front";
    // The remaining line is product 1 at index 0 and product 2 at index 1, so the second is not in
    // front and a roll begins.
    EXPECT_TRUE(shelf->StartItemRollIfNeed(items[2]));
    items[1]->inCart = true;
    // The clean-up runs before the decision: dropping product 1 leaves a single product, so the
    // call returns false but the list has still shrunk to 1.
    EXPECT_FALSE(shelf->StartItemRollIfNeed(items[2])) << "a line of one product never rolls";
    EXPECT_EQ(shelf->discountItem.size(), 1u);
}

} // namespace
} // namespace aisle::test
