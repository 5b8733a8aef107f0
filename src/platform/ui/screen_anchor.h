#pragma once
// Keeps an interface panel over a 3D object as the main camera sees it, such
// as the tablet's screen on the tablet the shopper holds. The panel's centre
// sits on the object's projected position and its scale makes its height
// match `worldHeight` world units at the object's distance.
//
// The panel must be anchored at the canvas's bottom-left corner (anchorMin
// and anchorMax 0,0) so its anchored position is a canvas point.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Canvas;
class RectTransform;

class ScreenAnchor : public Component {
  public:
    static constexpr std::string_view kTypeName = "ScreenAnchor";
    template <class F> static void Reflect(F& f) {
        f.data("target", &ScreenAnchor::target).data("worldHeight", &ScreenAnchor::worldHeight);
    }

    Ref<Transform> target;
    float worldHeight = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Ref<RectTransform> rect_;
    Ref<Canvas> canvas_;
};

} // namespace aisle
