#include "core/custom_game_mode.h"

#include "core/game_play.h"

namespace aisle {

[[maybe_unused]] static const auto& kCustomGameModeType = RegisterType<CustomGameMode>();

void CustomGameMode::Awake() {
    GamePlay::customGameMode = this;
}

} // namespace aisle
