#pragma once
// LevelResult: the store's result panel. Only what the bonus wheel uses is
// here; the result screen work completes the class in place (and registers it).
#include "core/game_play.h"
#include "platform/component.h"

#include <cstdint>

namespace aisle {

class LevelResult : public Component {
  public:
    // The bonus wheel's reward: the run's pay-out and the wallet grow by it.
    // (Refreshing the panel's money label comes with the result screen.)
    void IncreaseMoney(int32_t n_money) {
        levelMoney += n_money;
        GamePlay::IncreaseGlobalMoney(n_money);
    }

    // The money paid into the wallet for this run.
    int32_t levelMoney = 0;
};

} // namespace aisle
