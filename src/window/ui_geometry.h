#pragma once
// The triangles an interface draw item becomes, in screen pixels with y up.
// Pure geometry, no GL: images in each of their types and fill methods, and
// where a text block sits in its rectangle.
#include "platform/font.h"
#include "platform/ui/draw_item.h"

#include <glm/vec2.hpp>
#include <vector>

namespace aisle {

struct UiVertex {
    glm::vec2 position{0.0f}; // screen pixels, y up
    glm::vec2 uv{0.0f};
    Color color;
};

// Texture coordinates of a picture: uvMin at the rectangle's bottom-left.
struct UvRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};
    glm::vec2 At(glm::vec2 fraction) const { return min + (max - min) * fraction; }
};

void AppendQuad(std::vector<UiVertex>& out, const Rect& rect, const UvRect& uv, Color color);

// What a sprite brings to an image: its pixel size and its sliced border.
struct SpriteMetrics {
    float width = 1.0f, height = 1.0f;
    float border = 0.0f; // in sprite pixels
};

// An image item: stretched (Simple, aspect kept on request), nine-sliced
// (Sliced) or partly shown (Filled: horizontal, vertical or radial).
void AppendImage(std::vector<UiVertex>& out, const UiDrawItem& item, const SpriteMetrics& sprite,
                 const UvRect& uv);

// Where the drop shadow of an image on `rect` is drawn: grown by `spread`
// on every side and dropped by a share of it, all in screen pixels.
Rect ShadowRect(const Rect& rect, float spread);

// The rectangle a simple image with preserveAspect fills: the sprite's
// shape, as large as fits, centred.
Rect FitAspect(const Rect& rect, float spriteAspect);

// A laid-out text block in its rectangle: the top-left corner of the block
// on screen, and how many of its lines are drawn.
struct TextPlacement {
    glm::vec2 topLeft{0.0f}; // screen pixels, y up
    size_t visibleLines = 0;
    float height = 0.0f; // of the visible lines
};
TextPlacement PlaceText(const UiDrawItem& item, const TextLayout& layout, float lineHeight);

TextAlign HorizontalAlign(TextAnchor anchor);

} // namespace aisle
