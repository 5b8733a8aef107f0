#pragma once
// WinButton: the world map's rewarded-video button for a shop win. Declared
// here with the switch the cohort configuration sets; the map's zone work
// completes the class in place.
#include "platform/component.h"

namespace aisle {

class WinButton : public Component {
  public:
    // Whether the map offers the button at all.
    static inline bool isUse = true;
};

} // namespace aisle
