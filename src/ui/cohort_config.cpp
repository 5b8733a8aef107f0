/*
 * Writes a set of static tuning parameters owned by other classes, in two passes: fixed defaults,
 * then the few values a recognised cohort changes. The result depends on the argument alone, not
 * on earlier calls.
 */
#include "ui/cohort_config.h"

#include "map/win_button.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/guide_button.h"
#include "store/shopper/player.h"
#include "ui/bridge/master_control.h"
#include "ui/free_box_counter.h"
#include "ui/shop_real_control.h"
#include "wardrobe/battle_panel.h"

namespace aisle {

void ApplyCohortConfig(const std::optional<std::string>& cohort) {
    // These writes are unconditional, so a later call without a cohort undoes an earlier
    // MaxTask8Ads: the task count returns from 8 to 5 and the ads flag to false.
    FreeBoxCounter::giftLevel = 2;
    Player::moveSpeedMultiply = 1.5f;
    Player::lineMoveSpeedMultiply = 1.25f;
    WinButton::isUse = true;
    GuideButton::isAltView = false;
    GuideButton::isUse = true;
    GuideButton::isFree = true;
    BattlePanel::isUse = true;
    BuyList::maxPossibleTaskCount = 5;
    BuyList::isAdsOnSecondListPart = false;
    ShopRealControl::isFreeFirstSibling = false;

    if (!cohort) return;
    // Compared exactly: a name in other letter cases is just another name.
    if (*cohort == MasterControl::kCohortMaxTask4) {
        BuyList::maxPossibleTaskCount = 4;
    } else if (*cohort == MasterControl::kCohortMaxTask8) {
        BuyList::maxPossibleTaskCount = 8;
    } else if (*cohort == MasterControl::kCohortMaxTask8Ads) {
        // Same count as MaxTask8; only the ads flag tells the two apart.
        BuyList::maxPossibleTaskCount = 8;
        BuyList::isAdsOnSecondListPart = true;
    } else if (*cohort == MasterControl::kCohortFreePackFirst) {
        ShopRealControl::isFreeFirstSibling = true;
    }
}

} // namespace aisle
