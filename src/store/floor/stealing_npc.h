#pragma once
// StealingNPC: the thief beside a rack. Declared here with the entry the
// shopping list calls; the thief work completes the class in place. Until
// then the type is not registered, so no scene holds one and
// GamePlay::stealingNPC stays absent.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Rack;

class StealingNPC : public Component {
  public:
    static constexpr std::string_view kTypeName = "StealingNPC";
    template <class F> static void Reflect(F& f) { f.state("isCanSteal", &StealingNPC::isCanSteal); }

    // The rack to rob and the number of thefts.
    void SetStealingRack(Rack* s_rack, int count);

    // Armed by every take of the shopper while the thief is about: its next
    // theft may start.
    bool isCanSteal = false;
};

} // namespace aisle
