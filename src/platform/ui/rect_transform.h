#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1
// its top-right); the pivot is the fraction of the element's own rectangle
// that anchoredPosition places. Equal anchors give a fixed size (sizeDelta);
// spread anchors stretch with the parent, sizeDelta then adding to the
// stretched size. Units are canvas units (see Canvas).
//
// Interface elements are placed by these fields only: the object's Transform
// position and rotation are not used. Its localScale is: it scales the
// element and its children about the pivot on screen (a pulsing row), while
// layout keeps working with the unscaled sizes.
#include "platform/component.h"
#include "platform/ui/rect.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace aisle {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
  public:
    static constexpr std::string_view kTypeName = "RectTransform";
    template <class F> static void Reflect(F& f) {
        f.data("anchorMin", &RectTransform::anchorMin)
            .data("anchorMax", &RectTransform::anchorMax)
            .data("pivot", &RectTransform::pivot)
            .data("anchoredPosition", &RectTransform::anchoredPosition)
            .data("sizeDelta", &RectTransform::sizeDelta)
            .data("safeArea", &RectTransform::safeArea);
    }

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // Keeps the rectangle clear of the strip the device lays over the bottom
    // of the screen (the advert banner, UI::bottomInset): a rectangle that
    // stretches upright gives that strip up; one of fixed height anchored to
    // the bottom rises by the strip, keeping its own gap above it; any other
    // that reaches into the strip rises just clear of it. Off, the rectangle
    // ignores the strip, as a backdrop should.
    bool safeArea = false;

    // The rectangle in its own canvas units with the pivot at the origin. A
    // canvas's own rectangle is the whole screen in canvas units, whatever
    // its fields say.
    Rect rect() const;
    // The rectangle on screen in pixels, y up from the bottom-left, after the
    // canvas scale and the local scales of the object and its parents.
    Rect ScreenRect() const;
    // Changes sizeDelta so that the rectangle is `size` long along `axis`
    // with the anchors it has now.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
};

} // namespace aisle
