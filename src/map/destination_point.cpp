#include "map/destination_point.h"

#include "platform/object.h"

namespace aisle {

void DestinationPoint::Start() {
    transform().SetParent(nullptr, true);
    // A marker first switched on by a ShowPoint starts only then: it keeps showing.
    if (!isShow) HidePoint();
}

void DestinationPoint::ShowPoint(const glm::vec3& point) {
    if (isShow) return;
    gameObject().SetActive(true);
    isShow = true;
    destinationPosition = {point.x, 0.0f, point.z};
    transform().SetPosition(destinationPosition);
}

void DestinationPoint::HidePoint() {
    gameObject().SetActive(false);
    isShow = false;
}

} // namespace aisle
