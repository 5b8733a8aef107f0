#pragma once
// The failure scene on the store's fail menu: the cashier slaps, the camera
// swings aside and back, the fail image shows and then the result menu opens.
// It runs once, from the moment the fail menu first becomes active.
#include "platform/reflect.h"

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Camera;

enum class FAILSTATE { EMPTY = 0, IDLE = 1, CASHIER = 2, SLAP = 3 };

template <> struct EnumNames<FAILSTATE> {
    static constexpr std::array<std::string_view, 4> names{"EMPTY", "IDLE", "CASHIER", "SLAP"};
};

class FailUI : public Component {
  public:
    static constexpr std::string_view kTypeName = "FailUI";
    template <class F> static void Reflect(F& f) {
        f.data("failImage", &FailUI::failImage)
            .data("timerFail", &FailUI::timerFail)
            .data("timerHide", &FailUI::timerHide)
            .state("timer", &FailUI::timer)
            .state("isShowFail", &FailUI::isShowFail)
            .state("cam", &FailUI::cam)
            .state("targetPosition", &FailUI::targetPosition)
            .state("slapPosition", &FailUI::slapPosition)
            .state("state", &FailUI::state);
    }

    void Start() override;
    void FixedUpdate() override;

    void SetState(FAILSTATE n_state);

    // ---- scene data ----
    Ref<GameObject> failImage;
    float timerFail = 2.0f; // before the fail image
    float timerHide = 1.5f; // after it, before the result menu

    // ---- working state ----
    float timer = 0.0f;
    bool isShowFail = false;
    Ref<Camera> cam;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 slapPosition{0.0f};
    FAILSTATE state = FAILSTATE::EMPTY;

  private:
    bool isResultOpened = false;

    void CheckState(float step);
    void CheckTimers(float step);
};

} // namespace aisle
