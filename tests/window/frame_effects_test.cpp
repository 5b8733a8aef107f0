// The frame's full-screen stages: the scaled scene buffer, edge smoothing,
// the post-processing layer and the camera filter.
#include "core/screen_effects.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window_fixture.h"

namespace aisle::test {
namespace {

using FrameEffectsTest = WindowTest;

TEST_F(FrameEffectsTest, ReducedRenderScaleStillFillsTheWindow) {
    Load("RenderBox");
    Render();
    const Rgb fullCentre = Centre();
    settings().renderScale = 0.5f;
    Render();
    EXPECT_EQ(window_->renderer().pipeline().sceneWidth(), kWidth / 2);
    EXPECT_EQ(window_->renderer().pipeline().sceneHeight(), kHeight / 2);
    EXPECT_LE(Distance(Centre(), fullCentre), 2);
    EXPECT_LE(Distance(At(2, 2), ToRgb(settings().clearColor)), 1);
    // The box edge lands where it does at full scale, to within a scene pixel.
    const int edge = [&] {
        int x = kWidth / 2;
        while (x < kWidth && Distance(At(x, kHeight / 2), fullCentre) < 30)
            ++x;
        return x;
    }();
    settings().renderScale = 1.0f;
    Render();
    int fullEdge = kWidth / 2;
    while (fullEdge < kWidth && Distance(At(fullEdge, kHeight / 2), fullCentre) < 30)
        ++fullEdge;
    EXPECT_NEAR(edge, fullEdge, 2);
}

TEST_F(FrameEffectsTest, GoodPresetSmoothsEdges) {
    Load("RenderBox");
    Scene::Find("Box")->transform().SetEulerAngles({0, 0, 30});
    const Rgb clear = ToRgb(settings().clearColor);
    // Pixels that are neither the face nor the background, along rows that
    // cross the slanted edges of the turned box.
    const auto edgesAt = [&](int preset) {
        settings().qualityPreset = preset;
        Render();
        const Rgb face = Centre();
        int blended = 0;
        for (int y = kHeight / 2 - 60; y <= kHeight / 2 + 60; y += 10)
            for (int x = 0; x < kWidth; ++x)
                blended += Distance(At(x, y), face) > 12 && Distance(At(x, y), clear) > 12;
        return blended;
    };
    EXPECT_EQ(edgesAt(1), 0);
    EXPECT_TRUE(window_->renderer().pipeline().direct()); // nothing asks for a pass of its own
    EXPECT_GE(edgesAt(2), 13);                            // both edges of every row
    EXPECT_FALSE(window_->renderer().pipeline().direct());
}

TEST_F(FrameEffectsTest, PostProcessingDarkensTheCornersAndGradesTheColours) {
    Load("RenderBox");
    Render();
    const Rgb corner = At(2, 2), centre = Centre();
    settings().postProcessing = true;
    Render();
    EXPECT_LT(At(2, 2).Luma(), corner.Luma() * 0.8) << "no vignette";
    EXPECT_NE(Distance(Centre(), centre), 0) << "no grade";
    EXPECT_LT(Distance(Centre(), centre), 40);
}

TEST_F(FrameEffectsTest, CameraFilterPosterisesAndOutlines) {
    Load("RenderBox");
    CameraFilterSettings& filter = settings().cameraFilter;
    filter.enabled = true;
    filter.colorCount = 2; // every channel fully off or on
    Render();
    const Rgb c = Centre();
    for (int channel : {c.r, c.g, c.b})
        EXPECT_TRUE(channel < 3 || channel > 252) << channel;
    // The box's outline is inked where its edge meets the background.
    Render();
    int x = kWidth / 2;
    while (x < kWidth && Distance(At(x, kHeight / 2), c) < 30)
        ++x;
    ASSERT_LT(x, kWidth);
    EXPECT_LT(At(x, kHeight / 2).Luma(), 40) << "no outline at x " << x;
}

TEST_F(FrameEffectsTest, CameraFilterWeightAndMaskScaleTheEffect) {
    Load("RenderBox");
    Render();
    const Rgb plain = Centre();
    CameraFilterSettings& filter = settings().cameraFilter;
    filter.enabled = true;
    filter.colorCount = 2;
    filter.weight = 0.0f;
    Render();
    EXPECT_LE(Distance(Centre(), plain), 1);
    filter.weight = 1.0f;
    filter.maskTexture = "Checker"; // half its squares are grey, so the filter shows only partly there
    Render();
    EXPECT_GT(Distance(Centre(), plain), 3);
}

} // namespace
} // namespace aisle::test

namespace aisle::test {
namespace {

// The game's CameraFilter on the main camera reaches the frame through the
// camera's image hook, and leaves it when switched off.
TEST_F(FrameEffectsTest, TheGamesCameraFilterPosterisesThePictureUntilItIsOff) {
    Load("RenderBox");
    Render();
    const Rgb plain = Centre();
    GameObject* camera = Scene::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    camera->SetActive(false); // the filter reads its shader when it wakes
    auto* filter = camera->AddComponent<CameraFilter>();
    filter->shader = std::string(ImageFilters::kPosterizeOutline);
    filter->colorCount = 2;
    camera->SetActive(true);
    backend_->Frame();
    Render();
    const Rgb c = Centre();
    for (int channel : {c.r, c.g, c.b})
        EXPECT_TRUE(channel < 3 || channel > 252) << channel;
    EXPECT_GT(Distance(c, plain), 3);
    filter->SetEnabled(false);
    backend_->Frame();
    Render();
    EXPECT_LE(Distance(Centre(), plain), 1);
}

} // namespace
} // namespace aisle::test
