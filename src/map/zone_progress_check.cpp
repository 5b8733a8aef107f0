/*
 * Fills the panel once, in Start, from the zone that is active at that moment; later changes to
 * the zone are not followed here.
 */
#include "map/zone_progress_check.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "map/lock_zone.h"
#include "map/map_progress.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

namespace aisle {

void ZoneProgressCheck::Start() {
    // Hidden before the zone is looked up, so the line stays hidden when there is none.
    if (GameObject* line = unlockText.get()) line->SetActive(false);
    activeLockZone = IsPresent(GamePlay::mapProgress) ? GamePlay::mapProgress->FindActiveZone() : nullptr;
    const LockZone* zone = activeLockZone.get();
    if (!zone) return;
    if (Text* label = countText.get())
        label->text = std::to_string(zone->currentValue) + "/" + std::to_string(zone->needValue);
    // A zone that needs nothing is full.
    if (Image* fill = fillImage.get())
        fill->fillAmount = zone->needValue > 0
                               ? static_cast<float>(zone->currentValue) / static_cast<float>(zone->needValue)
                               : 1.0f;
    // A counter of 3 out of 4 gives "3/4", a fill of 0.75 and no line; 0 out of 0 passes this test
    // and shows it.
    if (zone->currentValue >= zone->needValue)
        if (GameObject* line = unlockText.get()) line->SetActive(true);
}

} // namespace aisle
