/*
 * Flattens the canvas trees into one list of draw items, rearmost first. From each outermost
 * canvas the walk carries a frame (origin, scale and local rectangle) down through the active
 * children, and each enabled graphic that would show something adds one item. The caller's vector
 * is emptied first, so it can be reused from frame to frame.
 */
#include "engine/ui/canvas_registry.h"
#include "engine/ui/rect_frame.h"
#include "engine/ui/ui_parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace aisle {
namespace {

Color Tinted(const Color& c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

void FillImage(const Image& image, UiDrawItem& item) {
    item.kind = UiDrawKind::Image;
    item.sprite = image.sprite;
    item.imageType = image.imageType;
    item.fillMethod = image.fillMethod;
    item.fillOrigin = image.fillOrigin;
    item.fillAmount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    item.fillClockwise = image.fillClockwise;
    item.preserveAspect = image.preserveAspect;
    item.shadow = image.shadow;
}

void FillText(const Text& text, const RectFrame& frame, UiDrawItem& item) {
    item.kind = UiDrawKind::Text;
    item.text = text.text;
    // The font size is chosen in the box's local units and only then scaled to the screen.
    item.fontSize = static_cast<float>(text.FontSizeForBox(frame.local.size())) * frame.scale.y;
    item.alignment = text.alignment;
    item.lineSpacing = text.lineSpacing;
    item.wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    item.truncate = text.verticalOverflow == VerticalWrapMode::Truncate;
}

// Whether the object's graphic shows anything; the item is filled in when it does.
bool Describe(const UiParts& parts, const RectFrame& frame, UiDrawItem& item) {
    item = UiDrawItem{};
    item.rect = frame.Screen();
    item.scale = frame.scale.y;
    item.color = parts.graphic->color;
    // The tint multiplies every channel, alpha included: 0.8 under a tint of 0.5 gives 0.4. A
    // disabled button leaves the graphic its own colour.
    if (const Button* button = parts.button; button && button->enabled())
        item.color = Tinted(item.color, button->tint());
    // Written as a negation so that a NaN alpha counts as invisible too.
    if (!(item.color.a > 0.0f)) return false;
    if (const Image* image = parts.image) {
        FillImage(*image, item);
        // FillImage has clamped the amount by now, so a negative fill is 0 here and draws nothing.
        return image->imageType != ImageType::Filled || item.fillAmount > 0.0f;
    }
    if (const Text* text = parts.text) {
        if (text->text.empty()) return false;
        FillText(*text, frame, item);
        return true;
    }
    return false;
}

// A held button and everything on it draw a little smaller about its centre,
// so the press reads as pushing it in; the hit rectangle stays as it was.
constexpr float kPressedScale = 0.95f;

RectFrame PressedFrame(const RectFrame& frame) {
    // With origin 100, scale 2 and local centre 50, the centre is at 200. The origin moves to 200
    // - 100 * 0.95 = 105 and the scale to 1.9, and 105 + 50 * 1.9 is 200 again.
    const glm::vec2 centre = frame.origin + frame.local.center() * frame.scale;
    return {centre + (frame.origin - centre) * kPressedScale, frame.scale * kPressedScale, frame.local};
}

// Back to front: an object before its children, children in sibling order.
void CollectIn(const GameObject& go, const UiParts& parts, const RectFrame& laidOut,
               std::vector<UiDrawItem>& out) {
    const bool pressed = parts.button && parts.button->isPressed() && parts.button->IsInteractable();
    // The children are laid out from this frame as well, so a label shrinks along with its held
    // button.
    const RectFrame frame = pressed ? PressedFrame(laidOut) : laidOut;
    if (parts.graphic && parts.graphic->enabled()) {
        UiDrawItem item;
        if (Describe(parts, frame, item)) out.push_back(item);
    }
    // Outside the test above, so an object with no visible graphic still has its children drawn.
    for (const Transform* child : go.transform().children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeSelf()) continue;
        const UiParts childParts = UiPartsOf(c);
        CollectIn(c, childParts, ChildFrame(frame, c, childParts.rect), out);
    }
}

} // namespace

void UI::CollectDrawItems(std::vector<UiDrawItem>& out) {
    out.clear();
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        const GameObject& root = canvas->gameObject();
        CollectIn(root, UiPartsOf(root), CanvasFrame(*canvas), out);
    }
}

} // namespace aisle
