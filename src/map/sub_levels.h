#pragma once
// SubLevels: holds the pieces of a sub-level strip on the map (one marker per
// sub-level of a shop) and the scale step between them. It is scene data for
// the map's look; nothing reads or changes it while the game runs.
#include "platform/component.h"
#include "platform/reflect.h"

#include <string_view>
#include <vector>

namespace aisle {

class GameObject;

class SubLevels : public Component {
  public:
    static constexpr std::string_view kTypeName = "SubLevels";
    template <class F> static void Reflect(F& f) {
        f.data("subLevels", &SubLevels::subLevels).data("deltaScale", &SubLevels::deltaScale);
    }

    std::vector<Ref<GameObject>> subLevels; // the strip's pieces, first to last
    float deltaScale = 0.12f;               // how much larger each piece is than the one before
};

} // namespace aisle
