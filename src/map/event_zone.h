#pragma once
// EventZone: a trigger volume on the map that hides its own object as soon
// as anything walks into it (a hint on the ground, a one-off marker).
//
// Scene data: { "type": "EventZone" } beside a trigger collider.
#include "platform/component.h"
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class EventZone : public Component {
  public:
    static constexpr std::string_view kTypeName = "EventZone";
    template <class F> static void Reflect(F&) {}

    void OnTriggerEnter(Collider& other) override;
};

} // namespace aisle
