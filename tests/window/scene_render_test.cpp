// The scene as the window draws it, checked at a few pixels.
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window_fixture.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace aisle::test {
namespace {

std::vector<MeshShape> EveryShape() {
    std::vector<MeshShape> all;
    // The avatar's body and garments share the avatar's frame rather than
    // filling a box of their own; their own tests check them.
    for (size_t i = 0; i < static_cast<size_t>(MeshShape::AvatarBody); ++i)
        all.push_back(static_cast<MeshShape>(i));
    return all;
}

constexpr Rgb kBoxColor{0xd9, 0x26, 0x19}; // RenderBox.json

MeshRenderer& BoxRenderer() {
    GameObject* box = Scene::Find("Box");
    EXPECT_NE(box, nullptr);
    return *box->GetComponent<MeshRenderer>();
}

// Lit by the light from the front, a face shows its material's hue at most
// of its brightness; seen only by the ambient light it would be far darker.
void ExpectLitMaterial(const Rgb& pixel, const Rgb& material) {
    const float brightness = static_cast<float>(pixel.r) / static_cast<float>(material.r);
    EXPECT_GT(brightness, 0.7f) << "r " << pixel.r;
    EXPECT_LT(brightness, 1.1f) << "r " << pixel.r;
    EXPECT_NEAR(pixel.g, material.g * brightness, 12) << "g";
    EXPECT_NEAR(pixel.b, material.b * brightness, 12) << "b";
}

using SceneRenderTest = WindowTest;

TEST_F(SceneRenderTest, LitBoxInMaterialColourAtCentreAndClearColourAtCorner) {
    Load("RenderBox");
    Render();
    ExpectLitMaterial(Centre(), kBoxColor);
    const Rgb clear = ToRgb(settings().clearColor);
    for (const auto& [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}})
        EXPECT_LE(Distance(At(x, y), clear), 1) << x << "," << y;
    EXPECT_EQ(window_->renderer().scene().drawnRenderers(), 1);
}

TEST_F(SceneRenderTest, EveryQualityPresetLightsTheBoxAlike) {
    Load("RenderBox");
    for (int preset = 0; preset < static_cast<int>(kQualityPresets.size()); ++preset) {
        SCOPED_TRACE(kQualityPresets[static_cast<size_t>(preset)].name);
        settings().qualityPreset = preset;
        Render();
        ExpectLitMaterial(Centre(), kBoxColor);
    }
}

TEST_F(SceneRenderTest, NoCameraDrawsOnlyTheClearColour) {
    Load("RenderBox");
    Scene::Find("Main Camera")->SetActive(false);
    Render();
    EXPECT_LE(Distance(Centre(), ToRgb(settings().clearColor)), 1);
}

TEST_F(SceneRenderTest, ObjectsOutsideTheViewAreCulled) {
    Load("RenderBox");
    Scene::Find("Box")->transform().SetLocalPosition({0, 0, -5}); // behind the camera
    Render();
    EXPECT_EQ(window_->renderer().scene().drawnRenderers(), 0);
    EXPECT_EQ(window_->renderer().scene().culledRenderers(), 1);
}

TEST_F(SceneRenderTest, AWallOfHundredsOfBoxesShowsEveryBox) {
    // More renderers than the software rasteriser is handed in one part
    // (see SceneRenderer::DrawList): every part of the frame lands.
    Load("RenderBox");
    Render();
    const int boxTriangles = window_->renderer().scene().drawnTriangles();
    ASSERT_GT(boxTriangles, 0);
    Scene::Find("Box")->SetActive(false);
    constexpr int kColumns = 20, kRows = 25;
    std::vector<glm::vec3> centres;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            GameObject* box = Scene::Create("WallBox");
            const glm::vec3 p(0.15f * static_cast<float>(column - kColumns / 2) + 0.075f,
                              0.15f * static_cast<float>(row - kRows / 2), 5.0f);
            box->transform().SetLocalPosition(p);
            auto* r = box->AddComponent<MeshRenderer>();
            r->shape = MeshShape::Box;
            r->size = {0.1f, 0.1f, 0.1f};
            r->materials.resize(1);
            r->materials[0].color = {0xd9 / 255.0f, 0x26 / 255.0f, 0x19 / 255.0f, 1.0f};
            centres.push_back(p);
        }
    Render();
    const auto& scene = window_->renderer().scene();
    EXPECT_EQ(scene.drawnRenderers(), kColumns * kRows);
    EXPECT_EQ(scene.drawCalls(), kColumns * kRows);
    EXPECT_EQ(scene.drawnTriangles(), kColumns * kRows * boxTriangles);
    const Rgb clear = ToRgb(settings().clearColor);
    int missing = 0;
    for (const glm::vec3& c : centres) {
        const glm::vec3 s = Camera::main()->WorldToScreenPoint(c);
        const Rgb pixel = At(static_cast<int>(s.x), static_cast<int>(s.y));
        if (Distance(pixel, clear) < 60 || pixel.r < pixel.g) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

TEST_F(SceneRenderTest, MaterialColourChangesShowOnTheNextFrame) {
    Load("RenderBox");
    BoxRenderer().materials[0].color = {0.1f, 0.2f, 0.9f, 1.0f};
    Render();
    ExpectLitMaterial(Centre(), {0x1a, 0x33, 0xe6});
}

// Every shape, placed before the camera, covers the screen centre in its
// first material's colour, lit from the front.
class ShapeRenderTest : public WindowTest, public ::testing::WithParamInterface<MeshShape> {};

TEST_P(ShapeRenderTest, ShapeCoversTheCentreLit) {
    Load("RenderBox");
    MeshRenderer& r = BoxRenderer();
    r.shape = GetParam();
    // Every part of a composite in the same colour, whatever its slot.
    r.materials.resize(6, r.materials[0]);
    // Coverage and winding only: a shelf's boards would shade its back panel.
    settings().shadowDistance = 0.0f;
    // Flat shapes stand up to face the camera; the plane lies in x-z.
    if (r.shape == MeshShape::Plane) r.transform().SetEulerAngles({-90, 0, 0});
    Render();
    const Rgb pixel = Centre();
    EXPECT_GT(Distance(pixel, ToRgb(settings().clearColor)), 60) << "nothing drawn at the centre";
    EXPECT_GT(pixel.r, 2 * pixel.g) << "not the material's colour";
    EXPECT_GT(pixel.r, 120) << "dark: a back face or unlit";
}

INSTANTIATE_TEST_SUITE_P(AllShapes, ShapeRenderTest, ::testing::ValuesIn(EveryShape()), [](const auto& info) {
    return std::string(EnumNames<MeshShape>::names[static_cast<size_t>(info.param)]);
});

TEST_F(SceneRenderTest, QuadSeenFromBehindIsStillLit) {
    Load("RenderBox");
    MeshRenderer& r = BoxRenderer();
    r.shape = MeshShape::Quad;
    r.transform().SetEulerAngles({0, 180, 0});
    Render();
    EXPECT_GT(Centre().r, 120);
}

TEST_F(SceneRenderTest, LabelTextIsPrintedOnTheFrontFace) {
    Load("RenderBox");
    MeshRenderer& r = BoxRenderer();
    r.materials[0].color = Color::White();
    const auto countDark = [&] {
        Render();
        int dark = 0;
        for (int y = kHeight / 2 - 80; y < kHeight / 2 + 80; ++y)
            for (int x = kWidth / 2 - 100; x < kWidth / 2 + 100; ++x)
                dark += At(x, y).Luma() < 100;
        return dark;
    };
    EXPECT_EQ(countDark(), 0);
    r.label = "1.49$";
    EXPECT_GT(countDark(), 200);
    // Dark packs get light print.
    r.materials[0].color = {0.1f, 0.1f, 0.4f, 1.0f};
    Render();
    int light = 0;
    for (int y = kHeight / 2 - 80; y < kHeight / 2 + 80; ++y)
        for (int x = kWidth / 2 - 100; x < kWidth / 2 + 100; ++x)
            light += At(x, y).Luma() > 180;
    EXPECT_GT(light, 200);
}

TEST_F(SceneRenderTest, SeeThroughMaterialBlendsWithWhatIsBehind) {
    Load("RenderBox");
    BoxRenderer().materials[0].color.a = 0.5f;
    Render();
    const Rgb pixel = Centre();
    const Rgb clear = ToRgb(settings().clearColor);
    // Half the lit box, half the background.
    EXPECT_GT(pixel.b, 70);
    EXPECT_LT(pixel.b, clear.b);
    EXPECT_GT(pixel.r, clear.r - 40);
}

TEST_F(SceneRenderTest, BeltTextureScrollsWithItsOffset) {
    Load("RenderBelt");
    MeshRenderer& belt = *Scene::Find("Belt")->GetComponent<MeshRenderer>();
    const auto column = [&] {
        Render();
        std::vector<int> values;
        for (int y = kHeight / 2 - 150; y < kHeight / 2 + 150; ++y)
            values.push_back(At(kWidth / 2, y).Luma());
        return values;
    };
    const std::vector<int> before = column();
    ASSERT_GT(
        *std::max_element(before.begin(), before.end()) - *std::min_element(before.begin(), before.end()), 40)
        << "the belt shows no bands";
    // The quad is 2 units tall at distance 3: its texture spans this many pixels.
    const float quadPixels = 2.0f / (2.0f * 3.0f * std::tan(glm::radians(30.0f))) * kHeight;
    belt.materials[0].textureOffset = {0.0f, 0.125f};
    const std::vector<int> after = column();
    const int shift = static_cast<int>(std::lround(0.125f * quadPixels));
    long unchanged = 0, shifted = 0;
    for (size_t i = 0; i + static_cast<size_t>(shift) < before.size(); ++i) {
        unchanged += std::abs(after[i] - before[i]);
        shifted += std::abs(after[i] - before[i + static_cast<size_t>(shift)]);
    }
    EXPECT_GT(unchanged, 10 * shifted + 100) << "the bands did not travel by the offset";
}

} // namespace
} // namespace aisle::test
