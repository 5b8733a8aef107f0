/*
 * Makes a store scene's run switches reachable through GamePlay.
 */
#include "core/custom_game_mode.h"

#include "core/game_play.h"

namespace aisle {

void CustomGameMode::Awake() {
    // The last instance to wake wins.
    GamePlay::customGameMode = this;
}

} // namespace aisle
