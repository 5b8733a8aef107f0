// The three small scene effects: the filter over the camera's picture, the
// bobbing attention marker and the scrolling texture, stepped as the engine
// steps them.
#include "core/screen_effects.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace aisle {
namespace {

class ScreenEffectsTest : public ::testing::Test {
  protected:
    // Two tests end by expecting an empty history and one counts a message exactly, so lines left
    // over from building the world or from an earlier test must go first.
    void SetUp() override { Debug::ClearHistory(); }
    // A frame exactly one fixed step long stands for one step, so the count converts straight to
    // time: at 0.02 s a step, Steps(150) is three seconds.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Runtime::Get().Frame(Time::fixedDeltaTime);
    }
    test::FixtureWorld world_;
};

TEST_F(ScreenEffectsTest, AttentionBobsAboutItsStartAlongItsDirection) {
    struct Case {
        const char* name;
        glm::vec3 direction;
    };
    const Case cases[] = {{"up, as the scene leaves it", {0, 1, 0}},
                          {"sideways and twice as far", {2, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Get().Reset();
        GameObject* marker = Scene::Create("Marker");
        marker->transform().SetLocalPosition({1, 2, 3});
        auto* attention = marker->AddComponent<Attention>();
        // The first case leaves the component's own direction alone, so it also proves that the
        // default is straight up. Assigning it here would hide a changed default.
        if (c.direction != glm::vec3(0, 1, 0)) attention->moveDirection = c.direction;
        float furthest = 0.0f;
        for (int step = 0; step < 40; ++step) {
            Steps(1);
            // The expected place is computed from the clock as it stands after the step, so the
            // marker must use that same time. With direction {2, 0, 0} and a sine of 1 it stands 2
            // * kAmplitude to the side of x = 1.
            const glm::vec3 expected =
                glm::vec3(1, 2, 3) + c.direction * (std::sin(10.0f * Time::time()) * Attention::kAmplitude);
            const glm::vec3 at = marker->transform().localPosition();
            ASSERT_NEAR(glm::distance(at, expected), 0.0f, 1e-5f) << "step " << step;
            // At 10 radians per second the samples lie 0.2 rad apart, so one of them falls within
            // 0.1 rad of a peak, where the sine is at least 0.995. The furthest sample is
            // therefore close to the amplitude, though seldom exactly on it.
            furthest = std::max(furthest, glm::distance(at, glm::vec3(1, 2, 3)));
        }
        // Forty steps of 0.02 s span more than one period (0.63 s): it reaches its amplitude.
        EXPECT_NEAR(furthest, Attention::kAmplitude * glm::length(c.direction), 1e-3f);
    }
}

TEST_F(ScreenEffectsTest, TheScrollerMovesTheTextureBySpeedPerSecondWithoutWrapping) {
    GameObject* belt = Scene::Create("Belt");
    auto* mesh = belt->AddComponent<MeshRenderer>();
    // The offset starts away from zero on one axis. The checks below compare with the offset after
    // the first step, so neither this start nor the length of that first step affects them.
    mesh->material().textureOffset = {0.25f, 0.0f};
    belt->AddComponent<TextureScroller>()->speed = {0.5f, -1.0f};
    Steps(1); // the scroller finds its renderer when the scene starts, and steps
    const glm::vec2 afterFirst = mesh->material().textureOffset;
    // 150 steps of 0.02 s are 3 s, so x moves by 1.5 and y by -3. An offset wrapped into one
    // texture width could show neither distance.
    Steps(150);
    const glm::vec2 offset = mesh->material().textureOffset;
    EXPECT_NEAR(offset.x - afterFirst.x, 0.5f * 3.0f, 1e-3f);
    EXPECT_NEAR(offset.y - afterFirst.y, -1.0f * 3.0f, 1e-3f);
    EXPECT_LT(offset.y, -1.0f) << "not wrapped";
}

TEST_F(ScreenEffectsTest, AScrollerWithoutARendererDoesNothing) {
    Scene::Create("Empty")->AddComponent<TextureScroller>()->speed = {1.0f, 1.0f};
    Steps(5);
    // Getting here without a crash is half of the check; the other half is that a missing renderer
    // is not reported either.
    EXPECT_TRUE(Debug::History().empty());
}

TEST_F(ScreenEffectsTest, AFilterWithoutAKnownShaderIsOffAndSaysSo) {
    // An empty name and a name that no shader has must end the same way: filter off, one message,
    // picture untouched.
    for (const char* shader : {"", "Hidden/Missing"}) {
        SCOPED_TRACE(shader);
        Runtime::Get().Reset();
        Debug::ClearHistory();
        GameObject* go = Scene::Create("Camera");
        auto* camera = go->AddComponent<Camera>();
        go->SetActive(false); // the filter reads its shader when it wakes
        auto* filter = go->AddComponent<CameraFilter>();
        filter->shader = shader;
        go->SetActive(true);
        Steps(2);
        EXPECT_FALSE(filter->isEnable);
        EXPECT_EQ(ImageFilters::Of(*camera), nullptr) << "the picture goes unchanged";
        // Two frames have run by now, so a count of 1 also shows that the message is not repeated
        // with every picture.
        EXPECT_EQ(std::count(Debug::History().begin(), Debug::History().end(), "Shader not exists!"), 1);
    }
}

TEST_F(ScreenEffectsTest, AFilterHandsItsNumbersAndMaskToTheCameraUntilItIsOff) {
    GameObject* go = Scene::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    go->SetActive(false);
    auto* filter = go->AddComponent<CameraFilter>();
    filter->shader = std::string(ImageFilters::kPosterizeOutline);
    filter->renderTexture = "vignette";
    go->SetActive(true);
    // Shader and mask are set before the object wakes, these numbers after it. They still arrive,
    // because they are read when a picture is made and not at wake-up.
    filter->weight = 0.75f;
    filter->threshold = 0.2f;
    filter->thickness = 2;
    filter->colorCount = 5;
    Steps(1);
    const ImageFilter* set = ImageFilters::Of(*camera);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->shader, ImageFilters::kPosterizeOutline);
    EXPECT_EQ(set->material.texture, "vignette");
    EXPECT_EQ(set->material.GetFloat("_Weight"), 0.75f);
    EXPECT_EQ(set->material.GetFloat("_Threshold"), 0.2f);
    EXPECT_EQ(set->material.GetFloat("_Thickness"), 2.0f);
    EXPECT_EQ(set->material.GetFloat("_ColorCount"), 5.0f);
    filter->colorCount = 4; // read again for every picture
    Steps(1);
    EXPECT_EQ(ImageFilters::Of(*camera)->material.GetFloat("_ColorCount"), 4.0f);
    // Clearing isEnable is noticed at the next frame, which is why a step follows.
    // SetEnabled(false) further down must take the filter off the camera at once, with no frame in
    // between.
    filter->isEnable = false;
    Steps(1);
    EXPECT_EQ(ImageFilters::Of(*camera), nullptr);
    filter->isEnable = true;
    Steps(1);
    ASSERT_NE(ImageFilters::Of(*camera), nullptr);
    filter->SetEnabled(false);
    EXPECT_EQ(ImageFilters::Of(*camera), nullptr);
    EXPECT_TRUE(Debug::History().empty());
}

} // namespace
} // namespace aisle
