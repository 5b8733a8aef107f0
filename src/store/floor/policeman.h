#pragma once
// Policeman: patrols the store on a waypoint loop, walking as the shoppers
// do but settling into "Idle" faster. The policeman who steps in beside the
// cashier when a payment is declined is a separate figure, hidden until then.
//
// Scene data, e.g.
//   { "type": "Policeman", "animator": "patrolBody", "pathPoint": ["pw0", "pw1"] }
#include "store/floor/path_walker.h"

#include <string_view>

namespace aisle {

class Policeman : public PathWalker {
  public:
    static constexpr std::string_view kTypeName = "Policeman";
    template <class F> static void Reflect(F& f) { ReflectWalk(f); }

    static constexpr float kIdleFadeSeconds = 0.2f;

  protected:
    float IdleFadeSeconds() const override { return kIdleFadeSeconds; }
};

} // namespace aisle
