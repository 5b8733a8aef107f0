#pragma once
// The random look of a walking figure, shared by the map's passers-by and the
// store's shoppers: one of its hair pieces shown, and the hue of one body
// material changed while its saturation, value and opacity stay. Each caller
// draws the numbers from its own source, so the draw order stays its own.
#include "platform/ref.h"

#include <cstddef>
#include <vector>

namespace aisle {

class GameObject;
class MeshRenderer;

// The body material whose hue a walker's look changes: the jacket.
inline constexpr size_t kWalkerTintedMaterial = 5;

// Shows the hair piece at `chosen` and hides the others.
void ShowOneHair(const std::vector<Ref<GameObject>>& hairs, int chosen);
// Gives the body's tinted material the hue `hue` (0..1); a body with fewer
// materials is left as it is.
void TintWalkerBody(MeshRenderer* body, float hue);

} // namespace aisle
