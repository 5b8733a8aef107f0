#include "store/floor/npc.h"

#include "platform/color.h"
#include "platform/object.h"
#include "platform/renderer.h"

#include <algorithm>

namespace aisle {

void NPC::Start() {
    PickHair();
    TintBody();
    PathWalker::Start();
}

float NPC::NextLook() {
    // xorshift32: plenty for picking a hair piece and a hue.
    uint32_t x = lookSeed == 0 ? kFirstLookSeed : lookSeed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    lookSeed = x;
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void NPC::PickHair() {
    if (hairs.empty()) return;
    const int count = static_cast<int>(hairs.size());
    const int chosen = std::min(static_cast<int>(NextLook() * static_cast<float>(count)), count - 1);
    for (size_t i = 0; i < hairs.size(); ++i)
        if (GameObject* hair = hairs[i].get()) hair->SetActive(static_cast<int>(i) == chosen);
}

void NPC::TintBody() {
    MeshRenderer* body = meshRenderer.get();
    if (!body || body->materials.size() <= kTintedMaterial) return;
    Color& color = body->materials[kTintedMaterial].color;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(color, h, s, v);
    const float alpha = color.a;
    color = Color::HSVToRGB(NextLook(), s, v);
    color.a = alpha;
}

} // namespace aisle
