/*
 * Keeps the shopper's place on the aisle as an index, currentID, into waypoints, and limits
 * forward steps with maxID, the number of open waypoints. Awake has to run before any stepping,
 * because it derives maxID from the store's upgrades and places the barrier; until then maxID is 0
 * and GetNextPoint cannot move. The step methods and GetCheckoutPoint change currentID and report
 * a position through PointPosition, while the other queries only read the index.
 */
#include "store/floor/category_path.h"

#include "core/game_play.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace aisle {

void CategoryPath::Awake() {
    GamePlay::categoryPath = this;

    const auto count = static_cast<int32_t>(waypoints.size());
    int32_t locked = 0;
    if (LevelID >= 0 && static_cast<size_t>(LevelID) < GamePlay::kStoreCount) {
        const auto id = static_cast<size_t>(LevelID);
        // Each upgrade still missing locks one waypoint at the far end. With 8 waypoints, a
        // maximum of 5 and a current level of 2, 3 are locked and maxID becomes 5. The clamp keeps
        // maxID between 0 and count.
        locked = std::clamp(GamePlay::maxLevelUpgrade[id] - GamePlay::LevelUpgrades[id], 0, count);
    } else {
        Debug::LogWarning("CategoryPath: LevelID " + std::to_string(LevelID) +
                          " names no store; nothing is locked");
    }
    maxID = count - locked;
    if (maxID < 1) Debug::LogWarning("CategoryPath: no open waypoint");
    // The count test comes first because an empty path would give std::clamp an upper bound of -1,
    // below its lower bound, which is undefined.
    if (count > 0 && (currentID < 0 || currentID >= count)) {
        Debug::LogWarning("CategoryPath: start waypoint " + std::to_string(currentID) +
                          " is not on the path");
        currentID = std::clamp(currentID, 0, count - 1);
    }

    GameObject* barrier = blockObject.get();
    if (!barrier) return;
    if (maxID == count) {
        barrier->SetActive(false);
    } else {
        Transform& t = barrier->transform();
        glm::vec3 position = t.position();
        // Only x follows the last open waypoint; the barrier keeps the y and z it has in the
        // scene.
        position.x = GetMaxPosition().x;
        t.SetPosition(position);
    }
}

glm::vec3 CategoryPath::PointPosition(int32_t id) const {
    // A missing or unset waypoint stands at the origin rather than failing the walk.
    if (id < 0 || static_cast<size_t>(id) >= waypoints.size()) return glm::vec3(0.0f);
    const Transform* point = waypoints[static_cast<size_t>(id)].get();
    return point ? point->position() : glm::vec3(0.0f);
}

glm::vec3 CategoryPath::GetMaxPosition() const {
    return PointPosition(maxID - 1);
}

bool CategoryPath::GetNextPoint(glm::vec3& position) {
    // The last open index is maxID - 1: with maxID 5, a step from 3 reaches 4 and a step from 4 is
    // refused.
    const bool moved = currentID < maxID - 1;
    if (moved) ++currentID;
    position = PointPosition(currentID);
    return moved;
}

bool CategoryPath::GetPrevPoint(glm::vec3& position) {
    const bool moved = currentID >= 1;
    if (moved) --currentID;
    position = PointPosition(currentID);
    return moved;
}

glm::vec3 CategoryPath::GetCurrentPoint() const {
    return PointPosition(currentID);
}

bool CategoryPath::GetCheckoutPoint(glm::vec3& position) {
    const Transform* cashBox = cashBoxPoints.empty() ? nullptr : cashBoxPoints.front().get();
    // Looks for the same Transform object, not for an equal position. The search covers the whole
    // path, so maxID does not limit this jump, and a failed search leaves currentID as it was.
    const auto found = cashBox ? std::find(waypoints.begin(), waypoints.end(), cashBox) : waypoints.end();
    const bool isFound = found != waypoints.end();
    if (isFound) currentID = static_cast<int32_t>(found - waypoints.begin());
    position = PointPosition(currentID);
    return isFound;
}

bool CategoryPath::IsCurrentCashBox() const {
    if (currentID < 0 || static_cast<size_t>(currentID) >= waypoints.size()) return false;
    const Transform* current = waypoints[static_cast<size_t>(currentID)].get();
    return current && std::find(cashBoxPoints.begin(), cashBoxPoints.end(), current) != cashBoxPoints.end();
}

float CategoryPath::GetCurrentLastZ() const {
    // Checked against lastRack's own size, since the scene may list fewer racks than waypoints.
    if (currentID < 0 || static_cast<size_t>(currentID) >= lastRack.size()) return 0.0f;
    const Transform* rack = lastRack[static_cast<size_t>(currentID)].get();
    return rack ? rack->position().z : 0.0f;
}

} // namespace aisle
