/*
 * Makes the shopper's components known to the platform, binds static settings of three classes to
 * names, and fills the hook table through which the store floor reaches the shopping list and the
 * shopper. The hooks capture nothing and look up the current list or player on each call, so they
 * can be installed once, before either exists.
 */
#include "store/shopper/register_types.h"

#include "core/game_play.h"
#include "platform/type_registration.h"
#include "store/floor/shopping_list_hooks.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/chat.h"
#include "store/shopper/discount_coupon.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/level_result.h"
#include "store/shopper/list_item.h"
#include "store/shopper/message.h"
#include "store/shopper/messenger.h"
#include "store/shopper/payout_juice.h"
#include "store/shopper/player.h"
#include "store/shopper/receipt_text.h"
#include "store/shopper/shop_receipt.h"
#include "store/shopper/tablet.h"
#include "store/shopper/tablet_root.h"
#include "store/shopper/text_cloud.h"
#include "store/shopper/tutorial.h"

namespace aisle {

namespace {

// The strings are written apart from the members they bind, so renaming a member leaves its
// outside name unchanged.
void RegisterShopperHolders() {
    // maxPossibleTaskCount is the one the cohort sets.
    RegisterStaticHolder("BuyList", [](StaticHolderFields& f) {
        f.field("maxPossibleTaskCount", &BuyList::maxPossibleTaskCount)
            .field("isAdsOnSecondListPart", &BuyList::isAdsOnSecondListPart);
    });
    RegisterStaticHolder("GuideButton", [](StaticHolderFields& f) {
        f.field("isUse", &GuideButton::isUse)
            .field("isAltView", &GuideButton::isAltView)
            .field("isFree", &GuideButton::isFree);
    });
    // Both multipliers start at 1, which leaves the walking speeds as they are until something
    // sets them.
    RegisterStaticHolder("Player", [](StaticHolderFields& f) {
        f.field("moveSpeedMultiply", &Player::moveSpeedMultiply)
            .field("lineMoveSpeedMultiply", &Player::lineMoveSpeedMultiply);
    });
}

// The floor's racks and cart sit below the list and the shopper and reach
// them through these: the landing of the last product of a finished list
// sends the shopper on to the checkout.
void InstallShoppingListHooks() {
    // A reference, not a copy: the assignments below must land in the shared table that the floor
    // reads.
    ShoppingListHooks& hooks = ShoppingListHooks::Get();
    // The list hooks dereference GamePlay::buyList when called, so a list must be registered by
    // then.
    hooks.addItem = [](const LevelItem& entry) { GamePlay::buyList->AddItem(entry); };
    hooks.completeTask = [](const Item* item) { GamePlay::buyList->CompleteTask(item); };
    hooks.incompleteTask = [](const Item* item) { GamePlay::buyList->IncompleteTask(item); };
    hooks.isAllDone = [] { return GamePlay::buyList->IsAllDone(); };
    // Hands the list's current money to BuyList's own test, so the floor needs no budget rule
    // itself.
    hooks.isOverBudget = [] { return BuyList::IsNegativeMoney(GamePlay::buyList->GetTastMoney()); };
    // SetState ignores a state that is already current, so a second call during the walk to the
    // checkout does not restart it.
    hooks.goToCheckout = [] { GamePlay::player->SetState(WAYSTATE::TOCHECKOUTPOINT); };
}

} // namespace

void RegisterStoreShopperTypes() {
    RegisterType<BuyList>();
    RegisterType<Chat>();
    RegisterType<DiscountCoupon>();
    RegisterType<GuideButton>();
    RegisterType<LevelResult>();
    RegisterType<PayoutJuice>();
    RegisterType<ListItem>();
    RegisterType<Message>();
    RegisterType<Messenger>();
    RegisterType<Player>();
    RegisterType<ReceiptText>();
    RegisterType<ShopReceipt>();
    RegisterType<Tablet>();
    RegisterType<TabletRoot>();
    RegisterType<TextCloud>();
    RegisterType<Tutorial>();

    RegisterShopperHolders();
    InstallShoppingListHooks();
}

} // namespace aisle
