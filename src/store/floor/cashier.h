#pragma once
// The cashier at the checkout: sits down to work while the belt runs, goes
// idle when the receipt opens, and slaps in the failure scene, where the
// policeman appears beside it.
#include "platform/reflect.h"

#include <string_view>

namespace aisle {

class Animator;

class Cashier : public Component {
  public:
    static constexpr std::string_view kTypeName = "Cashier";
    template <class F> static void Reflect(F& f) {
        f.data("animator", &Cashier::animator)
            .data("headPoint", &Cashier::headPoint)
            .data("policeman", &Cashier::policeman);
    }

    void Awake() override;

    // Starts the cashier's work animation when the shopper begins unloading.
    void StartPlay();
    // Back to rest when the receipt menu opens.
    void StopPlay();
    // The failure scene: the policeman shows and the cashier slaps.
    void PlaySlap();

    // Where the failure scene's camera looks; the cashier's own position without a head point.
    glm::vec3 HeadPosition() const;

    // ---- scene data ----
    Ref<Animator> animator;
    Ref<Transform> headPoint;
    Ref<GameObject> policeman; // hidden in the scene until the slap
};

} // namespace aisle
