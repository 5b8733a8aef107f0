#include "core/level_checker.h"

#include "core/game_play.h"

namespace aisle {

[[maybe_unused]] static const auto& kLevelCheckerType = RegisterType<LevelChecker>();

void LevelChecker::Start() {
    if (GamePlay::level < level) gameObject().SetActive(false);
}

} // namespace aisle
