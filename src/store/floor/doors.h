#pragma once
// Doors: a pair of swinging leaves with a trigger volume around them. They
// swing away from whoever walks in and close when the last one has left.
// Scenery; nothing else calls them.
//
// Scene data, on the object carrying the trigger volume (its +z is the
// doors' front), e.g.
//   { "type": "Doors", "partL": "doorLeafL", "partR": "doorLeafR", "openSpeed": 1.5 }
#include "platform/component.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace aisle {

enum class DOORSTATE { CLOSE = 0, OPENING = 1, OPEN = 2, CLOSING = 3 };

template <> struct EnumNames<DOORSTATE> {
    static constexpr std::array<std::string_view, 4> names{"CLOSE", "OPENING", "OPEN", "CLOSING"};
};

class Doors : public Component {
  public:
    static constexpr std::string_view kTypeName = "Doors";
    template <class F> static void Reflect(F& f) {
        f.data("partL", &Doors::partL)
            .data("partR", &Doors::partR)
            .data("openSpeed", &Doors::openSpeed)
            .state("openCount", &Doors::openCount)
            .state("isOpen", &Doors::isOpen)
            .state("state", &Doors::state)
            .state("timer", &Doors::timer);
    }

    static constexpr float kSwingDegrees = 90.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Swings the leaves open; `n_direction` +1 or -1 picks the side they swing to.
    void OpenDoor(int n_direction);
    void CloseDoor();

    // ---- scene data ----
    Ref<Transform> partL, partR;
    float openSpeed = 1.0f; // whole swings per second

    // ---- working state ----
    int32_t openCount = 0; // colliders inside the volume
    glm::quat closeRotationL{1.0f, 0.0f, 0.0f, 0.0f}, closeRotationR{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat targetRotationL{1.0f, 0.0f, 0.0f, 0.0f}, targetRotationR{1.0f, 0.0f, 0.0f, 0.0f};
    bool isOpen = false;
    DOORSTATE state = DOORSTATE::CLOSE;
    float timer = 0.0f;
};

} // namespace aisle
