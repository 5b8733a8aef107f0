/*
 * Applies a walker's look to its scene objects: which hair piece is active, and the hue of one
 * body material.
 */
#include "map/walker_look.h"

#include "platform/color.h"
#include "platform/object.h"
#include "platform/renderer.h"

namespace aisle {

// A `chosen` outside the list, such as -1, hides all the pieces.
void ShowOneHair(const std::vector<Ref<GameObject>>& hairs, int chosen) {
    for (size_t i = 0; i < hairs.size(); ++i)
        if (GameObject* hair = hairs[i].get()) hair->SetActive(static_cast<int>(i) == chosen);
}

void TintWalkerBody(MeshRenderer* body, float hue) {
    if (!body || body->materials.size() <= kWalkerTintedMaterial) return;
    Color& color = body->materials[kWalkerTintedMaterial].color;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(color, h, s, v);
    // The HSV values carry no opacity, so it is kept aside and put back.
    const float alpha = color.a;
    color = Color::HSVToRGB(hue, s, v);
    color.a = alpha;
}

} // namespace aisle
