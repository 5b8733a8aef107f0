#pragma once
// StealingNPC: the thief beside a rack. Declared here with the entry the
// shopping list calls; the thief work completes the class in place. Until
// then the type is not registered, so no scene holds one and
// GamePlay::stealingNPC stays absent.
#include "platform/component.h"

namespace aisle {

class Rack;

class StealingNPC : public Component {
  public:
    // The rack to rob and the number of thefts.
    void SetStealingRack(Rack* s_rack, int count);
};

} // namespace aisle
