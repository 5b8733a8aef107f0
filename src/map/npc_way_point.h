#pragma once
// NPCWayPoint: one point of a walker's route, at its object's position. It
// tells a walker what to do on arrival (walk on, or stand a while facing a
// way). The world map's crowd reads only the position and `isActive`: lock
// zones clear it while their district is shut, so nobody heads inside.
//
// Scene data, e.g.
//   { "type": "NPCWayPoint", "npcState": "IDLE", "delay": 2, "isApplyRotation": true,
//     "lookDirection": [0, 0, 1] }
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

enum class NPCSTATE { IDLE = 0, WALK = 1 };

template <> struct EnumNames<NPCSTATE> {
    static constexpr std::array<std::string_view, 2> names{"IDLE", "WALK"};
};

class NPCWayPoint : public Component {
  public:
    static constexpr std::string_view kTypeName = "NPCWayPoint";
    template <class F> static void Reflect(F& f) {
        f.data("npcState", &NPCWayPoint::npcState)
            .data("delay", &NPCWayPoint::delay)
            .data("isApplyRotation", &NPCWayPoint::isApplyRotation)
            .data("lookDirection", &NPCWayPoint::lookDirection)
            .data("isActive", &NPCWayPoint::isActive);
    }

    NPCSTATE npcState = NPCSTATE::WALK; // entered by a walker arriving here
    float delay = 0.0f;                 // seconds a walker that entered IDLE here stands
    bool isApplyRotation = false;       // whether a standing walker turns to lookDirection
    glm::vec3 lookDirection{0.0f, 0.0f, 1.0f};
    bool isActive = true; // open to the map's crowd
};

} // namespace aisle
