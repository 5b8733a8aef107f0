/*
 * Checks that the camera's conversions between world and screen agree with one another, with its
 * matrices and with its own axes, and that degenerate input never yields NaN or infinity. A
 * projection test sets the screen size in the global device state, places a camera in the scene,
 * then compares one conversion with its inverse or with numbers worked out by hand. Because that
 * state and the runtime are shared, the fixture resets the scene and puts the device data back
 * around each test. The last test follows which camera counts as main while cameras are switched
 * off, deactivated and destroyed.
 */
#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/camera.h"
#include "platform/scene.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace aisle {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // This is a copy, while SetScreen writes through the reference DeviceData() returns.
        // Without restoring it, a 0x0 screen from one test would carry over into the next.
        saved_ = DeviceData();
    }
    void TearDown() override {
        DeviceData() = saved_;
        Runtime::Get().Reset();
    }
    static void SetScreen(int width, int height) {
        DeviceData().screenWidth = width;
        DeviceData().screenHeight = height;
    }
    // The camera belongs to the scene, so the pointer must not be used after Runtime::Reset. Loops
    // that reset per case make a new one each time.
    static Camera* MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler) {
        GameObject* go = Scene::Create(name);
        go->transform().SetLocalPosition(position);
        go->transform().SetLocalEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // Takes from the offset its part along the ray; what is left is perpendicular, and its length
    // is the distance. For offset {3, 4, 0} and direction {1, 0, 0} the dot product is 3, which
    // leaves {0, 4, 0} and a distance of 4. The ray counts as an endless line here, so a point
    // behind its origin can also give 0.
    static float DistanceToRay(const Ray& ray, glm::vec3 point) {
        const glm::vec3 d = glm::normalize(ray.direction);
        const glm::vec3 v = point - ray.origin;
        return glm::length(v - d * glm::dot(v, d));
    }

  private:
    DeviceState saved_;
};

TEST_F(CameraTest, ProjectedPointsCastBackOntoTheirRay) {
    struct Case {
        const char* what;
        int width, height;
        glm::vec3 position, euler;
        float fov;
        glm::vec3 world;
    };
    const Case cases[] = {
        {"portrait, straight ahead", 1080, 1920, {0, 0, 0}, {0, 0, 0}, 60, {0.3f, -0.2f, 4}},
        {"turned and tilted", 1080, 1920, {1, 1.6f, -2}, {20, 135, 0}, 60, {0, 0.5f, -4}},
        {"rolled, wide screen", 1920, 1080, {-3, 2, 5}, {-10, 250, 15}, 75, {-6, 1, 4}},
        {"narrow field of view", 720, 1280, {0, 10, 0}, {90, 0, 0}, 20, {0.4f, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        SetScreen(c.width, c.height);
        Camera* cam = MakeCamera("Cam", c.position, c.euler);
        cam->fieldOfView = c.fov;
        const glm::vec3 screen = cam->WorldToScreenPoint(c.world);
        // Checked first, because for a point behind the camera the ray checks that follow would
        // mean nothing.
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_LT(DistanceToRay(ray, c.world), 1e-3f);
        EXPECT_GT(glm::dot(c.world - ray.origin, ray.direction), 0.0f); // in front, not behind
        // The screen point still carries its depth in z, so going back must give the very point
        // and not just some place on its ray.
        EXPECT_LT(glm::length(cam->ScreenToWorldPoint(screen) - c.world), 1e-3f);
    }
}

TEST_F(CameraTest, ScreenCentreRayLooksAlongForwardFromTheNearPlane) {
    SetScreen(1080, 1920);
    Camera* cam = MakeCamera("Cam", {2, 1.5f, -1}, {15, 200, 0});
    // Half of 1080 by 1920, the exact centre, where field of view and aspect have no influence on
    // the direction.
    const Ray ray = cam->ScreenPointToRay({540, 960});
    const glm::vec3 forward = cam->transform().forward();
    EXPECT_LT(glm::length(ray.direction - forward), 1e-5f);
    EXPECT_LT(glm::length(ray.origin - (cam->transform().position() + forward * cam->nearClipPlane)), 1e-5f);
}

TEST_F(CameraTest, ScreenAxesFollowTheCamerasRightAndUp) {
    SetScreen(100, 100);
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90; // the screen's edge lies at 45 degrees
    // At depth 1 the half-width in view is tan(45°) = 1 on a square screen, so x = 1 lands on the
    // right edge at 100 while y stays at the middle, 50. The z returned is the depth in world
    // units.
    const glm::vec3 right = cam->WorldToScreenPoint({1, 0, 1});
    EXPECT_NEAR(right.x, 100.0f, 1e-3f);
    EXPECT_NEAR(right.y, 50.0f, 1e-3f);
    EXPECT_NEAR(right.z, 1.0f, 1e-6f);
    // Half of the half-height above the middle: 50 + 0.5 * 50 = 75. Screen y therefore grows
    // upward, with 0 at the bottom.
    const glm::vec3 up = cam->WorldToScreenPoint({0, 0.5f, 1});
    EXPECT_NEAR(up.x, 50.0f, 1e-3f);
    EXPECT_NEAR(up.y, 75.0f, 1e-3f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -3}).z, 0.0f); // behind
}

TEST_F(CameraTest, MatricesAgreeWithTheProjection) {
    SetScreen(1080, 1920);
    Camera* cam = MakeCamera("Cam", {1, 2, 3}, {10, 30, 5});
    const glm::vec3 world{2, 1.5f, 8};
    // The product applies from right to left: world to camera space first, then the projection.
    const glm::vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = cam->WorldToScreenPoint(world);
    // Normalized coordinates run from -1 to 1, so adding 1 and halving gives the fraction of the
    // screen: 0 becomes 0.5, which is pixel 540 across.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, screen.y, 1e-2f);
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
    // The near plane maps to depth -1, the far plane to +1.
    const glm::mat4 p = cam->projectionMatrix();
    // Both points have positive z: camera space looks along +z here, unlike the usual OpenGL
    // convention of -z.
    const glm::vec4 nearPoint = p * glm::vec4(0, 0, cam->nearClipPlane, 1);
    const glm::vec4 farPoint = p * glm::vec4(0, 0, cam->farClipPlane, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, DegenerateScreensAndPlanesStayFinite) {
    struct Case {
        const char* what;
        int width, height;
        float fov, nearPlane;
        glm::vec3 world;
    };
    // The rows drive to zero the values a projection divides by or scales with: screen size, depth
    // of the point, field of view and near distance. Only finiteness is asked for, since no
    // particular result is right in these cases.
    const Case cases[] = {
        {"1x1 screen", 1, 1, 60, 0.3f, {0.2f, 0.1f, 3}},
        {"0x0 screen", 0, 0, 60, 0.3f, {0.2f, 0.1f, 3}},
        {"point in the camera's plane", 1080, 1920, 60, 0.3f, {1, 0, 0}},
        {"no field of view", 1080, 1920, 0, 0.3f, {0, 0, 3}},
        {"no near plane", 1080, 1920, 60, 0, {0, 0, 3}},
    };
    auto finite = [](glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        SetScreen(c.width, c.height);
        Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
        cam->fieldOfView = c.fov;
        cam->nearClipPlane = c.nearPlane;
        EXPECT_TRUE(finite(cam->WorldToScreenPoint(c.world)));
        const Ray ray = cam->ScreenPointToRay({0.5f, 0.5f});
        EXPECT_TRUE(finite(ray.origin));
        EXPECT_TRUE(finite(ray.direction));
        EXPECT_TRUE(finite(cam->ScreenToWorldPoint({0.5f, 0.5f, 2})));
        const glm::mat4 m = cam->projectionMatrix();
        // glm stores matrices by column, so m[i] is a column; its first three numbers and its w
        // together cover all sixteen entries.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(finite(glm::vec3(m[i])) && std::isfinite(m[i].w));
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first but not marked main, so creation order alone cannot make it win.
    Camera* overlay = MakeCamera("Overlay", {}, {});
    overlay->isMain = false;
    Camera* first = MakeCamera("First", {}, {});
    Camera* second = MakeCamera("Second", {}, {});
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object must count just like disabling the camera itself.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Scene::Destroy(&first->gameObject());
    // A frame of zero length lets the destruction finish without moving time on.
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Camera::main(), nullptr);
    // Second still exists but its object is inactive, so All() leaves it out as well; overlay
    // stays in the list although it is not marked main.
    EXPECT_EQ(Camera::All(), std::vector<Camera*>{overlay});
}

} // namespace
} // namespace aisle
