#pragma once
// A short burst that plays once where it was made and then removes itself:
// its children fly out from its centre and shrink to nothing over `lifetime`
// seconds. The store's small effects (a discounted product taken, a product
// leaving the belt, a coupon's stars) are templates made of one, so the
// clones each of them leaves behind do not pile up in the scene. Children
// with a RectTransform move by their anchored position (an effect on a
// canvas), the others by their local position.
//
// Scene data: { "type": "EffectBurst", "lifetime": 0.6, "spread": 2.0 }
#include "platform/reflect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class RectTransform;

class EffectBurst : public Component {
  public:
    static constexpr std::string_view kTypeName = "EffectBurst";
    template <class F> static void Reflect(F& f) {
        f.data("lifetime", &EffectBurst::lifetime)
            .data("spread", &EffectBurst::spread)
            .state("age", &EffectBurst::age);
    }

    void Start() override;
    void Update() override;

    // ---- scene data ----
    float lifetime = 0.6f; // seconds from the clone to its removal
    float spread = 2.0f;   // how much farther out than it starts each child ends, in multiples of its offset

    // ---- working state ----
    float age = 0.0f;

  private:
    struct Piece {
        Ref<Transform> transform;
        RectTransform* rect = nullptr;
        glm::vec3 position{0.0f};
        glm::vec2 anchored{0.0f};
        glm::vec3 scale{1.0f};
    };
    std::vector<Piece> pieces; // filled once when the burst starts
};

} // namespace aisle
