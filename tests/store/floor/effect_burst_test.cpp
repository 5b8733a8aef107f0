/*
 * Runs EffectBurst through hand-sized frames and checks where its pieces are midway and that the
 * burst is gone afterwards. One test builds a small burst in code, with known numbers; the other
 * instantiates the store's effects from the real assets. Both finish with a frame of zero length
 * before looking the burst up by name.
 */
#include "floor_fixture.h"
#include "platform/ui/rect_transform.h"
#include "store/floor/effect_burst.h"

namespace aisle::test {
namespace {

class EffectBurstTest : public FloorTest {
  protected:
    static void Play(float seconds) {
        // The slack absorbs rounding in the summed steps: without it, 0.3 s could take a seventh
        // frame instead of six.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            Runtime::Get().Frame(0.05f);
    }
};

TEST_F(EffectBurstTest, PiecesFlyOutAndShrinkThenTheBurstRemovesItself) {
    GameObject* root = Scene::Create("Burst");
    auto* burst = root->AddComponent<EffectBurst>();
    burst->lifetime = 0.6f;
    burst->spread = 2.0f;
    GameObject* ball = Scene::Create("Ball", &root->transform());
    ball->transform().SetLocalPosition({0.1f, 0.0f, -0.2f});
    GameObject* star = Scene::Create("Star", &root->transform());
    auto* rect = star->AddComponent<RectTransform>();
    rect->anchoredPosition = {10.0f, -4.0f};
    const glm::vec3 starPlace = star->transform().localPosition();

    Runtime::Get().Frame(0.0f); // the burst starts where it was made
    Play(0.3f);                 // half its life: twice as far out, half the size
    EXPECT_NEAR(ball->transform().localPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(ball->transform().localPosition().z, -0.4f, 1e-4f);
    EXPECT_NEAR(ball->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition.x, 20.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, -8.0f, 1e-3f);
    EXPECT_EQ(star->transform().localPosition(), starPlace)
        << "a canvas piece moves by its anchored position";
    ASSERT_NE(Scene::Find("Burst"), nullptr);
    // Brings the age to 0.65 s, just past the 0.6 s lifetime.
    Play(0.35f);
    Runtime::Get().Frame(0.0f);
    EXPECT_EQ(Scene::Find("Burst"), nullptr) << "no clone stays behind";
}

TEST_F(EffectBurstTest, TheStoreEffectsAreBurstsThatLeaveNothingBehind) {
    // Replaces the fixture root chosen in set-up, as these templates come from the real assets.
    Runtime::Get().SetAssetRoots({AISLE_ASSETS_DIR});
    for (const char* name : {"ItemFinishFX", "DiscountItemFX"}) {
        GameObject* fx = Scene::Instantiate(Template{name});
        ASSERT_NE(fx, nullptr) << name;
        ASSERT_NE(fx->GetComponent<EffectBurst>(), nullptr) << name;
        EXPECT_GT(fx->transform().childCount(), 3) << name;
        ASSERT_EQ(Scene::Find(fx->name), fx) << name;
        // Copied because fx may be destroyed during Play and must not be read after it.
        const std::string clone = fx->name;
        Play(1.0f);
        Runtime::Get().Frame(0.0f);
        EXPECT_EQ(Scene::Find(clone), nullptr) << name;
    }
    // Set-up cleared the history, so a line found here was logged during this test.
    for (const std::string& line : Debug::History())
        ADD_FAILURE() << "unexpected log line: " << line;
}

} // namespace
} // namespace aisle::test
