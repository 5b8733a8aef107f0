#pragma once
// TutorialMap: on the map visits right after the first store is won (player
// level 2), a tap marker leads the avatar along a row of points, one after
// the other, and the tutorial hides itself after the last. It waits 2 s of
// play first; at any other level it hides itself for good.
//
// Scene data, e.g.
//   { "type": "TutorialMap", "tapRectTransform": "tapMarker",
//     "tutorialPoints": ["tutorialPoint0", "tutorialPoint1"] }
#include "platform/component.h"
#include "platform/reflect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class RectTransform;

class TutorialMap : public Component {
  public:
    static constexpr std::string_view kTypeName = "TutorialMap";
    template <class F> static void Reflect(F& f) {
        f.data("tapRectTransform", &TutorialMap::tapRectTransform)
            .data("tutorialPoints", &TutorialMap::tutorialPoints)
            .state("currentPointID", &TutorialMap::currentPointID)
            .state("isInit", &TutorialMap::isInit)
            .state("offsetTap", &TutorialMap::offsetTap)
            .state("resMultiply", &TutorialMap::resMultiply)
            .state("aspect", &TutorialMap::aspect)
            .state("startTimer", &TutorialMap::startTimer);
    }

    void Start() override;
    void FixedUpdate() override;

    void InitTutorial();
    // Places the tap marker over a world point.
    void SetTapPoint(const glm::vec3& transPos);

    // ---- scene data ----
    Ref<RectTransform> tapRectTransform;
    std::vector<Ref<Transform>> tutorialPoints;

    // ---- working state ----
    int currentPointID = -1;
    bool isInit = false;
    glm::vec3 offsetTap{0.0f, 0.07f, 0.0f};
    glm::vec2 resMultiply{1.0f};
    float aspect = 0.5625f;
    float startTimer = 2.0f;

    // The avatar is at a point when closer than this.
    static constexpr float kReachDistance = 2.0f;

  private:
    void ShowNextPoint();
    void CheckPoint();
};

} // namespace aisle
