#pragma once
// The interface as a whole: what lies under a screen point, and what to draw.
#include "platform/object.h"
#include "platform/ui/draw_item.h"

#include <glm/vec2.hpp>
#include <vector>

namespace aisle {

class UI {
  public:
    // The object of the topmost graphic under the point that takes the
    // pointer (active, enabled, raycastTarget), or null. Canvases are searched
    // from the highest sortingOrder down; inside one, children lie over their
    // parent and later siblings over earlier ones.
    static GameObject* HitTest(glm::vec2 screen);
    // Whether a press at the point would reach an active, interactable button
    // or slider: the topmost hit or one of its parents is one. A press on a
    // plain panel is over the interface (HitTest is not null) but not here.
    static bool IsPointerOverInteractive(glm::vec2 screen);
    // Every visible graphic of the enabled canvases in draw order, back to
    // front. `out` is cleared first; reusing it avoids allocating each frame.
    static void CollectDrawItems(std::vector<UiDrawItem>& out);

    // The height in screen pixels of what covers the bottom of the screen
    // (the service's banner while it shows), which rectangles marked
    // safeArea keep clear of. The service sets it as its banner comes and goes.
    static float bottomInset();
    static void SetBottomInset(float screenPixels);
};

} // namespace aisle
