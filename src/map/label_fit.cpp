/*
 * Compares a panel's screen rectangle with the screen, less a strip at the top, on each update and
 * switches the graphics under this object to match. Start must first gather those graphics and the
 * canvas.
 */
#include "map/label_fit.h"

#include "platform/application.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace aisle {

void LabelFit::Start() {
    std::vector<Graphic*> found;
    gameObject().GetComponentsInChildren(found, true);
    graphics_.reserve(found.size());
    for (Graphic* g : found)
        graphics_.emplace_back(g);
    if (const RectTransform* rt = panel.get()) canvas_ = rt->gameObject().GetComponentInParent<Canvas>();
    Show(Fits());
}

bool LabelFit::Fits() const {
    const RectTransform* rt = panel.get();
    // Without a panel there is nothing to measure, so the label stays shown.
    if (!rt) return true;
    const Canvas* canvas = canvas_.get();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    const Rect r = rt->ScreenRect();
    // With height 1920, topClear 340 and scale 0.5, the upper edge may reach 1750; touching a
    // limit still fits.
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= width &&
           r.y + r.height <= height - topClear * scale;
}

void LabelFit::Update() {
    const bool fits = Fits();
    if (fits != shown_) Show(fits);
}

void LabelFit::Show(bool shown) {
    shown_ = shown;
    for (const Ref<Graphic>& g : graphics_)
        if (Graphic* graphic = g.get()) graphic->SetEnabled(shown);
}

} // namespace aisle
