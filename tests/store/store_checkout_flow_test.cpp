// Whole runs of the shipped "Level6" that end at the cash box in other ways
// than the plain win: a product taken right after the list was complete, and
// a cart rung up over the budget (the failure scene). Also the scene's first
// views a player meets: the walk off the start, the line signs, the closing
// rack's price tags, and lists that the shelves can always satisfy.
#include "core/game.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "store/floor/checkout.h"
#include "store/floor/item_vault.h"
#include "store/floor/price_tag.h"
#include "store/floor/shelf_stock.h"
#include "store/floor/undo_buy.h"
#include "store_flow_fixture.h"
#include "ui/master_ui.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <set>

namespace aisle::test {
namespace {

class StoreCheckoutFlowTest : public StoreFlowTest {
  protected:
    PlayMenuEnum Menu() const { return Game::masterUI->GetActiveMenu(); }
    static bool Shown(std::string_view path) {
        const GameObject* go = Scene::Find(path);
        return go && go->activeInHierarchy();
    }
    bool OnBelt(const Item* item) const {
        const Checkout* checkout = GamePlay::checkout.get();
        return checkout && std::any_of(checkout->itemCheckout.begin(), checkout->itemCheckout.end(),
                                       [&](const ItemCheckout& entry) { return entry.item == item; });
    }
    std::set<std::string> WantedNames() const {
        std::set<std::string> names;
        for (const auto& [name, count] : Wanted())
            names.insert(name);
        return names;
    }
};

TEST_F(StoreCheckoutFlowTest, AProductOnTheBeltCanNoLongerBeUndone) {
    StartAndAcceptTheList();
    const std::set<std::string> wanted = WantedNames();
    Item* stray = nullptr;
    ShopTheList([&] {
        // Right after the last listed piece, before the cart sends the shopper on.
        stray = TakeWhere([&](const Item& item) { return !wanted.count(item.itemName); }, 1);
    });
    ASSERT_NE(stray, nullptr) << "no product off the list in view at the last take";
    ASSERT_TRUE(WaitFor([&] { return List().GetOtherCount() == 1; }, 3.0f));
    EXPECT_TRUE(Shown(store_paths::kUndoButton)) << "the stray offers its undo on the walk to the cash box";

    ASSERT_TRUE(
        WaitFor([&] { return GamePlay::checkout && !GamePlay::checkout->itemCheckout.empty(); }, 25.0f));
    EXPECT_FALSE(Shown(store_paths::kUndoButton)) << "the hand-over to the belt ends the offer";
    EXPECT_FALSE(UndoBuy::lastItem);
    driver_->Press(store_paths::kUndoButton); // where the button was: a hidden button does not react
    driver_->Frames(2);
    ASSERT_TRUE(WaitFor([&] { return OnBelt(stray) || !stray->gameObject().activeSelf(); }, 10.0f));
    UndoBuy::Execute(); // the keyboard's U
    EXPECT_EQ(List().GetOtherCount(), 1);
    EXPECT_TRUE(stray->inCart) << "the stray stays paid for, off its shelf";
    EXPECT_TRUE(stray->isTouched);
    const bool over = BuyList::IsNegativeMoney(List().GetTastMoney());
    const PlayMenuEnum end = over ? PlayMenuEnum::FAIL : PlayMenuEnum::DISCOUNT;
    EXPECT_TRUE(WaitFor([&] { return Menu() == end; }, 20.0f));
}

TEST_F(StoreCheckoutFlowTest, ACartOverTheBudgetIsDeclinedAndTheFailureScenePlaysToTheResult) {
    StartAndAcceptTheList();
    const std::set<std::string> wanted = WantedNames();
    const float budget = List().GetStartMoney();
    ASSERT_GT(budget, 0.0f);
    // The drinks line holds the dearest products: off the list, they empty the budget.
    WalkIntoLineOf("Beer Crate");
    for (int take = 0; take < 12 && List().GetTastMoney() >= 0.0f; ++take) {
        ASSERT_NE(TakeWhere([&](const Item& item) { return !wanted.count(item.itemName); }), nullptr);
        driver_->Seconds(1.0f);
    }
    ASSERT_LT(List().GetTastMoney(), 0.0f) << "the strays did not empty the budget";
    LeaveLine();
    ShopTheList([] {});
    if (HasFatalFailure()) return;
    ASSERT_LT(List().GetTastMoney(), 0.0f);

    // Every product is rung up; the card is declined and the terminal turns the view to itself.
    ASSERT_TRUE(WaitFor([&] { return Shown(store_paths::kPayText); }, 40.0f));
    EXPECT_EQ(Menu(), PlayMenuEnum::PLAY) << "no receipt for a declined card";
    EXPECT_TRUE(GamePlay::checkout->itemCheckout.empty());
    EXPECT_EQ(Scene::Find(store_paths::kPayTerminal)->GetComponent<Animator>()->currentStateName(),
              "ToPlayer");
    driver_->Seconds(0.5f);
    const Camera* camera = Camera::main();
    const glm::vec3 toTerminal =
        Scene::Find(store_paths::kPayTerminal)->transform().position() - camera->transform().position();
    const float before = glm::dot(glm::normalize(toTerminal), camera->transform().forward());

    // The terminal's animation ends by opening the fail menu: the cashier slaps, the policeman steps in.
    ASSERT_TRUE(WaitFor([&] { return Menu() == PlayMenuEnum::FAIL; }, 3.0f));
    EXPECT_GT(glm::dot(glm::normalize(toTerminal), camera->transform().forward()), before)
        << "the view kept turning toward the terminal";
    driver_->Frames(2);
    EXPECT_TRUE(Shown(store_paths::kPoliceman));
    EXPECT_EQ(Scene::Find(store_paths::kCashier)->GetComponent<Animator>()->currentStateName(), "Slap");
    EXPECT_FALSE(Shown(store_paths::kFailImage));
    ASSERT_TRUE(WaitFor([&] { return Shown(store_paths::kFailImage); }, 2.5f));
    EXPECT_EQ(Menu(), PlayMenuEnum::FAIL);
    ASSERT_TRUE(WaitFor([&] { return Menu() == PlayMenuEnum::WIN; }, 2.0f));
    EXPECT_TRUE(Shown(store_paths::kWinMenu));
    EXPECT_EQ(GamePlay::level, 2) << "a declined run books no win";
    for (const std::string& line : Debug::History())
        EXPECT_EQ(line.find("missed"), std::string::npos) << line;
}

TEST_F(StoreCheckoutFlowTest, AcceptingTheListWalksOffTheStartWhileTurningDownTheAisle) {
    LoadAndRaiseTheTablet();
    ASSERT_TRUE(driver_->Press(store_paths::kSendButton));
    const auto yaw = [&] {
        const glm::vec3 f = Shopper().transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    float last = yaw(), largest = 0.0f;
    int frames = 0;
    while (State() != WAYSTATE::CATEGORY && frames < 180) {
        driver_->Frames(1);
        ++frames;
        largest = std::max(largest, std::abs(yaw() - last));
        last = yaw();
    }
    ASSERT_EQ(State(), WAYSTATE::CATEGORY);
    EXPECT_NEAR(last, 90.0f, 0.01f);
    EXPECT_GE(frames, 15) << "the walk to the first waypoint has a length";
    EXPECT_LT(largest, 12.0f) << "the view turned in one jump";
}

TEST_F(StoreCheckoutFlowTest, TheNextLinesSignShowsFromTheAisle) {
    StartAndAcceptTheList();
    const Camera* camera = Camera::main();
    for (const char* sign : {"Sign_Dairy", "Sign_Breakfast"}) {
        const GameObject* go = Scene::Find(sign);
        ASSERT_NE(go, nullptr) << sign;
        const glm::vec3 p = camera->WorldToScreenPoint(go->transform().position());
        EXPECT_GT(p.z, 0.0f) << sign;
        EXPECT_TRUE(p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920) << sign << " at " << p.x << "," << p.y;
        // Face on to the shopper looking down the aisle: a sign shows its face along its forward axis.
        EXPECT_GT(glm::dot(go->transform().forward(), camera->transform().forward()), 0.99f) << sign;
    }
    // Walking on, the line it stands at shows the next line's sign.
    driver_->Swipe(SwipeDirection::Backward);
    ASSERT_TRUE(WaitFor([&] { return State() == WAYSTATE::CATEGORY; }, 4.0f));
    const glm::vec3 p = camera->WorldToScreenPoint(Scene::Find("Sign_Breakfast")->transform().position());
    EXPECT_TRUE(p.z > 0 && p.x > 0 && p.x < 1080 && p.y > 0 && p.y < 1920);
}

TEST_F(StoreCheckoutFlowTest, ClosingRackProductsCarryTheirPriceTag) {
    ASSERT_TRUE(driver_->Load("Level6"));
    driver_->Frames(5);
    int tagged = 0;
    for (const char* name : {"Lemons", "Pears", "Cucumbers"}) {
        for (Item* item : OnShelves(name)) {
            PriceTag* tag = item->gameObject().GetComponentInChildren<PriceTag>(true);
            ASSERT_NE(tag, nullptr) << name;
            EXPECT_EQ(tag->label->label, PriceTag::FormatPrice(item->price)) << name;
            // Its own size, off the shelf's front edge on the walkway's side, below the product.
            EXPECT_NEAR(tag->transform().lossyScale().x, 1.0f, 1e-3f);
            EXPECT_NEAR(tag->transform().lossyScale().y, 1.0f, 1e-3f);
            EXPECT_LT(tag->transform().position().x, item->transform().position().x - 0.2f);
            EXPECT_LT(tag->transform().position().y, item->transform().position().y);
            ++tagged;
        }
    }
    EXPECT_EQ(tagged, 9); // three shelves showing the line of three
    Item& lemon = *OnShelves("Lemons").front();
    lemon.SetPrice(0.0f, 1.0f);
    EXPECT_EQ(lemon.gameObject().GetComponentInChildren<PriceTag>(true)->label->label, "Free!");
}

TEST_F(StoreCheckoutFlowTest, AListNeverAsksForMorePiecesThanTheShelvesHold) {
    int capped = 0;
    for (int load = 0; load < 6; ++load) {
        ASSERT_TRUE(driver_->Load("Level6"));
        driver_->Frames(3);
        Debug::ClearHistory();
        const int stock = ShelfStock("Lemons");
        ASSERT_EQ(stock, 3) << "a closing rack of three shelves";
        Item* lemons = Scene::Find("Catalog/Lemons")->GetComponent<Item>();
        List().GenerateListFromArray({Ref<Item>(lemons)});
        ASSERT_EQ(List().GetTaskList().size(), 1u);
        const int asked = List().GetTaskList().front()->GetMaxCount();
        EXPECT_GE(asked, 1);
        EXPECT_LE(asked, stock);
        capped += Debug::Contains("Only 3 Lemons on the shelves: the list asks for 3");
    }
    EXPECT_GT(capped, 0) << "no draw asked for more than three";
}

} // namespace
} // namespace aisle::test
