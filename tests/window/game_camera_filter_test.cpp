// The game's filter on the main camera becomes the frame's filter settings;
// without one the window's own settings are left alone.
#include "platform/camera.h"
#include "platform/image_filter.h"
#include "platform/scene.h"
#include "support/fixture_world.h"
#include "window/game_camera_filter.h"

#include <gtest/gtest.h>

namespace aisle {
namespace {

TEST(GameCameraFilterTest, TheMainCamerasFilterIsDrawnAndTakingItAwayTurnsItOff) {
    test::FixtureWorld world;
    Camera* camera = Scene::Create("Camera")->AddComponent<Camera>();
    ImageFilter filter{std::string(ImageFilters::kPosterizeOutline), {}};
    filter.material.texture = "mask";
    filter.material.SetFloat("_Weight", 0.5f);
    filter.material.SetFloat("_Threshold", 0.3f);
    filter.material.SetFloat("_Thickness", 2.0f);
    filter.material.SetFloat("_ColorCount", 6.0f);

    GameCameraFilter bridge;
    CameraFilterSettings settings;
    settings.enabled = true; // set by hand, as a test of the window does
    bridge.Apply(settings);
    EXPECT_TRUE(settings.enabled) << "no game filter: the settings stay";

    ImageFilters::Set(*camera, &filter);
    bridge.Apply(settings);
    EXPECT_TRUE(settings.enabled);
    EXPECT_EQ(settings.maskTexture, "mask");
    EXPECT_EQ(settings.weight, 0.5f);
    EXPECT_EQ(settings.threshold, 0.3f);
    EXPECT_EQ(settings.thickness, 2);
    EXPECT_EQ(settings.colorCount, 6);

    ImageFilters::Set(*camera, nullptr);
    bridge.Apply(settings);
    EXPECT_FALSE(settings.enabled);
}

} // namespace
} // namespace aisle
