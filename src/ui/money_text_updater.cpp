#include "ui/money_text_updater.h"

#include "core/game_play.h"
#include "map/map_progress.h"
#include "platform/ui/text.h"

#include <string>

namespace aisle {

void MoneyTextUpdater::Awake() {
    // Tied to this component: the event drops the listener with its scene.
    MapProgress::OnMoneyUpdateEvent.AddListener(this, [this] { UpdateMoneyText(); });
}

void MoneyTextUpdater::Start() {
    UpdateMoneyText();
}

void MoneyTextUpdater::UpdateMoneyText() {
    if (Text* label = moneyText.get()) label->text = std::to_string(GamePlay::globalMoney) + "$";
}

} // namespace aisle
