/*
 * Holds references to the enabled canvases in registration order and, on request, picks out the
 * active outermost ones and sorts them for drawing. Both lists are static and last for the whole
 * program.
 */
#include "engine/ui/canvas_registry.h"

#include "engine/ui/rect_frame.h"
#include "platform/ref.h"

#include <algorithm>

namespace aisle {
namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

} // namespace

void RegisterCanvas(Canvas& canvas) {
    // A canvas already listed keeps its place, which settles ties in sortingOrder.
    for (const Ref<Canvas>& c : Enabled())
        if (c == &canvas) return;
    Enabled().emplace_back(&canvas);
}

void UnregisterCanvas(const Canvas& canvas) {
    std::erase_if(Enabled(), [&](const Ref<Canvas>& c) { return c.handle() == canvas.handle(); });
}

const std::vector<Canvas*>& CanvasesInDrawOrder() {
    static std::vector<Canvas*> ordered;
    ordered.clear();
    // Dead references go first, because the loop below uses each one unchecked.
    std::erase_if(Enabled(), [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& ref : Enabled()) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && OutermostCanvas(c->gameObject()) == c) ordered.push_back(c);
    }
    // Insertion sort: stable, in place, and the list holds a handful of canvases.
    for (size_t i = 1; i < ordered.size(); ++i) {
        Canvas* c = ordered[i];
        size_t j = i;
        // Strictly greater keeps ties in order: 2, 0, 2 becomes 0, 2, 2 with the first 2 still
        // ahead.
        for (; j > 0 && ordered[j - 1]->sortingOrder > c->sortingOrder; --j)
            ordered[j] = ordered[j - 1];
        ordered[j] = c;
    }
    return ordered;
}

} // namespace aisle
