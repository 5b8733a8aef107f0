/*
 * Chooses which closing rack a swipe rolls, searching the list gathered in Start afresh on each
 * swipe.
 */
#include "store/floor/rack_holder.h"

#include "core/game_play.h"
#include "platform/scene.h"
#include "store/floor/undo_buy.h"

#include <glm/geometric.hpp>

namespace aisle {

void RackHolder::Awake() {
    GamePlay::rackHolder = this;
    // The racks of this store measure their depth afresh as they fill.
    GamePlay::maxZ = 0.0f;
}

void RackHolder::Start() {
    std::vector<RackClosing*> found;
    Scene::FindObjectsOfType(found);
    rackClosing.assign(found.begin(), found.end());
}

RackClosing* RackHolder::FindClosestRack(const glm::vec3& pos) const {
    RackClosing* closest = nullptr;
    float best = 1000000.0f;
    for (const Ref<RackClosing>& entry : rackClosing) {
        RackClosing* rack = entry.get();
        if (!rack) continue;
        const glm::vec3 at = rack->transform().position();
        if (at.z <= pos.z) continue; // behind the shopper
        // Full distance decides, not depth alone: a rack 1 ahead and 5 aside (about 5.1) loses to
        // one 3 straight ahead.
        const float d = glm::distance(at, pos);
        if (d < best) {
            best = d;
            closest = rack;
        }
    }
    return closest;
}

void RackHolder::RollClosestRack(const glm::vec3& pos, bool isNext) {
    RackClosing* rack = FindClosestRack(pos);
    if (!rack) return;
    // Comes after the null check, so a swipe with no rack ahead leaves the undo offer as it is.
    UndoBuy::HideUndo();
    rack->RollItems(isNext);
}

} // namespace aisle
