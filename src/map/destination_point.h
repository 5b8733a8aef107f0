#pragma once
// DestinationPoint: the marker on the ground where the avatar's path ends.
// It leaves its parent when it starts, so it stays put while the avatar
// walks, and shows only while a walk is on.
//
// Scene data: { "type": "DestinationPoint" }
#include "platform/component.h"
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class DestinationPoint : public Component {
  public:
    static constexpr std::string_view kTypeName = "DestinationPoint";
    template <class F> static void Reflect(F& f) {
        f.state("destinationPosition", &DestinationPoint::destinationPosition)
            .state("isShow", &DestinationPoint::isShow);
    }

    void Start() override;

    // Shows the marker on the ground under `point`; ignored while it shows.
    void ShowPoint(const glm::vec3& point);
    void HidePoint();

    glm::vec3 destinationPosition{0.0f};
    bool isShow = false;
};

} // namespace aisle
