#pragma once
// The interface's sprites, drawn here as data rather than shipped as files.
// A few names are shapes (circle, rounded panel, arrow, star, tick, cross,
// heart, coin, crown, ...), matched by the word anywhere in the name so
// "ButtonBackground" and "panel_round" find theirs; any other name becomes a
// badge in a colour of its own with the name's first letters, so every icon
// the scenes ask for reads as something.
#include "window/pixel_image.h"

#include <string_view>

namespace aisle {

struct SpriteImage {
    PixelImage image;
    // Border for sliced drawing, in sprite pixels (= canvas units): the
    // corners of this size keep their size, the middle stretches.
    float border = 0.0f;
};

SpriteImage GenerateSprite(std::string_view name);

// The soft shadow the interface draws under images that ask for one, and how
// far its fade reaches past the image's edge, in sprite pixels.
inline constexpr std::string_view kShadowSprite = "drop_shadow";
inline constexpr float kShadowSpread = 28.0f;

// A colour that stays the same for a name from run to run.
Color ColorForName(std::string_view name);

} // namespace aisle
