#pragma once
// LootBox: one unopened box on the loot room's stand. A tap on it (or the
// room's open button) plays its "Opening" animation; the animation's events
// raise the effect (CreateFX) and open it (Open), which hands the box's
// rarity to the vault's slot roller.
//
// Scene data of a box template, e.g.
//   { "type": "LootBox", "rarity": "BRAND", "openFX": "LootOpenFX", "offsetFX": [0, 0.5, 0], "lid": "lid" }
// beside an Animator with an "Opening" state and a BoxCollider for the tap.
#include "platform/component.h"
#include "platform/reflect.h"
#include "wardrobe/clothes_library.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Animator;
class Collider;

class LootBox : public Component {
  public:
    static constexpr std::string_view kTypeName = "LootBox";
    template <class F> static void Reflect(F& f) {
        f.data("rarity", &LootBox::rarity)
            .data("openFX", &LootBox::openFX)
            .data("offsetFX", &LootBox::offsetFX)
            .data("lid", &LootBox::lid)
            .state("isOpen", &LootBox::isOpen);
    }

    // The animator is taken at creation, so the box opens even when asked in the frame it appeared.
    void Awake() override;
    void Update() override;
    void OnAnimationEvent(std::string_view name) override;

    void StartOpening();
    void CreateFX();
    void Open();
    bool IsOpen() const { return isOpen; }

    ITEMRARITY rarity = ITEMRARITY::MASS;
    Template openFX;
    glm::vec3 offsetFX{0.0f};
    // The lid swings open with the "Opening" state's time; optional.
    Ref<Transform> lid;
    bool isOpen = false;

  private:
    Ref<Animator> animator;
};

} // namespace aisle
