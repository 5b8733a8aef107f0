/*
 * Finds what lies under a screen point by walking canvases and children in the reverse of drawing
 * order, so the first match is the topmost. HitTest accepts any enabled raycast graphic,
 * interactive or not, and InteractiveTargetAt climbs from that object to a usable button or
 * slider.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas_registry.h"
#include "engine/ui/rect_frame.h"
#include "engine/ui/ui_parts.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"

namespace aisle {
namespace {

// Front to back: the last child first, each child's own children before it,
// the object itself last, as they are drawn the other way round.
GameObject* HitIn(GameObject& go, const UiParts& parts, const RectFrame& frame, glm::vec2 p) {
    const auto& children = go.transform().children();
    for (size_t i = children.size(); i-- > 0;) {
        GameObject& child = children[i]->gameObject();
        if (!child.activeSelf()) continue;
        const UiParts childParts = UiPartsOf(child);
        // Children are tried even when the point is outside this object's own rectangle, since
        // they may reach beyond it.
        if (GameObject* hit = HitIn(child, childParts, ChildFrame(frame, child, childParts.rect), p))
            return hit;
    }
    const Graphic* graphic = parts.graphic;
    if (graphic && graphic->enabled() && graphic->raycastTarget && frame.Screen().Contains(p)) return &go;
    return nullptr;
}

} // namespace

GameObject* UI::HitTest(glm::vec2 screen) {
    const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas& canvas = *canvases[i];
        GameObject& root = canvas.gameObject();
        if (GameObject* hit = HitIn(root, UiPartsOf(root), CanvasFrame(canvas), screen)) return hit;
    }
    return nullptr;
}

bool UI::IsPointerOverInteractive(glm::vec2 screen) {
    return InteractiveTargetAt(screen) != nullptr;
}

Component* InteractiveTargetAt(glm::vec2 screen) {
    GameObject* hit = UI::HitTest(screen);
    // Climbing lets a press on a label reach its button. A control that is not interactable is
    // passed over for one further up, but objects behind the hit are not tried.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        const UiParts parts = UiPartsOf(t->gameObject());
        if (parts.button && parts.button->IsInteractable()) return parts.button;
        if (parts.slider && parts.slider->IsInteractable()) return parts.slider;
    }
    return nullptr;
}

} // namespace aisle
