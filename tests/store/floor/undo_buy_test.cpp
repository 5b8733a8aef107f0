/*
 * Checks the offer to undo the last product taken, from the moment it is booked until it is used,
 * runs out or is cancelled. Take starts a product's flight to the cart and LandAll completes it;
 * an off-list product opens the popup on the way. The popup's static state decides the terms of
 * the offer, while UndoBuy remembers a single product and its shelf. Clicking the button, or
 * pressing U, puts that product back.
 */
#include "cart_fixture.h"
#include "engine/platform_state.h"
#include "service/offline_service.h"
#include "store/floor/checkout.h"
#include "store/shopper/list_item.h"
#include "store/shopper/player.h"
#include "support/started_service.h"

namespace aisle::test {
namespace {

// The helpers look their objects up on each call and keep no pointers. The popup is read while
// switched off too, so the lookup has to find inactive objects.
class UndoBuyTest : public CartTest {
  protected:
    static GameObject& PopupScreen() { return *Scene::Find("Canvas/Popup"); }
    static ReturnPopup& Popup() { return *GamePlay::returnPopup; }
    static GameObject& VideoIcon() { return *Scene::Find("Canvas/Popup/Video"); }
    static std::string Count() { return Scene::Find("Canvas/Popup/Count")->GetComponent<Text>()->text; }
};

TEST_F(UndoBuyTest, PopupStartsHidden) {
    EXPECT_FALSE(PopupScreen().activeSelf());
}

TEST_F(UndoBuyTest, FreeFirstUndoPutsAnOffListProductBackOnItsShelf) {
    // With only milk on the list, the caviar counts as off-list, which is what triggers the offer.
    List().GenerateListFromArray({Catalog("Milk")});
    Item* caviar = Take("Caviar");
    ASSERT_NE(caviar, nullptr);
    // Position and parent are read before LandAll runs the flight; they are what the undo has to
    // restore.
    const glm::vec3 shelfPos = caviar->transform().position();
    Transform* shelf = caviar->transform().parent();
    ASSERT_TRUE(LandAll());

    ASSERT_NE(List().OtherRow(), nullptr) << "booked on the \"Other\" row";
    EXPECT_EQ(List().GetOtherCount(), 1);
    EXPECT_TRUE(PopupScreen().activeSelf());
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::FIRSTTIME);
    EXPECT_FLOAT_EQ(Popup().delay, 30.0f);
    EXPECT_FALSE(VideoIcon().activeSelf());
    EXPECT_EQ(Count(), "");
    EXPECT_EQ(UndoBuy::lastParent.get(), shelf);

    Step(100); // two seconds: the first offer shows no count
    EXPECT_EQ(Count(), "");
    Popup().ClickUndoButton();
    EXPECT_FALSE(PopupScreen().activeSelf());
    EXPECT_FALSE(Popup().isWork);
    // Using the free offer moves the state on, so the next one asks for a video if one can be
    // shown.
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::REWARDED);
    ExpectNearVec(caviar->transform().position(), shelfPos);
    EXPECT_FALSE(caviar->inCart);
    EXPECT_FALSE(caviar->isTouched);
    EXPECT_EQ(Vault().GetItemCount(), 0);
    EXPECT_EQ(List().GetOtherCount(), 0);
    // Clearing the remembered product is what makes a second undo do nothing.
    EXPECT_FALSE(UndoBuy::lastItem);

    UndoBuy::Execute(); // nothing left to undo
    EXPECT_EQ(Vault().GetItemCount(), 0);
}

TEST_F(UndoBuyTest, HandingTheCartToTheCheckoutEndsTheUndoOffer) {
    List().GenerateListFromArray({Catalog("Milk")});
    Item* caviar = Take("Caviar");
    ASSERT_NE(caviar, nullptr);
    ASSERT_TRUE(LandAll());
    ASSERT_TRUE(PopupScreen().activeSelf());

    Vault().SetItemToCheckout(); // the caviar is the cart's only product
    ASSERT_EQ(GamePlay::checkout->itemCheckout.size(), 1u);
    EXPECT_FALSE(PopupScreen().activeSelf());
    EXPECT_FALSE(UndoBuy::lastItem);
    // The button and the direct call are both tried; with no product remembered, neither may take
    // the caviar off the belt.
    Popup().ClickUndoButton(); // a press that still reached the button
    UndoBuy::Execute();
    EXPECT_TRUE(caviar->inCart) << "a product on the belt stays paid for";
    EXPECT_EQ(List().GetOtherCount(), 1);
    EXPECT_EQ(GamePlay::checkout->itemCheckout.size(), 1u);

    // A product booked after the hand-over began offers no undo either.
    UndoBuy::ShowUndo();
    EXPECT_FALSE(PopupScreen().activeSelf());
}

TEST_F(UndoBuyTest, UndoWhileTheProductStillFliesStopsItsLanding) {
    List().GenerateListFromArray({Catalog("Milk")});
    Item* caviar = Take("Caviar");
    const glm::vec3 shelfPos = caviar->transform().position();
    // Stops at the first frame that shows the popup. LandAll would finish the flight, and there
    // would be no landing left to cancel.
    for (int i = 0; i < 200 && !PopupScreen().activeSelf(); ++i)
        Step();
    ASSERT_EQ(Vault().moveItem.size(), 1u) << "offered as the second leg starts";
    Popup().ClickUndoButton();
    EXPECT_FALSE(InFlight());
    // These 2 s give a flight that was not really cancelled time to land and put the caviar back
    // in the cart.
    Step(100);
    EXPECT_FALSE(caviar->inCart);
    ExpectNearVec(caviar->transform().position(), shelfPos);
    EXPECT_TRUE(caviar->gameObject().GetComponent<BoxCollider>()->enabled());
}

TEST_F(UndoBuyTest, ListedProductOffersNoUndoAndTakingAnotherHidesTheOffer) {
    List().GenerateListFromArray({Catalog("Milk")});
    Item* caviar = Take("Caviar");
    ASSERT_TRUE(LandAll());
    ASSERT_TRUE(PopupScreen().activeSelf());
    Item* milk = Take("Milk");
    EXPECT_FALSE(PopupScreen().activeSelf()) << "a new take hides the offer";
    EXPECT_TRUE(Popup().isWork) << "its countdown runs on unseen";
    // Only one product is remembered, so taking the milk gives up the chance to undo the caviar.
    EXPECT_EQ(UndoBuy::lastItem.get(), milk);
    ASSERT_TRUE(LandAll());
    EXPECT_FALSE(PopupScreen().activeSelf());

    // The U key undoes the last take, here the listed milk.
    InputData().keysDown[static_cast<size_t>(KeyCode::U)] = true;
    // The key press takes effect during a frame, so one has to run before the result is checked.
    Step();
    EXPECT_FALSE(milk->inCart);
    EXPECT_TRUE(caviar->inCart);
    EXPECT_EQ(List().GetTaskList()[0]->GetTakenCount(), 0);
}

TEST_F(UndoBuyTest, UnusedFirstOfferRunsOutAndRepeats) {
    Popup().Reset();
    // 30 s at 0.02 s a step is 1500 steps; the 2 extra absorb the cast's truncation and the
    // rounding in the countdown.
    Step(static_cast<int>(30.0f / Time::fixedDeltaTime) + 2);
    EXPECT_FALSE(PopupScreen().activeSelf());
    EXPECT_FALSE(Popup().isWork);
    // Running out does not use up the first offer; a click does. The next Reset therefore grants
    // 30 s again.
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::FIRSTTIME);
    Popup().Reset();
    EXPECT_FLOAT_EQ(Popup().delay, 30.0f);
}

TEST_F(UndoBuyTest, WithoutAVideoTheLaterOffersAreFreeForSevenSeconds) {
    // Skips the first offer. No service is started here, so Reset finds no video and falls back
    // from REWARDED to FREE.
    ReturnPopup::state = RETURNPOPUPSTATE::REWARDED;
    Popup().Reset();
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::FREE);
    EXPECT_FLOAT_EQ(Popup().delay, 7.0f);
    EXPECT_FALSE(VideoIcon().activeSelf());

    struct Tick {
        int steps;
        std::string count;
    };
    // After 1 step 6.98 s are left; after 300 steps 1.0 s; after 301, 0.98 s.
    const std::vector<Tick> ticks = {{1, "6"}, {299, "1"}, {1, ""}};
    // Steps add up across the rows: 1, then 300, then 301. The count is the time left rounded
    // down, so 6.98 s shows 6, but below one second it is blank instead of 0.
    for (const Tick& t : ticks) {
        Step(t.steps);
        EXPECT_EQ(Count(), t.count);
    }
    // The bar shows the share of the offer still left, here 0.98 of 7 s, or 0.14.
    EXPECT_NEAR(Scene::Find("Canvas/Popup/Fill")->GetComponent<Image>()->fillAmount, 0.98f / 7.0f, 1e-3f);

    // A free click undoes at once and goes back to asking for a video.
    Popup().ClickUndoButton();
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::REWARDED);
}

TEST_F(UndoBuyTest, UnwatchedVideoKeepsTheProductInTheCart) {
    // With the service started a video is available, so the offer stays REWARDED and shows the
    // video icon.
    test::StartedOfflineService service;

    List().GenerateListFromArray({Catalog("Milk")});
    ReturnPopup::state = RETURNPOPUPSTATE::REWARDED;
    Item* caviar = Take("Caviar");
    ASSERT_TRUE(LandAll());
    ASSERT_TRUE(PopupScreen().activeSelf());
    EXPECT_EQ(ReturnPopup::state, RETURNPOPUPSTATE::REWARDED);
    EXPECT_TRUE(VideoIcon().activeSelf());

    // With a video on offer, the click only opens it; whether the product goes back depends on how
    // the video ends.
    Popup().ClickUndoButton();
    EXPECT_EQ(service->overlay(), ServiceOverlay::RewardedVideo);
    service->CloseOverlay();
    Step();
    EXPECT_FALSE(PopupScreen().activeSelf());
    EXPECT_TRUE(caviar->inCart);

    // A watched one undoes.
    Popup().Reset();
    // The caviar is still remembered after the unwatched video, so a fresh offer can undo it
    // without another take.
    Popup().ClickUndoButton();
    service->FinishOverlay();
    Step();
    EXPECT_FALSE(caviar->inCart);
    EXPECT_EQ(List().GetOtherCount(), 0);
}

TEST_F(UndoBuyTest, ShopperHeadsForTheCashBoxWhenTheLastListedProductLands) {
    List().GenerateListFromArray({Catalog("Milk")});
    const int32_t pieces = List().GetTaskList()[0]->GetMaxCount();
    ASSERT_TRUE(GamePlay::player);
    const WAYSTATE before = GamePlay::player->GetState();
    // Had the shopper been heading for the checkout already, the final check would prove nothing.
    ASSERT_NE(before, WAYSTATE::TOCHECKOUTPOINT);
    for (int32_t p = 0; p < pieces; ++p)
        ASSERT_NE(Take("Milk"), nullptr);
    // Booked while flying: the list is done, but only a landing sends the shopper.
    for (int i = 0; i < 200 && !Vault().catchItem.empty(); ++i)
        Step();
    ASSERT_TRUE(List().IsAllDone());
    EXPECT_NE(GamePlay::player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
    ASSERT_TRUE(LandAll());
    EXPECT_EQ(GamePlay::player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
}

TEST_F(UndoBuyTest, LandingWithAnOpenListKeepsTheShopperShopping) {
    // The caviar is listed this time, but the milk stays open, so its landing must not send the
    // shopper to the checkout.
    List().GenerateListFromArray({Catalog("Milk"), Catalog("Caviar")});
    Take("Caviar");
    ASSERT_TRUE(LandAll());
    EXPECT_FALSE(List().IsAllDone());
    EXPECT_NE(GamePlay::player->GetState(), WAYSTATE::TOCHECKOUTPOINT);
}

} // namespace
} // namespace aisle::test
