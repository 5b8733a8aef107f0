#include "map/unlock_progress.h"

#include "core/game_play.h"
#include "map/map_progress.h"
#include "platform/ui/text.h"

#include <cmath>
#include <string>

namespace aisle {

void UnlockProgress::Start() {
    Text* label = lockText.get();
    if (!label) return;
    const float next = GamePlay::nextMoney;
    // A bar without a size shows nothing filled rather than a division by zero.
    float percent = 0.0f;
    if (next > 0.0f) {
        percent = MapProgress::playShopSave
                      ? static_cast<float>(MapProgress::playShopSave->exp) * 100.0f / next
                      : GamePlay::currentMoney / next * 100.0f;
    }
    label->text = std::to_string(std::lround(percent)) + "%";
}

} // namespace aisle
