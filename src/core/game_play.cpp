#include "core/game_play.h"

#include "core/core_hooks.h"
#include "core/custom_game_mode.h"
#include "core/game.h"
#include "core/interstitial_rule.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace aisle {

void GamePlay::IncreaseGlobalMoney(int32_t value) {
    Game::isNeedSave = true;
    // The wallet stops at the int32 limits instead of wrapping round.
    const int64_t sum = int64_t{globalMoney} + value;
    globalMoney = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    OnMoneyUpdateEvent.Invoke();
}

bool GamePlay::IsLevelExists(std::string_view n_name) {
    return std::find(LevelNames.begin(), LevelNames.end(), n_name) != LevelNames.end();
}

void GamePlay::UpgradeShop() {
    const auto& levelId = StoreHooks::Get().levelId;
    if (!IsPresent(categoryPath) || !levelId) return;
    const int32_t id = levelId();
    if (id < 0 || static_cast<size_t>(id) >= LevelUpgrades.size()) return;
    const auto i = static_cast<size_t>(id);
    if (LevelUpgrades[i] < maxLevelUpgrade[i]) ++LevelUpgrades[i];
}

void GamePlay::LoadCurrentLevel() {
    // Until a build ships the world map there is nowhere to go: the store's
    // last screen stays up instead of an interstitial or a cover that would
    // never lift.
    if (!Scene::Exists(kWorldMap)) {
        Debug::LogWarning(std::string(kWorldMap) + " is not in this build; staying in " +
                          Scene::ActiveName());
        return;
    }
    auto& hooks = SceneFlowHooks::Get();
    const bool hasRewardFlow = IsPresent(Game::rewardVideoMaster);
    if (InterstitialRule::IsDue(level) && hasRewardFlow && hooks.showInterstitial) {
        // The reward flow loads the map when the interstitial completes.
        hooks.showInterstitial();
        return;
    }
    // Without a reward flow the store is still left, just without its cover.
    if (hasRewardFlow && hooks.showEmptyUI) hooks.showEmptyUI(true);
    LoadWorldMap();
}

void GamePlay::LoadWorldMap() {
    Game::LoadLevel(kWorldMap);
}

void GamePlay::LoadFirstLevel() {
    Game::LoadLevel(LevelNames[0]);
}

int32_t GamePlay::GetSubLevelID() {
    if (const auto& playCount = MapHooks::Get().playShopPlayCount)
        if (const std::optional<int32_t> count = playCount()) return *count;
    if (maxSubLevels <= 0) return 0;
    // Levels start at 1, so this is 0, 1, 2, 3, 0, ...; the floored modulo
    // keeps a damaged level from giving a negative pack index.
    const int64_t sub = (int64_t{level} - 1) % maxSubLevels;
    return static_cast<int32_t>(sub < 0 ? sub + maxSubLevels : sub);
}

bool GamePlay::IsSingleItemGeneration() {
    return IsPresent(customGameMode) && customGameMode->isSingleItemGeneration;
}

} // namespace aisle
