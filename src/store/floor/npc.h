#pragma once
// NPC: another shopper walking the store on its waypoint loop. Each one looks
// its own: one of its hair pieces, and a random hue on the body's sixth
// material (the jacket). The looks come from the shoppers' own generator, not
// the game's: scenery must not change which lists, prices or thefts a store
// run draws.
//
// Scene data, e.g.
//   { "type": "NPC", "animator": "shopper1Body", "meshRenderer": "shopper1Body",
//     "hairs": ["shopper1Cap", "shopper1Bun"], "pathPoint": ["wp0", "wp1", "wp2"] }
#include "store/floor/path_walker.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace aisle {

class MeshRenderer;

class NPC : public PathWalker {
  public:
    static constexpr std::string_view kTypeName = "NPC";
    template <class F> static void Reflect(F& f) {
        ReflectWalk(f);
        f.data("meshRenderer", &NPC::meshRenderer).data("hairs", &NPC::hairs);
    }

    static constexpr float kIdleFadeSeconds = 0.5f;

    void Start() override;

    // The looks generator's state, carried across scenes so every visit
    // dresses the shoppers anew.
    static constexpr uint32_t kFirstLookSeed = 0x2545F491u;
    static inline uint32_t lookSeed = kFirstLookSeed;

    // ---- scene data ----
    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<GameObject>> hairs;

  protected:
    float IdleFadeSeconds() const override { return kIdleFadeSeconds; }

  private:
    // Uniform in [0, 1) from lookSeed.
    static float NextLook();
    void PickHair();
    void TintBody();
};

} // namespace aisle
