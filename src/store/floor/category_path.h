#pragma once
// The store's main aisle: one waypoint in front of each category (a side line
// of racks), walked by the shopper, with the categories not yet unlocked
// closed off by a barrier at the far end.
#include "platform/object.h"
#include "platform/reflect.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace aisle {

class CategoryPath : public Component {
  public:
    static constexpr std::string_view kTypeName = "CategoryPath";
    template <class F> static void Reflect(F& f) {
        f.data("blockObject", &CategoryPath::blockObject)
            .data("LevelID", &CategoryPath::LevelID)
            .data("waypoints", &CategoryPath::waypoints)
            .data("cashBoxPoints", &CategoryPath::cashBoxPoints)
            .data("lastRack", &CategoryPath::lastRack)
            .data("currentID", &CategoryPath::currentID)
            .state("maxID", &CategoryPath::maxID);
    }

    // Scene data.
    Ref<GameObject> blockObject;               // the barrier in front of the locked categories
    int32_t LevelID = 0;                       // the store's index into GamePlay::LevelNames
    std::vector<Ref<Transform>> waypoints;     // aisle positions in path order; index = category index
    std::vector<Ref<Transform>> cashBoxPoints; // the waypoints that are cash boxes; [0] is the checkout's
    std::vector<Ref<Transform>> lastRack;      // per waypoint, the deepest rack of its line
    int32_t currentID = 0;                     // the start waypoint, then the shopper's current one

    // Registers the path and locks the categories not yet unlocked.
    void Awake() override;

    // World position of the last open waypoint (maxID - 1).
    glm::vec3 GetMaxPosition() const;
    // Steps to the next open waypoint if there is one; `position` gets the
    // (new or unchanged) current waypoint's position either way.
    bool GetNextPoint(glm::vec3& position);
    // Steps back to the previous waypoint if there is one; likewise.
    bool GetPrevPoint(glm::vec3& position);
    glm::vec3 GetCurrentPoint() const;
    // Makes the checkout's cash box (cashBoxPoints[0]) the current waypoint if
    // it is one of the waypoints; `position` gets the current position either way.
    bool GetCheckoutPoint(glm::vec3& position);
    bool IsCurrentCashBox() const;
    // z of the current line's deepest rack, or 0 without one.
    float GetCurrentLastZ() const;
    // Number of open waypoints; the ones from here on are locked.
    int32_t GetMaxID() const { return maxID; }

  private:
    glm::vec3 PointPosition(int32_t id) const;

    int32_t maxID = 0;
};

} // namespace aisle
