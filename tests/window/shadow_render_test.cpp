// The key light's shadow map, and the platform's quality settings reaching
// the window: a box over a floor throws its shadow where the light says, at
// the presets that have shadows and within the shadow distance only.
#include "platform/camera.h"
#include "platform/quality.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window_fixture.h"

#include <glm/geometric.hpp>
#include <tuple>

namespace aisle::test {
namespace {

class ShadowRenderTest : public WindowTest {
  protected:
    // The fixture's box, raised over a wide floor the camera looks down on.
    void Build() {
        Load("RenderBox");
        GameObject* camera = Scene::Find("Main Camera");
        camera->transform().SetLocalPosition({0, 4, -2});
        camera->transform().SetEulerAngles({40, 0, 0});
        box_ = Scene::Find("Box");
        box_->transform().SetLocalPosition({0, 1.5f, 5});
        box_->GetComponent<MeshRenderer>()->size = {1, 1, 1};
        GameObject* floor = Scene::Create("Floor");
        floor->transform().SetLocalPosition({0, 0, 5});
        auto* r = floor->AddComponent<MeshRenderer>();
        r->shape = MeshShape::Plane;
        r->size = {30, 1, 30};
        r->materials.resize(1);
        r->materials[0].color = {0.9f, 0.9f, 0.9f, 1.0f};
        backend_->Frame();
    }

    // Where the box's shadow falls on the floor, and a point as far the other way.
    glm::ivec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
    std::pair<glm::ivec2, glm::ivec2> ShadowAndLit() {
        const glm::vec3 dir = glm::normalize(settings().lightDirection);
        const glm::vec3 centre = box_->transform().position();
        const glm::vec3 shadow = centre + dir * (-centre.y / dir.y);
        const glm::vec3 lit(2.0f * centre.x - shadow.x, 0.0f, 2.0f * centre.z - shadow.z);
        return {ScreenOf(shadow), ScreenOf(lit)};
    }
    int Luma(glm::ivec2 p) const { return At(p.x, p.y).Luma(); }
    void MoveBoxTo(float x) {
        glm::vec3 at = box_->transform().localPosition();
        at.x = x;
        box_->transform().SetLocalPosition(at);
    }

    GameObject* box_ = nullptr;
};

TEST_F(ShadowRenderTest, TheBoxShadowsTheFloorWhereTheLightPoints) {
    Build();
    const auto [shadow, lit] = ShadowAndLit();
    ASSERT_GT(shadow.x, 0);
    ASSERT_LT(shadow.x, kWidth);
    ASSERT_GT(shadow.y, 0);
    ASSERT_LT(shadow.y, kHeight);
    for (int preset : {1, 2}) {
        SCOPED_TRACE(kQualityPresets[static_cast<size_t>(preset)].name);
        settings().qualityPreset = preset;
        Render();
        EXPECT_LT(Luma(shadow), Luma(lit) * 0.8) << "no shadow under the light";
        EXPECT_GT(window_->renderer().scene().shadowCasters(), 1);
    }
}

TEST_F(ShadowRenderTest, NoShadowWithoutAMapOrBeyondTheDistance) {
    Build();
    const auto [shadow, lit] = ShadowAndLit();
    settings().qualityPreset = 0; // lit per vertex, no map
    Render();
    EXPECT_EQ(window_->renderer().scene().shadowCasters(), 0);
    EXPECT_NEAR(Luma(shadow), Luma(lit), 6);
    settings().qualityPreset = 1;
    settings().shadowDistance = 0.0f;
    Render();
    EXPECT_NEAR(Luma(shadow), Luma(lit), 6);
    // The floor there is about 6 units away: a shorter distance fades it out.
    settings().shadowDistance = 3.0f;
    Render();
    EXPECT_NEAR(Luma(shadow), Luma(lit), 6);
}

TEST_F(ShadowRenderTest, CastersOffAndAboveTheEyeThrowNoShadow) {
    Build();
    const auto [shadow, lit] = ShadowAndLit();
    settings().qualityPreset = 1;
    box_->GetComponent<MeshRenderer>()->castShadows = false;
    Render();
    EXPECT_NEAR(Luma(shadow), Luma(lit), 6);
    // A ceiling over the camera would darken the whole store.
    box_->GetComponent<MeshRenderer>()->castShadows = true;
    GameObject* ceiling = Scene::Create("Ceiling");
    ceiling->transform().SetLocalPosition({0, 5, 5});
    auto* r = ceiling->AddComponent<MeshRenderer>();
    r->shape = MeshShape::Box;
    r->size = {40, 0.1f, 40};
    Render();
    EXPECT_GT(Luma(lit), 150);
    EXPECT_LT(Luma(shadow), Luma(lit) * 0.8);
}

TEST_F(ShadowRenderTest, StillCastersAreDrawnOnceAndAMovingOneFollowsItsShadow) {
    Build();
    settings().qualityPreset = 1;
    // Casters count as still once they have held still for a second of frames.
    for (int frame = 0; frame < 62; ++frame)
        Render();
    const int drawn = window_->renderer().scene().shadowRedraws();
    Render();
    Render();
    EXPECT_EQ(window_->renderer().scene().shadowRedraws(), drawn)
        << "nothing moved, yet the map was drawn again";
    // Moved, the box leaves the still casters (drawn once more without it)
    // and its shadow goes with it on every frame.
    for (int step = 1; step <= 3; ++step) {
        MoveBoxTo(-0.4f * static_cast<float>(step));
        Render();
        const auto [shadow, lit] = ShadowAndLit();
        EXPECT_LT(Luma(shadow), Luma(lit) * 0.8) << "step " << step;
    }
    EXPECT_EQ(window_->renderer().scene().shadowRedraws(), drawn + 1);
}

// While a caster moves, the map is brought back to the still casters only
// where moving ones were drawn: the place a moving box has left is lit again
// on the next frame, and stays so.
TEST_F(ShadowRenderTest, AMovingCasterLeavesNoShadowBehind) {
    Build();
    settings().qualityPreset = 1;
    for (int frame = 0; frame < 62; ++frame)
        Render();
    // The first steps redraw the still casters without the box; from then
    // on only the box's own places are brought back. The last steps jump
    // clear of where it was.
    glm::ivec2 left(0), lit(0);
    for (int step = 1; step <= 6; ++step) {
        MoveBoxTo(step <= 4 ? -0.4f * static_cast<float>(step) : 1.5f);
        Render();
        const auto [shadow, litNow] = ShadowAndLit();
        EXPECT_LT(Luma(shadow), Luma(litNow) * 0.8) << "step " << step;
        if (step == 4) std::tie(left, lit) = std::pair{shadow, litNow};
        if (step >= 5) {
            EXPECT_NEAR(Luma(left), Luma(lit), 6) << "the old shadow stays at step " << step;
        }
    }
}

TEST_F(ShadowRenderTest, ThePlatformsQualityReachesTheWindow) {
    Build();
    // Set here, the window's own values hold while the platform does not move.
    settings().qualityPreset = 0;
    Render();
    EXPECT_EQ(settings().qualityPreset, 0);
    QualitySettings::SetShadowDistance(12.0f);
    Render();
    EXPECT_EQ(settings().qualityPreset, 0);
    EXPECT_FLOAT_EQ(settings().shadowDistance, 12.0f);
    QualitySettings::SetQualityLevel(1);
    ScalableBufferManager::ResizeBuffers(0.5f, 0.5f);
    Render();
    EXPECT_EQ(settings().qualityPreset, 1);
    EXPECT_FLOAT_EQ(settings().renderScale, 0.5f);
    EXPECT_FALSE(window_->renderer().pipeline().direct());
    // The camera's post-processing layer switches the grade.
    auto* layer = Camera::main()->gameObject().AddComponent<PostProcessLayer>();
    Render();
    EXPECT_TRUE(settings().postProcessing);
    layer->SetEnabled(false);
    Render();
    EXPECT_FALSE(settings().postProcessing);
}

} // namespace
} // namespace aisle::test
