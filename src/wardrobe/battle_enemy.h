#pragma once
// BattleEnemy: one rival figure of the fashion battle. Each outfit part has
// a few variants (pieces of the clothes catalogue on the rival's body); a
// roll shows one of each, so the rival's look follows from the seed alone.
//
// Scene data, e.g.
//   { "type": "BattleEnemy", "headItems": ["rivalA_head0", "rivalA_head1"], "bodyItems": [...],
//     "legsItems": [...], "footsItems": [...] }
// The animator on the same object has the states "Walking", "Idle",
// "LookLeft" and "KickLeft".
#include "platform/component.h"
#include "platform/reflect.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace aisle {

class Animator;
class GameObject;

class BattleEnemy : public Component {
  public:
    static constexpr std::string_view kTypeName = "BattleEnemy";
    template <class F> static void Reflect(F& f) {
        f.data("headItems", &BattleEnemy::headItems)
            .data("bodyItems", &BattleEnemy::bodyItems)
            .data("legsItems", &BattleEnemy::legsItems)
            .data("footsItems", &BattleEnemy::footsItems)
            .state("animator", &BattleEnemy::animator);
    }

    void Awake() override;

    // Seeds the shared generator with `seed`, shows one variant of each part
    // (an empty part draws nothing), then reseeds from the clock so later
    // draws do not repeat with every rival.
    void Reroll(int32_t seed);
    // Cross-fades the rival's animator, when it has one.
    void CrossFade(std::string_view name, float time);

    std::vector<Ref<GameObject>> headItems;
    std::vector<Ref<GameObject>> bodyItems;
    std::vector<Ref<GameObject>> legsItems;
    std::vector<Ref<GameObject>> footsItems;

    Ref<Animator> animator;
};

} // namespace aisle
