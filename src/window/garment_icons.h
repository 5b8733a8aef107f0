#pragma once
// The wardrobe's icons: each catalogue piece's silhouette in its colours on
// its rarity's background, and the rarity backgrounds of the grid cells.
#include "window/sprite_library.h"

#include <string_view>

namespace aisle {

// Names of the form "garment_..." and "rarity_...".
bool IsWardrobeIcon(std::string_view name);
SpriteImage GenerateWardrobeIcon(std::string_view name);

} // namespace aisle
