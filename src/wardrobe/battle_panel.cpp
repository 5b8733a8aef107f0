/*
 * Runs the wait between fashion battles on static state, so that a countdown outlives the panel of
 * one map and, through its save file, the process. Awake loads the file once and shows the
 * inherited state; FixedUpdate compares the unlock time with the clock and calls SetUnlock when
 * the wait is over; pressing the battle button starts the next wait before the stage opens.
 * Changes to this state set isNeedSave, which SaveData needs unless it is forced.
 */
#include "wardrobe/battle_panel.h"

#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "map/player_avatar.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/bridge/master_control.h"
#include "wardrobe/fashion_battle.h"
#include "wardrobe/loot_vault.h"
#include "wardrobe/shop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace aisle {

namespace {

constexpr std::string_view kBattleFileName = "FashionBattle.sav";

int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Now().time_since_epoch()).count();
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::Now().time_since_epoch()).count();
}

void SetVisible(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.get()) go->SetActive(visible);
}

void SetVisible(const Ref<Button>& button, bool visible) {
    if (Button* b = button.get()) b->gameObject().SetActive(visible);
}

void OpenMenu(MainMenuEnum menu) {
    CallHook(MapMenuHooks::Get().activeUI, menu);
}

} // namespace

// The sign is written apart from the digits, which come from the absolute value. 90061 seconds
// give "1.01:01:01", and -5 gives "-00:00:05".
std::string BattlePanel::TimeSpanText(int64_t seconds) {
    const int64_t whole = std::llabs(seconds);
    const int64_t days = whole / 86400;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                      static_cast<long long>(days), static_cast<long long>(whole / 3600 % 24),
                      static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
    else
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                      static_cast<long long>(whole / 3600), static_cast<long long>(whole / 60 % 60),
                      static_cast<long long>(whole % 60));
    return text;
}

// A count outside the table, a negative one included, takes the last step: with the default delays
// 0 gives 1 minute, 2 gives 10, and 5 or more gives 60.
int32_t BattlePanel::DelayMinutes(int32_t count) const {
    const size_t step = count >= 0 && count < static_cast<int32_t>(kDelaySteps) ? static_cast<size_t>(count)
                                                                                : kDelaySteps - 1;
    return delayTimes[step];
}

// The values are read in the order SaveData writes them. Without a file the statics keep their
// initial values, and Awake then starts the first countdown.
void BattlePanel::LoadData() {
    auto reader = SaveReader::Open(SaveFilePath(kBattleFileName));
    if (!reader) return;
    Version = reader->NextInt().value_or(Version);
    FashionBattle::battleCount = std::clamp(reader->NextInt().value_or(0), 0, kMaxBattleCount);
    // A flag that is no flag reads as false: with both false the panel
    // starts a fresh countdown, as on a first run.
    isInit = reader->NextBool().value_or(false);
    isUnlocked = reader->NextBool().value_or(false);
    const std::string_view line = reader->NextLine();
    const int64_t now = NowSeconds();
    // The hour is fixed here and not taken from delayTimes, so a longer delay in the scene data
    // would be cut to an hour on loading. A time already past is kept and unlocks at the next
    // active FixedUpdate.
    if (const auto when = Clock::FromLocalText(line)) {
        // No wait is longer than the last delay; a later time is a damaged
        // file, and would lock the battles for as long as it says.
        const int64_t longest = int64_t{60} * 60;
        unlockTime =
            std::min(std::chrono::duration_cast<std::chrono::seconds>(when->time_since_epoch()).count(),
                     now + longest);
        return;
    }
    // A lost unlock time lets the battle unlock now rather than never.
    unlockTime = now;
    Debug::LogWarning(std::string(kBattleFileName) + " line 5: '" + ShortForLog(line) +
                      "' is no local time; the battle unlocks now");
}

void BattlePanel::SaveData(bool isForce) {
    if (!isForce && !isNeedSave) return;
    // Cleared before the write and set again when the commit fails, so that the next unforced save
    // tries once more.
    isNeedSave = false;
    SaveWriter writer;
    writer.WriteInt(Version);
    writer.WriteInt(FashionBattle::battleCount);
    writer.WriteBool(isInit);
    writer.WriteBool(isUnlocked);
    writer.WriteString(Clock::ToLocalText(Clock::TimePoint(std::chrono::seconds(unlockTime))));
    if (!writer.Commit(SaveFilePath(kBattleFileName))) isNeedSave = true;
}

void BattlePanel::Awake() {
    if (!isDoOnce) {
        isDoOnce = true;
        LoadData();
    }
    // Every new map shows the state it inherits: a panel left as the scene
    // made it would show a ready battle as locked, with no countdown left to
    // unlock it.
    if (!isInit && !isUnlocked)
        Restart();
    else
        SetUnlock(isUnlocked);
}

// The panel stays as Awake left it only past level 2 with battles in use. Otherwise its parts are
// hidden, and isActive stops FixedUpdate from unlocking the battle and showing them again.
void BattlePanel::Start() {
    if (GamePlay::level > 2 && isUse) return;
    SetVisible(popupObject, false);
    SetVisible(unlockButton, false);
    SetVisible(battleButton, false);
    // The glow of a battle ready before the panel opens would float alone.
    SetVisible(glowImage, false);
    isActive = false;
}

void BattlePanel::Restart() {
    isUnlocked = false;
    isInit = true;
    // Must be set before SetUnlock(false), which makes the timer text from it. With the default
    // delays a battle count of 2 adds 10 * 60 = 600 seconds.
    unlockTime = NowSeconds() + int64_t{DelayMinutes(FashionBattle::battleCount)} * 60;
    isNeedSave = true;
    SetUnlock(false);
    SetVisible(unlockButton, true);
}

void BattlePanel::SetUnlock(bool mode) {
    // A repeated call with the same mode redraws the panel without asking for a save, which is
    // what Awake relies on to show an inherited state.
    if (isUnlocked != mode) isNeedSave = true;
    isUnlocked = mode;
    SetVisible(glowImage, mode);
    if (Button* b = battleButton.get()) b->interactable = mode;
    if (mode) {
        SetVisible(popupObject, true);
        timeLine = "Ready!";
        SetVisible(unlockButton, false);
    } else {
        SetVisible(popupObject, false);
        timeLine = TimeSpanText(unlockTime - NowSeconds());
        SetVisible(unlockButton, true);
    }
    if (Text* t = timerText.get()) t->text = timeLine;
}

void BattlePanel::FixedUpdate() {
    if (!isActive || isUnlocked) return;
    const int64_t leftMs = unlockTime * 1000 - NowMilliseconds();
    deltaTime = static_cast<double>(leftMs) / 1000.0;
    char line[32];
    // Whole seconds toward zero, as the parts of a time span.
    Shop::FormatCountdown(leftMs / 1000, line);
    // The text is touched only when the shown second changes, not at each fixed step.
    if (timeLine != line) {
        timeLine = line;
        if (Text* t = timerText.get()) t->text = timeLine;
    }
    // Below 1000 ms the whole seconds are 0, so the battle unlocks as the countdown reaches zero.
    if (leftMs < 1000) SetUnlock(true);
}

void BattlePanel::OnBattleButtonPress() {
    if (!isUnlocked) return;
    // The next wait starts on entering the battle, so its length comes from the count before this
    // battle can be won.
    Restart();
    OpenMenu(MainMenuEnum::FASHIONBATTLE);
}

void BattlePanel::OnUnlockButton() {
    // Hidden while the video runs, so that it is not asked for twice. OnRewardVideoEnd brings the
    // button back when no reward came and another video is available.
    SetVisible(unlockButton, false);
    // The reward event is shared with OnFreeBoxButton: a listener left from there would hand out a
    // free box for this video.
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool rewarded) { OnRewardVideoEnd(rewarded); });
    MasterControl::ShowRewardedVideo();
}

void BattlePanel::OnRewardVideoEnd(bool isRewarded) {
    if (isRewarded) {
        SetUnlock(true);
        return;
    }
    if (MasterControl::IsVideoAvailable()) SetVisible(unlockButton, true);
}

void BattlePanel::OnFreeBoxButton() {
    MasterControl::OnRewardEvent.RemoveAllListeners();
    MasterControl::OnRewardEvent.AddListener(this, [this](bool rewarded) { OnRewardVideoFreeBox(rewarded); });
    MasterControl::ShowRewardedVideo();
}

void BattlePanel::OnRewardVideoFreeBox(bool isRewarded) {
    // The stage is left whether or not the video paid. After a reward the loot room then opens
    // over a map that is already cleared of the battle.
    ExitBattle();
    if (!isRewarded || !IsPresent(GamePlay::lootVault)) return;
    GamePlay::lootVault->AddLootBox(ITEMRARITY::MASS, 1, false);
    GamePlay::lootVault->SpawnLootBox();
    OpenMenu(MainMenuEnum::LOOTROOM);
}

// Both objects are optional, so the buttons also work on a map that lacks the avatar or the stage.
void BattlePanel::LeaveStage() {
    if (IsPresent(GamePlay::playerAvatar)) GamePlay::playerAvatar->OnBattleViewLost();
    if (IsPresent(GamePlay::fashionBattle)) GamePlay::fashionBattle->OnExitBattle();
}

void BattlePanel::ExitBattle() {
    LeaveStage();
    CallHook(MapMenuHooks::Get().activePlayMenu);
}

void BattlePanel::ActiveShop() {
    LeaveStage();
    OpenMenu(MainMenuEnum::SHOP);
}

void BattlePanel::ActiveRealShop() {
    LeaveStage();
    OpenMenu(MainMenuEnum::SHOPREAL);
}

} // namespace aisle
