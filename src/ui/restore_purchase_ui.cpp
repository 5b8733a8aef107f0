/*
 * Pressing the button shows the start message and passes the store a callback, whose answer swaps
 * the message and decides whether the button comes back. FixedUpdate recomputes the button from
 * isInProgress, isRestored and the store's state, then counts the message down. isInProgress and
 * isShowed are kept apart because an answer may arrive after the start message has expired.
 */
#include "ui/restore_purchase_ui.h"

#include "core/game.h"
#include "core/registry.h"
#include "platform/monetisation.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "ui/bridge/master_control.h"
#include "ui/main_ui.h"
#include "ui/master_ui.h"

namespace aisle {

namespace {

void SetVisible(const Ref<GameObject>& object, bool mode) {
    if (GameObject* go = object.get()) go->SetActive(mode);
}

} // namespace

void RestorePurchaseUI::Start() {
    for (const Ref<GameObject>* message : {&startText, &completeText, &failText})
        SetVisible(*message, false);
    if (Button* b = restoreButton.get()) b->interactable = false;
}

void RestorePurchaseUI::RestorePurchases() {
    if (isInProgress || isShowed) return;
    if (Button* b = restoreButton.get()) b->interactable = false;
    ShowInfo(RESTOREIAPINFO::START);
    // Set before the store is asked, as is the start message: an answer given inside the call must
    // find both in place to replace them.
    isInProgress = true;
    if (IsPresent(Game::masterUI)) Game::masterUI->SetOptionsVisible(false);
    if (IsPresent(Game::mainUI)) Game::mainUI->SetOptionsVisible(false);
    Ref<RestorePurchaseUI> self(this);
    MasterControl::RestorePurchases([self](bool result) {
        if (RestorePurchaseUI* ui = self.get()) ui->ResultRestorePurchases(result);
    });
}

void RestorePurchaseUI::ResultRestorePurchases(bool result) {
    if (result) {
        ShowInfo(RESTOREIAPINFO::COMPLETE);
        isRestored = true;
    } else {
        ShowInfo(RESTOREIAPINFO::FAIL);
        if (Button* b = restoreButton.get()) b->interactable = true;
    }
    isInProgress = false;
}

void RestorePurchaseUI::ShowInfo(RESTOREIAPINFO type) {
    timer = kShowSeconds;
    isShowed = true;
    // Hidden before activeText is overwritten, or an answer arriving early would leave the start
    // text on screen too. The timer has restarted, so an answer after 1.5 s shows until 3.5 s.
    SetVisible(activeText, false);
    switch (type) {
    case RESTOREIAPINFO::FAIL:
        activeText = failText;
        break;
    case RESTOREIAPINFO::COMPLETE:
        activeText = completeText;
        break;
    case RESTOREIAPINFO::START:
        activeText = startText;
        break;
    }
    SetVisible(background, true);
    SetVisible(activeText, true);
}

void RestorePurchaseUI::FixedUpdate() {
    // Nothing else would ever make the button pressable: it is offered once
    // the store can purchase, until a restore has run or while one runs.
    if (Button* b = restoreButton.get())
        b->interactable = !isInProgress && !isRestored && Monetisation().IsPurchasingAvailable();
    if (!isShowed) return;
    timer -= Time::fixedDeltaTime;
    if (timer > 0.0f) return;
    SetVisible(background, false);
    SetVisible(activeText, false);
    isShowed = false;
}

} // namespace aisle
