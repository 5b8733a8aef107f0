#include "platform/ui/screen_anchor.h"

#include "platform/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace aisle {

void ScreenAnchor::Awake() {
    // Placed as soon as it exists: a scene's first frame is drawn before its
    // first update, and the panel must not show at its unanchored place then.
    Start();
    Update();
}

void ScreenAnchor::Start() {
    rect_ = gameObject().GetComponent<RectTransform>();
    canvas_ = gameObject().GetComponentInParent<Canvas>();
}

void ScreenAnchor::Update() {
    Camera* cam = Camera::main();
    RectTransform* rect = rect_.get();
    Canvas* canvas = canvas_.get();
    if (!cam || !rect || !canvas || !target) return;
    const glm::vec3 centre = target->position();
    const glm::vec3 up = target->up() * (worldHeight * 0.5f);
    const glm::vec3 world[3] = {centre, centre + up, centre - up};
    glm::vec3 screen[3];
    cam->WorldToScreenPoints(world, screen, 3);
    const glm::vec3& mid = screen[0];
    if (mid.z <= 0.0f) return; // behind the camera: leave the panel where it was
    const glm::vec3& top = screen[1];
    const glm::vec3& bottom = screen[2];
    const float scale = canvas->scaleFactor();
    if (scale <= 0.0f || rect->sizeDelta.y <= 0.0f) return;
    const float screenHeight = std::hypot(top.x - bottom.x, top.y - bottom.y) / scale;
    rect->anchoredPosition = glm::vec2(mid.x, mid.y) / scale;
    const float s = screenHeight / rect->sizeDelta.y;
    gameObject().transform().SetLocalScale(glm::vec3(s, s, 1.0f));
}

} // namespace aisle
