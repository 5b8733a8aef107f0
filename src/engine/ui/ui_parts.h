#pragma once
// The interface components of one object, found in one pass over its
// components. The passes ask this for every object of every canvas every
// frame, so it looks each component's type up in a table instead of trying
// a dynamic_cast per wanted kind.
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace aisle {

// The first component of each kind, or null.
struct UiParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    Image* image = nullptr; // the graphic again when it is an image
    Text* text = nullptr;   // or when it is a label
    Button* button = nullptr;
    Slider* slider = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Canvas* canvas = nullptr;
};

UiParts UiPartsOf(const GameObject& go);

} // namespace aisle
