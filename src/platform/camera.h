#pragma once
// Cameras and the mapping between the world and the screen.
//
// A camera looks along its transform's forward (+z), with its right() to the
// right of the screen and its up() upwards; its scale plays no part. Screen
// points are pixels from the bottom-left corner of the current screen
// (Screen::width() x Screen::height(), read on every call), the same frame the
// pointer is reported in. The z of a screen point is the distance in front of
// the camera along its forward axis; points behind it have a negative z.
#include "platform/component.h"
#include "platform/geometry.h"

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace aisle {

class Camera : public Component {
  public:
    static constexpr std::string_view kTypeName = "Camera";
    template <class F> static void Reflect(F& f) {
        f.data("fieldOfView", &Camera::fieldOfView)
            .data("nearClipPlane", &Camera::nearClipPlane)
            .data("farClipPlane", &Camera::farClipPlane)
            .data("isMain", &Camera::isMain);
    }

    float fieldOfView = 60.0f; // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool isMain = true;

    // The first camera, in the order they were enabled, that is enabled on an
    // active object and marked main; null when there is none.
    static Camera* main();
    // Every camera enabled on an active object, in the order they were enabled.
    static const std::vector<Camera*>& All();

    int pixelWidth() const;  // the screen's, at least 1
    int pixelHeight() const; // the screen's, at least 1
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    // World to camera space: x right, y up, z forward.
    glm::mat4 worldToCameraMatrix() const;
    // Camera space to clip space; depth runs -1..1 from the near to the far plane.
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // WorldToScreenPoint of each of `count` points, the camera's pose and lens
    // worked out once for them all; the same answers to the bit.
    void WorldToScreenPoints(const glm::vec3* world, glm::vec3* screen, size_t count) const;
    // The world point at the screen position (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the screen position, with a unit direction.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() final;
    void OnDisable() final;

  private:
    // Clip values kept usable whatever the scene data says.
    float tanHalfFov() const;
    float nearPlane() const;
    float farPlane() const;
    glm::vec3 ScreenToCameraDirection(const glm::vec2& screen) const; // z = 1
};

} // namespace aisle
