#include "store/shopper/level_result.h"

#include "core/game.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "core/saturating.h"
#include "map/map_progress.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "store/floor/category_path.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/money_text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace aisle {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The store being played, by its scene name.
std::string PlayedLevelName() {
    if (IsPresent(GamePlay::categoryPath)) {
        const int32_t id = GamePlay::categoryPath->LevelID;
        if (id >= 0 && static_cast<size_t>(id) < GamePlay::LevelNames.size())
            return GamePlay::LevelNames[static_cast<size_t>(id)];
    }
    Debug::LogWarning("The result finds no store id: its record takes the scene's name.");
    return Scene::ActiveName();
}

// The whole dollars of the money left, 0 .. max. Truncated on the cent value,
// so a budget that float sums leave at 12.9999 still pays the 13 it shows.
int32_t Payout(float moneyLeft, int32_t max) {
    const long long dollars = ToCents(moneyLeft) / 100;
    return static_cast<int32_t>(std::clamp<long long>(dollars, 0, max));
}
} // namespace

void LevelResult::Awake() {
    GamePlay::levelResult = this;
}

void LevelResult::Start() {
    CalcResult();
    SetShown(unlockText, false);
    SetShown(nextButton, false);
    BookRun();
    levelMoney = Payout(remainingMoney, kMaxPayout);
    GamePlay::IncreaseGlobalMoney(levelMoney);
    // A run that pays is won out loud; one that pays nothing closes quietly.
    if (levelMoney > 0) Audio::Play(SoundId::WinJingle);
    remainingMoney = static_cast<float>(kRunProgress);
    valueToDecrease = kProgressPerStep;
}

void LevelResult::CalcResult() {
    remainingMoney = IsPresent(GamePlay::buyList) ? GamePlay::buyList->GetTastMoney() : 0.0f;
    if (moneyText) moneyText->text = BuyList::FormatMoney(remainingMoney);
    // Compared on the cents shown, so a float left at -0.001 is not "Bad" beside "0.00$".
    const long long cents = ToCents(remainingMoney);
    if (cents == 0) return;
    const bool isWin = cents > 0;
    const Color& color = isWin ? winColor : loseColor;
    if (moneyText) moneyText->color = color;
    if (resultText) {
        resultText->color = color;
        resultText->text = isWin ? "Excellent" : "Bad";
    }
}

void LevelResult::BookRun() {
    // A store entered from the map plays the record its entrance chose. The
    // first run starts here without passing the map: it takes the map's
    // record of this store, or the map starts one, so the run is saved and
    // credited like any other.
    ShopSave& record = MapProgress::playShopSave ? *MapProgress::playShopSave
                                                 : MapProgress::AdoptShopSave(PlayedLevelName());
    // A bar that filled in the last run moves the record to the next shop
    // level with an empty bar, as the world map does on the way back to the
    // store; a store played again without passing the map would otherwise
    // start full and unlock again at its first step.
    if (record.exp >= static_cast<int32_t>(GamePlay::nextMoney)) {
        record.level = SaturatingAdd(record.level, 1, kMaxProgress, 1);
        record.exp = 0;
    }
    GamePlay::currentMoney = static_cast<float>(record.exp);
    ShowProgress();
    record.playCount = SaturatingAdd(record.playCount, 1);
    record.exp = SaturatingAdd(record.exp, kRunProgress);
    // Written with the save made on leaving the store.
    MapProgress::isNeedSave = true;
}

void LevelResult::FixedUpdate() {
    if (isDone) return;
    if (remainingMoney <= 0.0f) {
        Finish();
        return;
    }
    if (remainingMoney > valueToDecrease) {
        remainingMoney -= valueToDecrease;
        GamePlay::currentMoney += valueToDecrease;
    } else {
        remainingMoney = 0.0f; // the last sliver is dropped
    }
    if (GamePlay::currentMoney >= GamePlay::nextMoney) {
        GamePlay::currentMoney = 0.0f;
        SetShown(unlockText, true);
        GamePlay::UpgradeShop();
    }
    ShowProgress();
}

void LevelResult::ShowProgress() {
    if (currentMoney) currentMoney->text = std::to_string(std::lround(GamePlay::currentMoney)) + "%";
    if (progress)
        progress->SetValue(GamePlay::nextMoney > 0.0f ? GamePlay::currentMoney / GamePlay::nextMoney : 0.0f);
}

void LevelResult::Finish() {
    isDone = true;
    SetShown(nextButton, true);
    if (GamePlay::level >= 1 && levelMoney >= 1 && IsPresent(Game::rewardVideoMaster))
        CallHook(RewardFlowHooks::Get().showRewardVideoWheelUI);
}

void LevelResult::IncreaseMoney(int32_t n_money) {
    levelMoney += n_money;
    GamePlay::IncreaseGlobalMoney(n_money);
    if (n_money > 0) Audio::Play(SoundId::Coins);
    if (moneyText) moneyText->text = BuyList::FormatMoney(static_cast<float>(levelMoney));
}

} // namespace aisle
