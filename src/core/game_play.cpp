#include "core/game_play.h"

#include "core/core_hooks.h"
#include "core/custom_game_mode.h"
#include "core/game.h"
#include "core/registry.h"
#include "map/map_progress.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "store/shopper/category_path.h"
#include "ui/master_control.h"
#include "ui/reward_video_wheel.h"

#include <algorithm>
#include <limits>

namespace aisle {
namespace {

// Whether `level` is a multiple of `every`; 0 asks for level 0 itself and -1
// takes every level (the modulo alone would overflow there).
bool IsDivisible(int32_t level, int32_t every) {
    if (every == 0) return level == 0;
    if (every == -1) return true;
    return level % every == 0;
}

bool IsInterstitialDue() {
    return !RewardVideoWheel::isSeeAds && IsDivisible(GamePlay::level, MasterControl::adsEveryLevel) &&
           GamePlay::level > MasterControl::firstAdsLevel;
}

} // namespace

void GamePlay::IncreaseGlobalMoney(int32_t value) {
    Game::isNeedSave = true;
    // The wallet stops at the int32 limits instead of wrapping round.
    const int64_t sum = int64_t{globalMoney} + value;
    globalMoney = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    MapProgress::OnMoneyUpdateEvent.Invoke();
}

bool GamePlay::IsLevelExists(std::string_view n_name) {
    return std::find(LevelNames.begin(), LevelNames.end(), n_name) != LevelNames.end();
}

void GamePlay::UpgradeShop() {
    if (!IsPresent(categoryPath)) return;
    const int32_t id = categoryPath->LevelID;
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
    if (IsInterstitialDue() && hasRewardFlow && hooks.showInterstitial) {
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
    if (MapProgress::playShopSave) return MapProgress::playShopSave->playCount;
    if (maxSubLevels <= 0) return 0;
    // Levels start at 1, so this is 0, 1, 2, 3, 0, ...; the floored modulo
    // keeps a damaged level from giving a negative pack index.
    const int64_t sub = (int64_t{level} - 1) % maxSubLevels;
    return static_cast<int32_t>(sub < 0 ? sub + maxSubLevels : sub);
}

bool GamePlay::IsSingleItemGeneration() {
    return IsPresent(customGameMode) && customGameMode->isSingleItemGeneration;
}

namespace {

[[maybe_unused]] const bool kGamePlayHolder = [] {
    RegisterStaticHolder("GamePlay", [](StaticHolderFields& f) {
        f.field("LevelNames", &GamePlay::LevelNames)
            .field("maxLevelUpgrade", &GamePlay::maxLevelUpgrade)
            .field("LevelUpgrades", &GamePlay::LevelUpgrades)
            .field("level", &GamePlay::level)
            .field("currentMoney", &GamePlay::currentMoney)
            .field("nextMoney", &GamePlay::nextMoney)
            .field("globalMoney", &GamePlay::globalMoney)
            .field("priceMultiply", &GamePlay::priceMultiply)
            .field("maxSubLevels", &GamePlay::maxSubLevels)
            .field("isTutorial", &GamePlay::isTutorial)
            .field("maxZ", &GamePlay::maxZ);
        // Registry entries print whether they are present.
        GamePlay::ForEachRegistryEntry([&](const char* name, const auto& entry) {
            f.computed(name, [&entry] { return Json(IsPresent(entry)); });
        });
    });
    return true;
}();

} // namespace
} // namespace aisle
