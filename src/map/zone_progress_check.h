#pragma once
// ZoneProgressCheck: a panel showing the active lock zone's counter and fill,
// and a line inviting the player to open it once its tasks are done.
//
// Scene data, e.g.
//   { "type": "ZoneProgressCheck", "countText": "zoneCount", "unlockText": "zoneReady",
//     "fillImage": "zoneFill" }
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Image;
class LockZone;
class Text;

class ZoneProgressCheck : public Component {
  public:
    static constexpr std::string_view kTypeName = "ZoneProgressCheck";
    template <class F> static void Reflect(F& f) {
        f.data("countText", &ZoneProgressCheck::countText)
            .data("unlockText", &ZoneProgressCheck::unlockText)
            .data("fillImage", &ZoneProgressCheck::fillImage)
            .state("activeLockZone", &ZoneProgressCheck::activeLockZone);
    }

    void Start() override;

    // ---- scene data ----
    Ref<Text> countText;
    Ref<GameObject> unlockText;
    Ref<Image> fillImage;

    // ---- working state ----
    Ref<LockZone> activeLockZone;
};

} // namespace aisle
