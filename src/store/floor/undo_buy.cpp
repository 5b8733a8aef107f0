#include "store/floor/undo_buy.h"

#include "core/core_hooks.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "platform/input.h"
#include "store/floor/item.h"
#include "store/floor/item_vault.h"
#include "store/floor/return_popup.h"
#include "store/floor/shopping_list_hooks.h"
#include "ui/bridge/master_control.h"

namespace aisle {

void UndoBuy::SetLastBuyItem(Item& m_item) {
    HideUndo();
    lastItem = &m_item;
    lastParent = m_item.transform().parent();
    lastPosition = m_item.transform().position();
}

void UndoBuy::HideUndo() {
    if (GamePlay::returnPopup) GamePlay::returnPopup->Hide();
}

void UndoBuy::ShowUndo() {
    // A product booked after the hand-over to the checkout began has nothing
    // left to undo; an offer would be a button that does nothing.
    if (!lastItem) return;
    if (MasterControl::isReturnButtonActive && GamePlay::returnPopup) GamePlay::returnPopup->Reset();
}

void UndoBuy::Execute() {
    Item* item = lastItem.get();
    if (!item) return;
    HideUndo();
    if (GamePlay::itemVault) GamePlay::itemVault->UndoLastBuy(*item, lastPosition);
    if (IsPresent(GamePlay::buyList)) CallHook(ShoppingListHooks::Get().incompleteTask, item);
    lastItem = nullptr;
}

void UndoBuy::Update() {
    if (Input::GetKeyDown(KeyCode::U)) Execute();
}

} // namespace aisle
