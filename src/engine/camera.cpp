/*
 * Converts between world space and screen pixels for the enabled cameras, which register
 * themselves in one shared list. Conversions use the transform's position and rotation, the lens
 * fields once forced into a usable range, and the screen size. Camera space looks down +z; pixels
 * count from the bottom left, y upwards.
 */
#include "platform/camera.h"

#include "platform/application.h"
#include "platform/object.h"
#include "platform/reflect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

namespace {
// The list does not own its cameras: OnDisable must run before one is destroyed, or its pointer
// dangles here.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

glm::quat Orientation(const Transform& t) {
    return glm::normalize(t.rotation());
}
} // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Camera*>& Camera::All() {
    return Enabled();
}

Camera* Camera::main() {
    // With several main cameras, the one enabled earliest wins.
    for (Camera* c : Enabled())
        if (c->isMain) return c;
    return nullptr;
}

int Camera::pixelWidth() const {
    return std::max(Screen::width(), 1);
}
int Camera::pixelHeight() const {
    return std::max(Screen::height(), 1);
}

float Camera::tanHalfFov() const {
    // At 180 degrees the tangent would run to infinity; at 0 WorldToScreenPoints would divide by
    // zero.
    const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 0.01f, 179.0f) : 60.0f;
    return std::tan(glm::radians(fov) * 0.5f);
}

float Camera::nearPlane() const {
    return std::isfinite(nearClipPlane) ? std::max(nearClipPlane, 1e-4f) : 0.3f;
}

float Camera::farPlane() const {
    const float near = nearPlane();
    // Kept beyond the near plane, since the projection divides by their difference: near 0.3 with
    // far 0.1 gives 0.3004.
    return std::isfinite(farClipPlane) ? std::max(farClipPlane, near * 1.001f + 1e-4f) : 1000.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The conjugate is the inverse only for a unit quaternion, hence Orientation's normalising.
    return glm::mat4_cast(glm::conjugate(Orientation(t))) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    // Left-handed because camera space looks down +z.
    return glm::perspectiveLH_NO(2.0f * std::atan(tanHalfFov()), aspect(), nearPlane(), farPlane());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 screen;
    WorldToScreenPoints(&world, &screen, 1);
    return screen;
}

void Camera::WorldToScreenPoints(const glm::vec3* world, glm::vec3* screen, size_t count) const {
    const Transform& t = transform();
    const glm::quat toCamera = glm::conjugate(Orientation(t));
    const glm::vec3 eye = t.position();
    const float tanHalf = tanHalfFov();
    const float aspectRatio = aspect();
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3 local = toCamera * (world[i] - eye);
        // A point in the camera's own plane has no projection; nudging it keeps the result finite.
        constexpr float kMinDepth = 1e-6f;
        const float depth = std::abs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
        const float halfHeight = depth * tanHalf;
        const float ndcX = local.x / (halfHeight * aspectRatio);
        const float ndcY = local.y / halfHeight;
        // With a 90 degree field of view and a height of 600, local y 1 at depth 2 gives ndcY 0.5
        // and pixel 450. The z returned is signed: behind the camera it is negative, and x and y
        // come out mirrored.
        screen[i] = {(ndcX + 1.0f) * 0.5f * width, (ndcY + 1.0f) * 0.5f * height, local.z};
    }
}

glm::vec3 Camera::ScreenToCameraDirection(const glm::vec2& screen) const {
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    const float tanHalf = tanHalfFov();
    // Not normalised: with z at 1, scaling by a depth reaches the plane at that depth, which is
    // the z WorldToScreenPoints returns.
    return {ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Transform& t = transform();
    return t.position() + Orientation(t) * (ScreenToCameraDirection(screen) * screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const Transform& t = transform();
    const glm::quat rotation = Orientation(t);
    const glm::vec3 direction = ScreenToCameraDirection(screen);
    return {t.position() + rotation * (direction * nearPlane()), glm::normalize(rotation * direction)};
}

} // namespace aisle
