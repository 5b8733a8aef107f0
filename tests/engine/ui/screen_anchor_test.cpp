/*
 * Checks that a ScreenAnchor keeps a panel over a world object as the camera sees it. Each test
 * creates a camera, a target and a canvas panel carrying the anchor, runs frames so that the
 * anchor can act, then reads the panel back.
 */
#include "platform/camera.h"
#include "platform/ui/screen_anchor.h"
#include "ui_test_support.h"

namespace aisle::uitest {
namespace {

class ScreenAnchorTest : public UiTest {};

// A panel pinned on an object straight ahead covers the object's projection:
// centred on screen, as tall as the object's height seen from the camera.
TEST_F(ScreenAnchorTest, PanelCoversTheProjectionOfItsTarget) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1080, 1920}, Case{540, 960}}) {
        // Removes the previous pass's objects first, or its camera and canvas would still be in
        // the scene.
        Runtime::Get().Reset();
        SetScreen(c.width, c.height);
        GameObject* eye = Scene::Create("Eye");
        auto* cam = eye->AddComponent<Camera>();
        GameObject* target = Scene::Create("Tablet");
        target->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* panel =
            MakeRect("Panel", *canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {900, 1200}});
        auto* anchor = panel->gameObject().AddComponent<ScreenAnchor>();
        anchor->target = &target->transform();
        anchor->worldHeight = 0.4f;
        Frame();
        Frame();
        const Rect screen = panel->ScreenRect();
        EXPECT_NEAR(screen.center().x, c.width * 0.5f, 0.5f) << c.width;
        EXPECT_NEAR(screen.center().y, c.height * 0.5f, 0.5f) << c.width;
        // The expected height comes from the camera itself, half of worldHeight above and below
        // the target, so no field of view is written into the test.
        const float top = cam->WorldToScreenPoint({0.0f, 0.2f, 2.0f}).y;
        const float bottom = cam->WorldToScreenPoint({0.0f, -0.2f, 2.0f}).y;
        EXPECT_NEAR(screen.height, top - bottom, 0.5f) << c.width;
    }
}

TEST_F(ScreenAnchorTest, TargetBehindTheCameraLeavesThePanelWhereItWas) {
    Scene::Create("Eye")->AddComponent<Camera>();
    GameObject* target = Scene::Create("Tablet");
    // The camera looks along +z, so a negative z is behind it.
    target->transform().SetLocalPosition({0.0f, 0.0f, -2.0f});
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel =
        MakeRect("Panel", *canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 400}, {900, 1200}});
    panel->gameObject().AddComponent<ScreenAnchor>()->target = &target->transform();
    Frame();
    // Compared exactly, since the position must be left untouched.
    EXPECT_EQ(panel->anchoredPosition, glm::vec2(300, 400));
}

} // namespace
} // namespace aisle::uitest
