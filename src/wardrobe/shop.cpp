/*
 * Sells loot boxes for the player's money and pays out two rewards for watched videos: plain
 * money, and a free bundle of money and one box that then locks for a set time. A bought or free
 * box goes into the vault, which puts one on the stand, and then the loot room opens. FixedUpdate
 * runs the countdown to the next bundle against rewardTime, which Shop.sav keeps. Money changes
 * reach the price buttons through MapProgress::OnMoneyUpdateEvent.
 */
#include "wardrobe/shop.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "map/map_progress.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/bridge/master_control.h"
#include "wardrobe/loot_vault.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace aisle {

namespace {

constexpr std::string_view kShopFileName = "Shop.sav";

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::Now().time_since_epoch()).count();
}

Clock::TimePoint AsTimePoint(int64_t seconds) {
    return Clock::TimePoint(std::chrono::seconds(seconds));
}

void SetInteractable(const Ref<Button>& button, bool mode) {
    if (Button* b = button.get()) b->interactable = mode;
}

// Raised before a rewarded video; both reward callbacks lower it before anything else, so neither
// outcome leaves it up.
void SetPurchasePanel(bool mode) {
    CallHook(MapMenuHooks::Get().setPurchasePanelVisible, mode);
}

// Two digits at least, the minus sign before them.
int WritePart(char* out, size_t room, int64_t part) {
    // The sign is written apart because %02lld would count it towards the width of two: minus five
    // comes out as -05, not -5.
    return std::snprintf(out, room, part < 0 ? "-%02lld" : "%02lld",
                         static_cast<long long>(std::llabs(part)));
}

} // namespace

// For example, 3725 seconds give 01:02:05 and 90000 give 25:00:00.
void Shop::FormatCountdown(int64_t seconds, char (&out)[32]) {
    // Whole hours, not the hours within a day: a clock set back shows how
    // long the wait really is.
    const int64_t parts[3] = {seconds / 3600, (seconds / 60) % 60, seconds % 60};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out[at++] = ':';
        // The length snprintf returns leaves out the terminator, so the next part overwrites it.
        // Even the widest int64_t input takes 25 characters, which fits the 32.
        at += static_cast<size_t>(WritePart(out + at, sizeof out - at, parts[i]));
    }
    out[at] = '\0';
}

void Shop::LoadData() {
    auto reader = SaveReader::Open(SaveFilePath(kShopFileName));
    if (!reader) return;
    Version = reader->NextInt().value_or(Version);
    const std::string_view line = reader->NextLine();
    if (const auto when = Clock::FromLocalText(line)) {
        rewardTime = std::chrono::duration_cast<std::chrono::seconds>(when->time_since_epoch()).count();
        return;
    }
    // A lost unlock time offers the bundle now rather than never.
    Debug::LogWarning(std::string(kShopFileName) + " line 2: '" + std::string(line) +
                      "' is no local time; the free bundle is offered now");
}

void Shop::SaveData(bool isForce) {
    if (!isForce && !isNeedSave) return;
    // Cleared first and set again if the commit fails, so the next save retries.
    isNeedSave = false;
    SaveWriter writer;
    writer.WriteInt(Version);
    writer.WriteString(Clock::ToLocalText(AsTimePoint(rewardTime)));
    if (!writer.Commit(SaveFilePath(kShopFileName))) isNeedSave = true;
}

void Shop::Awake() {
    MapProgress::OnMoneyUpdateEvent.AddListener(this, [this] { OnUpdateMoney(); });
    if (!isDoOnce) {
        isDoOnce = true;
        SetInteractable(freePackButton, false);
        // Set before loading, as LoadData leaves it alone when the file is missing or its time is
        // unreadable; the bundle is then due at once.
        rewardTime = NowSeconds();
        LoadData();
    }
    if (isRewardReceived) SetInteractable(rewardButton, false);
}

void Shop::Start() {
    lootVault = GamePlay::lootVault;
    OnUpdateMoney();
    ShowWaitingBoxes();
}

void Shop::ShowWaitingBoxes() {
    int64_t waiting = 0;
    for (int32_t count : LootVault::lootBoxCount)
        waiting += count;
    // This runs every fixed step, since boxes also come from outside the shop; the button and
    // label are touched only when the total changes.
    if (waiting == shownBoxes_) return;
    shownBoxes_ = waiting;
    SetInteractable(boxesButton, waiting > 0);
    if (Text* t = boxesText.get()) t->text = "My boxes x" + std::to_string(waiting);
}

void Shop::OpenBoxes() {
    if (!IsPresent(lootVault) || !lootVault->SpawnLootBox()) return;
    CallHook(MapMenuHooks::Get().activeUI, MainMenuEnum::LOOTROOM);
}

void Shop::OnUpdateMoney() {
    for (size_t i = 0; i < boxPrice.size() && i < buyButton.size(); ++i)
        SetInteractable(buyButton[i], GamePlay::globalMoney >= boxPrice[i]);
    if (Text* t = moneyText.get()) t->text = std::to_string(GamePlay::globalMoney) + "$";
}

// boxID is both the index into boxPrice and the rarity of the box granted.
void Shop::BuyBox(int32_t boxID) {
    if (boxID < 0 || static_cast<size_t>(boxID) >= boxPrice.size()) return;
    const int32_t price = boxPrice[static_cast<size_t>(boxID)];
    if (GamePlay::globalMoney < price) return;
    GamePlay::globalMoney -= price;
    Game::isNeedSave = true;
    MapProgress::OnMoneyUpdateEvent.Invoke();
    if (!IsPresent(lootVault)) return;
    lootVault->AddLootBox(boxID, true);
    // The lowest rarity goes on the stand first, so a new box of rarity 3 waits while one of
    // rarity 0 is unopened.
    lootVault->SpawnLootBox();
    CallHook(MapMenuHooks::Get().activeUI, MainMenuEnum::LOOTROOM);
}

void Shop::RewardShopVideo() {
    if (!MasterControl::IsVideoAvailable()) return;
    SetPurchasePanel(true);
    SetInteractable(rewardButton, false);
    // Both video offers share this event; a listener left over from the other one would pay out
    // its reward as well.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool rewarded) { OnShopRewardVideo(rewarded); });
    MasterControl::ShowRewardedVideo();
}

void Shop::OnShopRewardVideo(bool isRewarded) {
    SetPurchasePanel(false);
    if (!isRewarded) {
        SetInteractable(rewardButton, true);
        return;
    }
    // Awake keeps the button off by this flag, which SaveData does not write to Shop.sav.
    isRewardReceived = true;
    GamePlay::IncreaseGlobalMoney(kVideoMoney);
}

void Shop::RewardShopBundle() {
    if (!MasterControl::IsVideoAvailable()) return;
    SetPurchasePanel(true);
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool rewarded) { OnShopRewardBundle(rewarded); });
    MasterControl::ShowRewardedVideo();
}

void Shop::OnShopRewardBundle(bool isRewarded) {
    SetPurchasePanel(false);
    if (!isRewarded) {
        SetUnlockFreeBundle(true);
        return;
    }
    SetUnlockFreeBundle(false);
    GamePlay::IncreaseGlobalMoney(kBundleMoney);
    if (!IsPresent(lootVault)) return;
    lootVault->AddLootBox(ITEMRARITY::MASS, 1, false);
    lootVault->SpawnLootBox();
    CallHook(MapMenuHooks::Get().activeUI, MainMenuEnum::LOOTROOM);
}

void Shop::SetUnlockFreeBundle(bool mode) {
    if (mode) {
        // Without a video nothing changes, so a locked bundle stays locked and FixedUpdate tries
        // again at its next step.
        if (!MasterControl::IsVideoAvailable()) return;
        if (Text* t = timerText.get()) t->text = "Once per day";
        SetInteractable(freePackButton, true);
        isUnlockedFreeBundle = true;
        return;
    }
    rewardTime = NowSeconds() + kBundleLockSeconds;
    isNeedSave = true;
    SetInteractable(freePackButton, false);
    isUnlockedFreeBundle = false;
}

void Shop::FixedUpdate() {
    ShowWaitingBoxes();
    if (isUnlockedFreeBundle) return;
    const int64_t left = rewardTime - NowSeconds();
    deltaTime = static_cast<double>(left);
    char line[32];
    FormatCountdown(left, line);
    // Assigned only when the second changes; the short text stays in the string's own buffer.
    if (timeLine != line) {
        timeLine = line;
        if (Text* t = timerText.get()) t->text = timeLine;
    }
    // Comes after the countdown text, so that "Once per day" replaces 00:00:00 within the same
    // step.
    if (left < 1) SetUnlockFreeBundle(true);
}

} // namespace aisle
