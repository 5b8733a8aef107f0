#include "engine/ui/layout_pass.h"

#include "engine/ui/canvas_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_frame.h"
#include "engine/ui/ui_parts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

namespace aisle {
namespace {

std::vector<Component*>& Controllers() {
    static std::vector<Component*> controllers;
    return controllers;
}

bool CarriesController(const UiParts& parts) {
    return (parts.group && parts.group->enabled()) || (parts.fitter && parts.fitter->enabled());
}

// A subtree the pass lays out: the object of a controller with no controller
// above it up to its canvas.
struct LayoutRoot {
    const GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
};

// The canvas a controller lays out under, or null when a controller above it
// lays it out already (or it is on no canvas).
const Canvas* RootCanvasOf(const GameObject& go) {
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        const UiParts parts = UiPartsOf(above);
        if (parts.canvas) return parts.canvas;
        if (CarriesController(parts)) return nullptr;
    }
    return nullptr;
}

// An object's size, worked down from its canvas the way the walk from the
// canvas would have reached it.
glm::vec2 SizeUnder(const GameObject& go, const Canvas& canvas) {
    if (&go == &canvas.gameObject()) return canvas.size(); // a canvas is the screen; nothing fits it
    const Transform* parent = go.transform().parent();
    return parent ? LocalSizeIn(go, SizeUnder(parent->gameObject(), canvas)) : canvas.size();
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

// The controllers' objects and their ancestors, this frame: the only objects
// the pass has anything to do in. A subtree without a controller keeps the
// rects its group gave it.
std::vector<const GameObject*>& OnControllerPath() {
    static std::vector<const GameObject*> objects;
    return objects;
}

bool Visits(const GameObject& go) {
    const auto& path = OnControllerPath();
    return go.activeSelf() && std::find(path.begin(), path.end(), &go) != path.end();
}

// Leaves first: a group's needs come from its children's. A fitter's size
// depends only on its own content, so it is settled here too, before the
// group above reads it.
void CalculateInputs(const GameObject& go, Axis axis, glm::vec2 size, glm::vec2 parentSize, bool fits) {
    for (const Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (Visits(c)) CalculateInputs(c, axis, LocalSizeIn(c, size), size, true);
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
        if (Visits(c)) Apply(c, axis, LocalSizeIn(c, size));
    }
}

} // namespace

void AddLayoutController(Component& controller) {
    Controllers().push_back(&controller);
}

void RemoveLayoutController(Component& controller) {
    auto& list = Controllers();
    if (auto it = std::find(list.begin(), list.end(), &controller); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

void RunLayout() {
    const auto& controllers = Controllers();
    if (controllers.empty()) return;
    // Roots in canvas draw order; an object with two controllers is laid out once.
    static std::vector<LayoutRoot> roots;
    roots.clear();
    auto& path = OnControllerPath();
    path.clear();
    for (const Component* c : controllers)
        for (const Transform* t = &c->gameObject().transform(); t; t = t->parent()) {
            if (UiPartsOf(t->gameObject()).canvas) break;
            path.push_back(&t->gameObject());
        }
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        for (const Component* c : controllers) {
            const GameObject& go = c->gameObject();
            if (RootCanvasOf(go) != canvas) continue;
            const bool seen =
                std::any_of(roots.begin(), roots.end(), [&](const LayoutRoot& r) { return r.object == &go; });
            if (!seen) roots.push_back({&go, canvas});
        }
    }
    for (const LayoutRoot& root : roots) {
        // Widths first: wrapped text needs its width before its height is
        // asked. A fitting root may change its own width on the way, so the
        // sizes are taken again for the heights.
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            const glm::vec2 parentSize =
                SizeUnder(root.object->transform().parent()->gameObject(), *root.canvas);
            const glm::vec2 size = LocalSizeIn(*root.object, parentSize);
            CalculateInputs(*root.object, axis, size, parentSize, true);
            Apply(*root.object, axis, size);
        }
    }
}

} // namespace aisle
