#pragma once
// PlayerSpawnPoint: where the avatar returns to the map after a run in the
// store of the entrance that names this point. Only its position counts.
//
// Scene data: { "type": "PlayerSpawnPoint" }
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class PlayerSpawnPoint : public Component {
  public:
    static constexpr std::string_view kTypeName = "PlayerSpawnPoint";
    template <class F> static void Reflect(F&) {}
};

} // namespace aisle
