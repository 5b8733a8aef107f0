#pragma once
// The card terminal at the cash box. The scene binds its two operations: the
// first turns the camera toward the terminal and shows its message (bound to
// the checkout's declined payment), the second opens the store's fail menu
// (bound as the event of that name in the animation the first one plays).
#include "platform/reflect.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Animator;
class Camera;

class PayTerminal : public Component {
  public:
    static constexpr std::string_view kTypeName = "PayTerminal";
    template <class F> static void Reflect(F& f) {
        f.data("payText", &PayTerminal::payText)
            .data("animator", &PayTerminal::animator)
            .state("cam", &PayTerminal::cam)
            .state("isWork", &PayTerminal::isWork)
            .state("targetPosition", &PayTerminal::targetPosition)
            .method("ActiveFail", &PayTerminal::ActiveFail)
            .method("ActiveFailUI", &PayTerminal::ActiveFailUI);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnAnimationEvent(std::string_view name) override;

    void ActiveFail();
    void ActiveFailUI();

    // ---- scene data ----
    Ref<GameObject> payText; // the 3D label's object; its text is set in the scene
    Ref<Animator> animator;

    // ---- working state ----
    Ref<Camera> cam;
    bool isWork = false; // the camera is turning toward the terminal
    glm::vec3 targetPosition{0.0f};
};

} // namespace aisle
