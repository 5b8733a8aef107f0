/*
 * Decides once, in Start; at exactly the required level the object stays shown.
 */
#include "core/level_checker.h"

#include "core/game_play.h"

namespace aisle {

void LevelChecker::Start() {
    if (GamePlay::level < level) gameObject().SetActive(false);
}

} // namespace aisle
