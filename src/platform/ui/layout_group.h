#pragma once
// Layout groups place their active children, in sibling order, every frame
// after the per-frame pass. A placed child is anchored at its parent's
// top-left corner; its size is kept unless the group controls it.
//
// Each frame the layout runs per axis, width first so that wrapped text
// knows its width before its height is asked: first every group works out,
// from the leaves up, what room its children need (min, preferred and
// flexible sizes, as texts and nested groups report them); then, from the
// root down, content size fitters size their own objects and groups place
// their children.
#include "platform/component.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_anchor.h"

#include <array>
#include <glm/vec2.hpp>
#include <string_view>

namespace aisle {

struct RectOffset {
    template <class F> static void Reflect(F& f) {
        f.data("left", &RectOffset::left)
            .data("right", &RectOffset::right)
            .data("top", &RectOffset::top)
            .data("bottom", &RectOffset::bottom);
    }
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// What an element asks of its group along one axis, in canvas units.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f; // share of the room left over; 0 takes none
};

class LayoutGroup : public Component {
  public:
    template <class F> static void Reflect(F& f) {
        f.data("padding", &LayoutGroup::padding).data("childAlignment", &LayoutGroup::childAlignment);
    }

    RectOffset padding;
    // Where the children sit when they leave room over.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The two steps of the layout pass, for one axis; `size` is the group's
    // own rectangle size in canvas units.
    virtual void CalculateLayoutInput(Axis axis, glm::vec2 size) = 0;
    virtual void SetLayout(Axis axis, glm::vec2 size) = 0;
    // What the group asks of its own parent, from the last CalculateLayoutInput.
    const LayoutSizes& sizes(Axis axis) const { return sizes_[static_cast<int>(axis)]; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    LayoutSizes& sizesOn(Axis axis) { return sizes_[static_cast<int>(axis)]; }
    // The children a group places: active, with a rectangle, in sibling order.
    int LayoutChildCount() const;
    static RectTransform* LayoutRectOf(const GameObject& child);
    template <class Fn> void ForEachLayoutChild(Fn&& fn) const;
    // Anchors the child at the top-left corner on the axis, puts its
    // rectangle's near edge `pos` from that corner, inwards, and makes it `length` long.
    static void PlaceChild(RectTransform& child, Axis axis, float pos, float length);
    // Where content `required` long starts on the axis, padding and alignment applied.
    float StartOffset(Axis axis, glm::vec2 size, float required) const;

  private:
    std::array<LayoutSizes, 2> sizes_{};
};

template <class Fn> void LayoutGroup::ForEachLayoutChild(Fn&& fn) const {
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        if (RectTransform* rt = LayoutRectOf(go)) fn(*rt);
    }
}

// Stacks the children along one axis with `spacing` between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    template <class F> static void Reflect(F& f) {
        LayoutGroup::Reflect(f);
        f.data("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .data("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .data("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .data("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .data("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    }

    float spacing = 0.0f;
    // Off (the default), a child keeps its own size and is only moved; on,
    // the group sizes it from what it asks for (its text or nested group).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Gives every child a share of the room left over: a controlled child
    // grows into it, an uncontrolled one is spread out.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(Axis axis, glm::vec2 size) override;
    void SetLayout(Axis axis, glm::vec2 size) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis stackAxis) : stackAxis_(stackAxis) {}

  private:
    bool controls(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool expands(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis, glm::vec2 size) const;
    void SetAcross(Axis axis, glm::vec2 size);
    void SetAlong(Axis axis, glm::vec2 size);

    Axis stackAxis_;
};

// Children top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    static constexpr std::string_view kTypeName = "VerticalLayoutGroup";
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

// Children left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    static constexpr std::string_view kTypeName = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

} // namespace aisle
