#pragma once
// One thing the interface draws this frame, as the window backend receives it.
#include "platform/color.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_anchor.h"

#include <string_view>

namespace aisle {

enum class UiDrawKind { Image, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    Rect rect;          // screen pixels, y up from the bottom-left; the same rectangle the pointer hits
    Color color;        // the graphic's colour times its button's tint
    float scale = 1.0f; // screen pixels per canvas unit, for sliced borders

    // Images. The sprite name views the component's own string: read it before game code runs again.
    std::string_view sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f; // clamped to 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool shadow = false; // a soft drop shadow under it

    // Texts, laid out with Font::Default() at fontSize, wrapping at rect.width when `wrap`.
    std::string_view text; // views the component's string, like `sprite`
    float fontSize = 0.0f; // screen pixels per em, best fit applied
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true; // draw only the lines that fit in rect.height
};

} // namespace aisle
