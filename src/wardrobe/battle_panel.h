#pragma once
// BattlePanel: the fashion battle's panel on the map. Declared here with the
// switch the cohort configuration sets; the battle panel work completes the
// class in place.
#include "platform/component.h"

namespace aisle {

class BattlePanel : public Component {
  public:
    // Whether the map offers fashion battles at all.
    static inline bool isUse = true;
};

} // namespace aisle
