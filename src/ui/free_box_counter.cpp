/*
 * Offers a free loot box on the map, either as a first gift or after enough wins.
 * InitFreeBoxScreen chooses between the gift screen and the counter screen, whose fill FixedUpdate
 * animates; CloseFreeBoxScreen leads from a full counter to the gift. There ShowRewardVideo
 * listens for the outcome on the shared reward event, and a watched video adds the box and opens
 * the loot room. The win and gift counts live in the save data, while the flags belong to this
 * component.
 */
#include "ui/free_box_counter.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/main_menu_enum.h"
#include "core/registry.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/bridge/master_control.h"
#include "ui/main_ui.h"
#include "wardrobe/loot_vault.h"

#include <algorithm>
#include <string>

namespace aisle {

namespace {

// The gift is one box of the second rarity, not bought in the shop.
constexpr int32_t kGiftRarityID = 1;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

MainUI* Menu() {
    return IsPresent(Game::mainUI) ? Game::mainUI.get() : nullptr;
}

} // namespace

void FreeBoxCounter::Awake() {
    GamePlay::freeBoxCounter = this;
    HideScreens();
    if (Image* image = fillBoxImage.get()) imageAnimator = image->gameObject().GetComponent<Animator>();
}

// Capped at needLevels, so further wins while a gift is due add nothing.
void FreeBoxCounter::OnWinLevel() {
    winLevelCount = std::min(winLevelCount + 1, needLevels);
    isNeedShow = true;
}

bool FreeBoxCounter::InitFreeBoxScreen() {
    // The one answer is used up even when it is false.
    if (isInit) return false;
    isInit = true;
    // With giftLevel 3 and no gift shown yet, level 3 opens the gift. Once one has been shown,
    // level 3 opens nothing, and level 4 opens the counter if a win was credited.
    if (GamePlay::level >= giftLevel && showGifts == 0) {
        OpenGiftScreen();
        return true;
    }
    if (GamePlay::level > giftLevel && isNeedShow) {
        OpenCounterScreen();
        return true;
    }
    return false;
}

void FreeBoxCounter::OpenGiftScreen() {
    if (MainUI* menu = Menu()) menu->ActiveUI(MainMenuEnum::FREEBOX);
    ++showGifts;
    // The wins are spent when the gift is offered, whether or not the video is watched.
    winLevelCount = 0;
    SetShown(boxCounterUI, false);
    SetShown(freeboxUI, true);
    SetShown(rewardButton, true);
}

void FreeBoxCounter::OpenCounterScreen() {
    isDone = false;
    fillTimer = 0.0f;
    if (MainUI* menu = Menu()) menu->ActiveUI(MainMenuEnum::FREEBOX);
    SetShown(boxCounterUI, true);
    SetShown(freeboxUI, false);

    const float need = static_cast<float>(needLevels);
    // The fill starts from the state before the latest win: 2 wins of 3 run from 1/3 to 2/3.
    startFillAmount = std::clamp(static_cast<float>(winLevelCount - 1) / need, 0.0f, 1.0f);
    endFillAmount = std::clamp(static_cast<float>(winLevelCount) / need, 0.0f, 1.0f);
    SetFill(startFillAmount);

    const int32_t left = needLevels - winLevelCount;
    isGift = left <= 0;
    if (isGift) {
        if (Text* label = leftLevelsText.get()) label->text = "You get a gift!";
        if (Text* label = buttonText.get()) label->text = "Get!";
    } else if (Text* label = leftLevelsText.get()) {
        label->text = "Levels left before the gift: " + std::to_string(left);
    }
}

void FreeBoxCounter::FixedUpdate() {
    if (isDone) return;
    if (fillTimer < 1.0f) {
        // At fillSpeed 0.4 the timer reaches 1 in 2.5 seconds, however far the fill itself has to
        // go.
        fillTimer += Time::fixedDeltaTime * fillSpeed;
        SetFill(startFillAmount + std::clamp(fillTimer, 0.0f, 1.0f) * (endFillAmount - startFillAmount));
        return;
    }
    SetFill(endFillAmount);
    isDone = true;
    if (isGift)
        if (Animator* animator = imageAnimator.get()) animator->Play("Gift");
}

void FreeBoxCounter::SetFill(float amount) {
    if (Image* image = fillBoxImage.get()) image->fillAmount = amount;
}

void FreeBoxCounter::HideScreens() {
    SetShown(boxCounterUI, false);
    SetShown(freeboxUI, false);
}

void FreeBoxCounter::CloseFreeBoxScreen() {
    HideScreens();
    if (isGift) {
        OpenGiftScreen();
        return;
    }
    if (MainUI* menu = Menu()) menu->ActivePlayMenu();
}

void FreeBoxCounter::CloseAllScreens() {
    HideScreens();
    if (MainUI* menu = Menu()) menu->ActivePlayMenu();
}

void FreeBoxCounter::ShowRewardVideo() {
    SetShown(rewardButton, false);
    // The event is shared, so earlier listeners are dropped first; this one is added before the
    // request so that an outcome raised at once is heard.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool isRewarded) { OnRewardVideoEnd(isRewarded); });
    MasterControl::ShowRewardedVideo();
}

void FreeBoxCounter::OnRewardVideoEnd(bool isRewarded) {
    if (isRewarded)
        OnRewardComplete();
    else
        CloseAllScreens();
}

void FreeBoxCounter::OnRewardComplete() {
    HideScreens();
    if (IsPresent(GamePlay::lootVault)) {
        GamePlay::lootVault->AddLootBox(kGiftRarityID, false);
        GamePlay::lootVault->SpawnLootBox();
    }
    if (MainUI* menu = Menu()) menu->ActiveUI(MainMenuEnum::LOOTROOM);
}

} // namespace aisle
