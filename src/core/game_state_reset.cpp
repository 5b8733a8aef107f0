/*
 * Assigns the static fields of Game and GamePlay one at a time, drops the map's record of the last
 * store run, then empties the registry entries by walking them. A new static field needs its own
 * line here, while an entry that ForEachRegistryEntry visits is cleared without one.
 */
#include "core/game_state_reset.h"

#include "core/game.h"
#include "core/game_play.h"
#include "map/map_progress.h"

namespace aisle {

void ResetGameState() {
    Game::isPause = false;
    Game::isPauseInput = false;
    Game::isSkipInput = false;
    Game::isNeedSave = false;
    Game::isDoOnce = false;
    Game::isNelvarFinish = false;
    Game::isWipeSave = false;
    Game::Version = Game::kVersion;

    GamePlay::LevelNames = GamePlay::InitialLevelNames();
    GamePlay::maxLevelUpgrade = GamePlay::kMaxLevelUpgrade;
    GamePlay::LevelUpgrades = {};
    GamePlay::level = GamePlay::kFirstLevel;
    GamePlay::currentMoney = 0.0f;
    GamePlay::nextMoney = GamePlay::kNextMoney;
    GamePlay::globalMoney = 0;
    GamePlay::priceMultiply = GamePlay::kPriceMultiply;
    GamePlay::maxSubLevels = GamePlay::kMaxSubLevels;
    GamePlay::isTutorial = false;
    GamePlay::maxZ = 0.0f;

    // The store run's record and its win, which the map credits later.
    MapProgress::playShopSave.reset();
    MapProgress::isLastShopWin = false;

    // Generic because the entries name different component types; the name the walk passes is not
    // needed.
    auto clear = [](const char*, auto& entry) { entry.SetHandle({}); };
    Game::ForEachRegistryEntry(clear);
    GamePlay::ForEachRegistryEntry(clear);
}

} // namespace aisle
