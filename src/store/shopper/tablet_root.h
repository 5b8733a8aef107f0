#pragma once
// The holder that carries the tablet in front of the shopper's camera rig: at
// rest beside the view, brought into view for the messenger, or hidden while
// the shopper steps into a line or walks to the cash box.
#include "platform/object.h"
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace aisle {

class Camera;

enum class TABLETROOT : int32_t { IDLE = 0, HIDE = 1, VIEW = 2 };

template <> struct EnumNames<TABLETROOT> {
    static constexpr std::array<std::string_view, 3> names{"IDLE", "HIDE", "VIEW"};
};

class TabletRoot : public Component {
  public:
    static constexpr std::string_view kTypeName = "TabletRoot";
    template <class F> static void Reflect(F& f) {
        f.state("basePosition", &TabletRoot::basePosition)
            .state("hidePosition", &TabletRoot::hidePosition)
            .state("targetPosition", &TabletRoot::targetPosition)
            .state("baseRotation", &TabletRoot::baseRotation)
            .state("targetRotation", &TabletRoot::targetRotation)
            .state("baseCameraRotation", &TabletRoot::baseCameraRotation)
            .state("isDone", &TabletRoot::isDone)
            .state("isFinished", &TabletRoot::isFinished)
            .state("aspectMultiply", &TabletRoot::aspectMultiply)
            .state("tabletRootState", &TabletRoot::tabletRootState);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Brings the tablet up in front of the camera, facing it.
    void ViewToPlayer();
    // Back to the idle place (unless the list is finished), or out of view.
    void SetVisible(bool visible);
    // The list is complete: the next SetVisible hides the tablet for good.
    void SetFinished() { isFinished = true; }

    TABLETROOT GetState() const { return tabletRootState; }
    bool IsDone() const { return isDone; }

  private:
    glm::vec3 basePosition{0.0f};
    glm::vec3 hidePosition{0.0f};
    glm::vec3 targetPosition{0.0f};
    glm::quat baseRotation{1, 0, 0, 0};
    glm::quat targetRotation{1, 0, 0, 0};
    glm::quat baseCameraRotation{1, 0, 0, 0};
    bool isDone = true;
    bool isFinished = false;
    Ref<Camera> cam;
    float aspectMultiply = 1.0f;
    TABLETROOT tabletRootState = TABLETROOT::IDLE;
};

} // namespace aisle
