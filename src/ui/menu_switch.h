#pragma once
// MenuSwitch: an animated show/hide toggle for a panel. Each Switch flips
// between the animator's "Show" and "Hide" states; while the animator's
// object is not in the scene nothing can play, and the toggle reads hidden.
//
// Scene data, e.g. { "type": "MenuSwitch", "animator": "panel:Animator", "isVisible": false }
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Animator;

class MenuSwitch : public Component {
  public:
    static constexpr std::string_view kTypeName = "MenuSwitch";
    template <class F> static void Reflect(F& f) {
        f.data("animator", &MenuSwitch::animator)
            .data("isVisible", &MenuSwitch::isVisible)
            .method("Switch", &MenuSwitch::Switch);
    }

    // Without an animator there is nothing to switch, and nothing changes.
    void Switch();

    // ---- scene data ----
    Ref<Animator> animator;
    bool isVisible = false;
};

} // namespace aisle
