#include "engine/ui/layout_pass.h"

#include "engine/ui/canvas_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_frame.h"
#include "engine/ui/ui_parts.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"

namespace aisle {
namespace {

int& ControllerCount() {
    static int count = 0;
    return count;
}

// Sizes an object to its content when it has a fitter for the axis.
void Fit(const GameObject& go, const UiParts& parts, Axis axis, glm::vec2 size, glm::vec2 parentSize) {
    const ContentSizeFitter* fitter = parts.fitter;
    if (!fitter || !fitter->enabled()) return;
    const FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
    RectTransform* rt = parts.rect;
    if (mode == FitMode::Unconstrained || !rt) return;
    const LayoutSizes sizes = ElementSizes(go, axis, size);
    SetSizeInParent(*rt, axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred, parentSize);
}

// Leaves first: a group's needs come from its children's. A fitter's size
// depends only on its own content, so it is settled here too, before the
// group above reads it.
void CalculateInputs(const GameObject& go, Axis axis, glm::vec2 size, glm::vec2 parentSize, bool fits) {
    for (const Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (c.activeSelf()) CalculateInputs(c, axis, LocalSizeIn(c, size), size, true);
    }
    const UiParts parts = UiPartsOf(go);
    if (LayoutGroup* group = parts.group; group && group->enabled()) group->CalculateLayoutInput(axis, size);
    if (fits) Fit(go, parts, axis, size, parentSize);
}

// The root first: a group places its children, which then place theirs in
// the sizes they were given.
void Apply(const GameObject& go, Axis axis, glm::vec2 size) {
    if (LayoutGroup* group = UiPartsOf(go).group; group && group->enabled()) group->SetLayout(axis, size);
    for (const Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (c.activeSelf()) Apply(c, axis, LocalSizeIn(c, size));
    }
}

} // namespace

void CountLayoutController(int delta) {
    ControllerCount() += delta;
}

void RunLayout() {
    if (ControllerCount() <= 0) return;
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        const GameObject& root = canvas->gameObject();
        const glm::vec2 size = canvas->size(); // a canvas is the screen; nothing fits it
        // Widths first: wrapped text needs its width before its height is asked.
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            CalculateInputs(root, axis, size, size, false);
            Apply(root, axis, size);
        }
    }
}

} // namespace aisle
