/*
 * Points at a product, calls the player's CheckItemTap directly and reads what the tap left
 * behind. A plain take shows in four places: the vault's flight, the undo record, the product's
 * touched mark and the hand's state. Easter eggs take another way, which depends on whether an egg
 * collection is present. Most checks follow the tap at once; only the egg's display and the flight
 * into the cart need steps.
 */
#include "../floor/taking_fixture.h"
#include "core/game.h"
#include "store/floor/stealing_npc.h"
#include "wardrobe/easter_eggs.h"

namespace aisle::test {
namespace {

using ItemTapTest = TakingTest;

// One tap: the product's flags and the tutorial mode before it, and whether it should be taken.
struct TapCase {
    const char* what;
    const char* product;
    bool touched;
    bool inCart;
    bool tutorial;
    bool taken;
};

TEST_F(ItemTapTest, TakesOnlyAFreeProductWithinReach) {
    const TapCase cases[] = {
        {"within 2.5 units", "Near", false, false, false, true},
        {"beyond 2.5 units", "Far", false, false, false, false},
        {"already touched", "Near", true, false, false, false},
        {"already in the cart", "Near", false, true, false, false},
        {"tutorial, not on the list", "Near", false, false, true, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh store, because a take changes the product, the hand and the undo
        // record. The product is looked up only afterwards, as a reference from the previous store
        // would no longer hold.
        TearDown();
        SetUp();
        Item& item = Product(c.product);
        item.isTouched = c.touched;
        item.inCart = c.inCart;
        GamePlay::isTutorial = c.tutorial;
        PointAt(item.transform().position());

        GamePlay::player->CheckItemTap();

        EXPECT_EQ(InVaultFlight(item), c.taken);
        EXPECT_EQ(UndoBuy::lastItem.get() == &item, c.taken);
        // A take sets the mark, and a refused tap leaves it as it was, so the product touched
        // beforehand still reads true.
        EXPECT_EQ(item.isTouched, c.taken || c.touched);
        EXPECT_EQ(TheHand().state == HANDSTATE::TAKE, c.taken);
    }
}

TEST_F(ItemTapTest, TapOnNothingLeavesEverythingAlone) {
    PointAt(glm::vec3(0.0f, 5.0f, 2.0f));
    GamePlay::player->CheckItemTap();
    EXPECT_TRUE(GamePlay::itemVault->catchItem.empty());
    EXPECT_TRUE(TheHand().isDone);
}

// Without an egg collection in the scene the egg is neither touched nor recorded for undo, yet the
// hand still reaches out.
TEST_F(ItemTapTest, EasterEggStaysOutOfTheCartButMovesTheHand) {
    Item& egg = Product("Near");
    egg.isEasterEgg = true;
    PointAt(egg.transform().position());

    GamePlay::player->CheckItemTap();

    EXPECT_FALSE(InVaultFlight(egg));
    EXPECT_FALSE(egg.isTouched);
    EXPECT_EQ(UndoBuy::lastItem.get(), nullptr);
    EXPECT_EQ(TheHand().state, HANDSTATE::TAKE);
}

TEST_F(ItemTapTest, AnEggFoundWithTheEggCollectionIsShownThenGoes) {
    GameObject* message = Scene::Create("FindText");
    message->SetActive(false);
    GameObject* collection = Scene::Create("EasterEggs");
    collection->transform().SetPosition({0.0f, 1.6f, 2.0f}); // 2 units before the camera
    EasterEggs* eggs = collection->AddComponent<EasterEggs>();
    eggs->findText = message;
    // Lets the collection start before the tap looks for it.
    Step();
    Item& egg = Product("Near");
    egg.isEasterEgg = true;
    const glm::vec3 scale = egg.transform().localScale();
    PointAt(egg.transform().position());

    GamePlay::player->CheckItemTap();

    EXPECT_EQ(EasterEggs::unlockedEggs, std::vector<std::string>{"Tea"});
    EXPECT_TRUE(Game::isNeedSave);
    EXPECT_TRUE(egg.isTouched && egg.inCart) << "out of the shopping for good";
    EXPECT_FALSE(InVaultFlight(egg));
    EXPECT_EQ(UndoBuy::lastItem.get(), nullptr);
    EXPECT_TRUE(message->activeSelf());
    // The egg is shown at 0.85 of the collection's distance: 0.85 * 2 = 1.7 units straight ahead
    // of the camera.
    const glm::vec3 shown =
        GamePlay::cam->transform().position() + 0.85f * 2.0f * GamePlay::cam->transform().forward();
    EXPECT_NEAR(glm::distance(egg.transform().position(), shown), 0.0f, 1e-4f);
    EXPECT_NEAR(egg.transform().localScale().x, scale.x * 0.75f, 1e-6f);

    // The Ref reads null once the object is destroyed, which is how the end of the show is seen.
    // The plain reference egg must not be used after that.
    const Ref<GameObject> shownEgg = &egg.gameObject();
    Step(140); // 2.8 s: still spinning
    EXPECT_NE(shownEgg.get(), nullptr);
    // Brings the total to 160 steps, 3.2 s, so the egg has to go between 2.8 s and 3.2 s.
    Step(20);
    EXPECT_EQ(shownEgg.get(), nullptr);
    EXPECT_FALSE(message->activeSelf());
    // The list is static and does not belong to the scene, so it is emptied by hand for the tests
    // that follow.
    EasterEggs::unlockedEggs.clear();
}

TEST_F(ItemTapTest, EveryTakeArmsAThiefThatIsAbout) {
    GamePlay::level = StealingNPC::kFirstLevel; // earlier stores have no thief
    GameObject* thiefObject = Scene::Create("Thief");
    StealingNPC* thief = thiefObject->AddComponent<StealingNPC>();
    GamePlay::stealingNPC = thief;
    thiefObject->SetActive(false);
    PointAt(Product("Near").transform().position());
    GamePlay::player->CheckItemTap();
    EXPECT_FALSE(thief->isCanSteal) << "a thief who is not about is not armed";

    thiefObject->SetActive(true);
    // The first tap marked the product as touched, and a touched product is not taken, so without
    // this the second tap would arm nobody.
    Product("Near").isTouched = false;
    GamePlay::player->CheckItemTap();
    EXPECT_TRUE(thief->isCanSteal);
}

TEST_F(ItemTapTest, TakenProductFliesIntoTheCart) {
    Item& item = Product("Near");
    PointAt(item.transform().position());
    GamePlay::player->CheckItemTap();
    // Stops as soon as the flight ends; 500 steps are 10 s, after which a product still in the air
    // fails the checks below.
    for (int i = 0; i < 500 && InVaultFlight(item); ++i)
        Step();
    EXPECT_TRUE(GamePlay::itemVault->IsItemInCart(item));
    EXPECT_EQ(GamePlay::itemVault->GetItemCount(), 1);
}

} // namespace
} // namespace aisle::test
