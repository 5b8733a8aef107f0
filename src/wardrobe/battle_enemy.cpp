/*
 * Picks a rival's look from a seed: Reroll puts the shared random generator in a known state and
 * draws one variant per part, and Awake passes it the battle count, so equal counts give equal
 * looks.
 */
#include "wardrobe/battle_enemy.h"

#include "platform/animator.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/random.h"
#include "wardrobe/fashion_battle.h"

namespace aisle {

namespace {

void ShowOneOf(const std::vector<Ref<GameObject>>& variants) {
    if (variants.empty()) return;
    for (const Ref<GameObject>& variant : variants)
        if (GameObject* go = variant.get()) go->SetActive(false);
    // The upper bound is exclusive: three variants draw 0, 1 or 2.
    const int pick = Random::Range(0, static_cast<int>(variants.size()));
    if (GameObject* go = variants[static_cast<size_t>(pick)].get()) go->SetActive(true);
}

} // namespace

void BattleEnemy::Awake() {
    animator = gameObject().GetComponent<Animator>();
    Reroll(FashionBattle::battleCount);
}

void BattleEnemy::Reroll(int32_t seed) {
    Random::InitState(static_cast<uint32_t>(seed));
    // The order of the parts counts: swapped, they would take each other's draws.
    for (const auto* part : {&headItems, &bodyItems, &legsItems, &footsItems})
        ShowOneOf(*part);
    Random::InitState(static_cast<uint32_t>(Clock::LocalTicks(Clock::Now())));
}

void BattleEnemy::CrossFade(std::string_view name, float time) {
    if (Animator* a = animator.get()) a->CrossFade(name, time);
}

} // namespace aisle
