// The quality controller as the game runs it: frames of a given length go
// through the runtime, the controller's fixed steps decide, and the
// platform's quality settings show the level it chose.
#include "engine/runtime.h"
#include "platform/camera.h"
#include "platform/quality.h"
#include "platform/scene.h"
#include "platform/static_holders.h"
#include "render/dynamic_quality.h"
#include "support/fixture_world.h"

#include <gtest/gtest.h>
#include <optional>

namespace aisle {
namespace {

class DynamicQualityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world_.emplace();
        ResetStaticHolders();
    }
    void TearDown() override {
        world_.reset();
        ResetStaticHolders();
    }

    // A camera with its post-processing layer, and the controller pointing at it.
    DynamicQuality& Create() {
        GameObject* camera = Scene::Create("Main Camera");
        camera->AddComponent<Camera>();
        layer_ = camera->AddComponent<PostProcessLayer>();
        GameObject* go = Scene::Create("Quality");
        go->SetActive(false);
        auto* q = go->AddComponent<DynamicQuality>();
        q->postProcessLayer = layer_;
        go->SetActive(true);
        return *q;
    }

    // Rendered frames of `frameSeconds` each, for `seconds` of play.
    static void Play(float frameSeconds, float seconds) {
        for (float t = 0.0f; t < seconds; t += frameSeconds)
            Runtime::Get().Frame(frameSeconds);
    }

    std::optional<test::FixtureWorld> world_;
    PostProcessLayer* layer_ = nullptr;
};

constexpr float kSlow = 1.0f / 30.0f; // below the 40 fps that steps down
constexpr float kFast = 1.0f / 90.0f; // above the 70 fps that steps up
constexpr float kFine = 1.0f / 55.0f; // between the two

TEST_F(DynamicQualityTest, CreatingAppliesTheCurrentLevelInFull) {
    QualitySettings::SetQualityLevel(0);
    ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
    layer_ = nullptr;
    DynamicQuality& q = Create();
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::HIGH);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 0.8f);
    EXPECT_FLOAT_EQ(ScalableBufferManager::heightScaleFactor(), 0.8f);
    // The highest level runs post-processing only where the scene turned it on.
    EXPECT_FALSE(q.isPostEffectsEnable);
    EXPECT_FALSE(layer_->enabled());
}

TEST_F(DynamicQualityTest, EachLevelChoosesItsPresetAndScale) {
    DynamicQuality& q = Create();
    struct Case {
        QUALITYLEVEL level;
        int preset;
        float scale;
    };
    for (const Case& c : {Case{QUALITYLEVEL::VERYLOW, 1, 0.8f}, Case{QUALITYLEVEL::LOW, 2, 0.8f},
                          Case{QUALITYLEVEL::MEDIUM, 2, 0.8f}, Case{QUALITYLEVEL::HIGH, 2, 0.8f}}) {
        SCOPED_TRACE(EnumNames<QUALITYLEVEL>::names[static_cast<size_t>(c.level)]);
        layer_->SetEnabled(true);
        q.minScreenScale = 0.5f; // tells the two scales apart
        q.SetQuality(c.level, true);
        EXPECT_EQ(DynamicQuality::quality, c.level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.preset);
        const bool low = c.level == QUALITYLEVEL::VERYLOW || c.level == QUALITYLEVEL::LOW;
        EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), low ? 0.5f : c.scale);
        EXPECT_FALSE(layer_->enabled());
    }
    // HIGH sets the layer to what the scene allows.
    q.isPostEffectsEnable = true;
    q.SetQuality(QUALITYLEVEL::HIGH, true);
    EXPECT_TRUE(layer_->enabled());
}

TEST_F(DynamicQualityTest, TheSameLevelIsNotAppliedAgainUnlessForced) {
    DynamicQuality& q = Create();
    QualitySettings::SetQualityLevel(0);
    q.SetQuality(QUALITYLEVEL::HIGH, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    q.SetQuality(QUALITYLEVEL::HIGH, true);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(DynamicQualityTest, FiveSecondsBelowFortyFpsStepsDownOnce) {
    DynamicQuality& q = Create();
    // The first second has no average; the ring fills with slow frames over
    // the next, so the 5 s wait starts about 2 s in.
    Play(kSlow, 6.0f);
    EXPECT_TRUE(q.isFPScalculated);
    EXPECT_NEAR(q.averageFPS, 30.0f, 0.5f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::HIGH);
    Play(kSlow, 2.0f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::MEDIUM);
    // Each further step takes another 5 s, down to the lowest and no further.
    Play(kSlow, 5.1f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::LOW);
    Play(kSlow, 5.1f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::VERYLOW);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Play(kSlow, 10.0f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::VERYLOW);
}

TEST_F(DynamicQualityTest, AnInterruptionRestartsTheWait) {
    Create();
    Play(kSlow, 5.5f); // about 3.5 s of the wait
    Play(kFine, 2.0f); // the average climbs back over 40 fps
    Play(kSlow, 5.5f); // the wait starts again and is not over yet
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::HIGH);
    Play(kSlow, 2.5f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::MEDIUM);
}

TEST_F(DynamicQualityTest, TwentySecondsAboveSeventyFpsStepsUpAtMostThreeTimes) {
    DynamicQuality::quality = QUALITYLEVEL::VERYLOW;
    DynamicQuality& q = Create();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Play(kFast, 19.0f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::VERYLOW);
    Play(kFast, 3.0f); // the first average comes after a second
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::LOW);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    Play(kFast, 41.0f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::HIGH);
    EXPECT_EQ(q.upCount, 3);
    // Dropped back by hand, this instance no longer climbs.
    q.SetQuality(QUALITYLEVEL::LOW, false);
    Play(kFast, 25.0f);
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::LOW);
}

TEST_F(DynamicQualityTest, TheLevelCarriesIntoTheNextScene) {
    Create();
    Play(kSlow, 8.0f);
    ASSERT_EQ(DynamicQuality::quality, QUALITYLEVEL::MEDIUM);
    ASSERT_TRUE(Runtime::Get().LoadNow("RenderBox"));
    // The platform's settings moved meanwhile; the new scene's controller puts its level back.
    QualitySettings::SetQualityLevel(0);
    ScalableBufferManager::ResizeBuffers(1.0f, 1.0f);
    DynamicQuality& q = Create();
    EXPECT_EQ(DynamicQuality::quality, QUALITYLEVEL::MEDIUM);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FLOAT_EQ(ScalableBufferManager::widthScaleFactor(), 0.8f);
    EXPECT_FALSE(q.isFPScalculated);
}

} // namespace
} // namespace aisle
