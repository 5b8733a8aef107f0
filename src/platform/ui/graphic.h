#pragma once
// Something an interface draws: an image or a label.
#include "platform/color.h"
#include "platform/component.h"

namespace aisle {

class Graphic : public Component {
  public:
    template <class F> static void Reflect(F& f) {
        f.data("color", &Graphic::color).data("raycastTarget", &Graphic::raycastTarget);
    }

    Color color = Color::White();
    // Whether the pointer stops here. A graphic that does not is still drawn
    // but lets presses through to whatever lies below; one that does blocks
    // them even when fully transparent, which makes an invisible blocker.
    bool raycastTarget = true;
};

} // namespace aisle
