/*
 * Dresses a shopper once at start, drawing first a hair piece and then a hue from one shared
 * sequence, before the walk begins.
 */
#include "store/floor/npc.h"

#include "map/walker_look.h"
#include "platform/renderer.h"

#include <algorithm>

namespace aisle {

void NPC::Start() {
    PickHair();
    TintBody();
    PathWalker::Start();
}

// A zero state is replaced because xorshift maps zero to itself.
float NPC::NextLook() {
    // xorshift32: plenty for picking a hair piece and a hue.
    uint32_t x = lookSeed == 0 ? kFirstLookSeed : lookSeed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    lookSeed = x;
    // The upper 24 bits fit a float exactly, so the quotient never rounds up to 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void NPC::PickHair() {
    if (hairs.empty()) return;
    const int count = static_cast<int>(hairs.size());
    ShowOneHair(hairs, std::min(static_cast<int>(NextLook() * static_cast<float>(count)), count - 1));
}

void NPC::TintBody() {
    TintWalkerBody(meshRenderer.get(), NextLook());
}

} // namespace aisle
