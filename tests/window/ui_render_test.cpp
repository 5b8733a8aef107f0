// The interface as the window draws it: panels at their anchored places,
// text where the font's measure puts it, buttons darkened while pressed.
#include "platform/font.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "window_fixture.h"

namespace aisle::test {
namespace {

using UiRenderTest = WindowTest;

constexpr Rgb kPanel{0x20, 0xc0, 0x40}; // RenderUi.json

TEST_F(UiRenderTest, PanelDrawsAtItsAnchoredPlace) {
    Load("RenderUi");
    Render();
    // 300 x 200 canvas units at the top-right corner, 40 in and 60 down, on a
    // canvas scaled by a half to the 540 x 960 window.
    const Rect expected{540 - 20 - 150, 960 - 30 - 100, 150, 100};
    EXPECT_EQ(Scene::Find("Canvas/Panel")->GetComponent<RectTransform>()->ScreenRect(), expected);
    EXPECT_LE(
        Distance(At(static_cast<int>(expected.center().x), static_cast<int>(expected.center().y)), kPanel),
        1);
    EXPECT_LE(Distance(At(371, 831), kPanel), 1);  // just inside the bottom-left corner
    EXPECT_LE(Distance(At(518, 928), kPanel), 1);  // just inside the top-right corner
    EXPECT_GT(Distance(At(367, 880), kPanel), 60); // just left of it
    EXPECT_GT(Distance(At(445, 933), kPanel), 60); // just above it
}

TEST_F(UiRenderTest, TextPixelsLieWithinTheMeasuredBounds) {
    Load("RenderUi");
    Render();
    const Rect card = Scene::Find("Canvas/Card")->GetComponent<RectTransform>()->ScreenRect();
    // The label fills the card and centres its text; the font measures it at the drawn size.
    const float fontSize = 100.0f * 0.5f;
    TextSettings text;
    text.fontSize = fontSize;
    const TextExtent extent = Font::Default().Measure("Aisle 42", text);
    const float left = card.center().x - extent.width * 0.5f, right = card.center().x + extent.width * 0.5f;
    const float top = card.center().y + extent.height * 0.5f, bottom = card.center().y - extent.height * 0.5f;
    constexpr float kSlack = 2.0f; // antialiased glyph edges
    int inked = 0;
    for (int y = static_cast<int>(card.y); y < static_cast<int>(card.y + card.height); ++y)
        for (int x = static_cast<int>(card.x); x < static_cast<int>(card.x + card.width); ++x) {
            if (At(x, y).Luma() > 128) continue;
            ++inked;
            ASSERT_GE(static_cast<float>(x), left - kSlack) << "ink left of the text at " << x << "," << y;
            ASSERT_LE(static_cast<float>(x), right + kSlack) << "ink right of the text at " << x << "," << y;
            ASSERT_GE(static_cast<float>(y), bottom - kSlack) << "ink below the text at " << x << "," << y;
            ASSERT_LE(static_cast<float>(y), top + kSlack) << "ink above the text at " << x << "," << y;
        }
    // The ink spreads over most of the measured width: the text was not squeezed.
    EXPECT_GT(inked, 300);
    int leftmost = kWidth, rightmost = 0;
    for (int y = static_cast<int>(bottom); y < static_cast<int>(top); ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y).Luma() <= 128 && card.Contains({static_cast<float>(x), static_cast<float>(y)})) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_GT(static_cast<float>(rightmost - leftmost), extent.width * 0.9f);
}

TEST_F(UiRenderTest, InterfaceDrawsOverTheScene) {
    Load("RenderBox");
    GameObject* canvas = Scene::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* panel = Scene::Create("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    panel->AddComponent<Image>()->color = {0.0f, 0.0f, 1.0f, 1.0f};
    backend_->Frame();
    Render();
    EXPECT_LE(Distance(Centre(), {0, 0, 255}), 1);
}

TEST_F(UiRenderTest, PressedButtonDrawsDarker) {
    Load("RenderUi");
    GameObject* panel = Scene::Find("Canvas/Panel");
    panel->AddComponent<Button>();
    const Rect rect = panel->GetComponent<RectTransform>()->ScreenRect();
    backend_->PointerDown(rect.center());
    backend_->Frame();
    Render();
    const Rgb pressed = At(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y));
    EXPECT_LE(Distance(pressed, {static_cast<int>(0x20 * 0.78f), static_cast<int>(0xc0 * 0.78f),
                                 static_cast<int>(0x40 * 0.78f)}),
              2);
    backend_->PointerUp(rect.center());
    backend_->Frame();
    Render();
    EXPECT_LE(Distance(At(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y)), kPanel), 1);
}

TEST_F(UiRenderTest, APressedButtonShrinksInsideItsRim) {
    Load("RenderUi");
    GameObject* panel = Scene::Find("Canvas/Panel");
    panel->AddComponent<Button>();
    const Rect rect = panel->GetComponent<RectTransform>()->ScreenRect();
    const int rimX = static_cast<int>(rect.x) + 2, rimY = static_cast<int>(rect.center().y);
    Render();
    EXPECT_LE(Distance(At(rimX, rimY), kPanel), 1);
    backend_->PointerDown(rect.center());
    backend_->Frame();
    Render();
    // 5 % smaller about its centre: the rim shows what lies behind it.
    EXPECT_GT(Distance(At(rimX, rimY), kPanel), 30);
    backend_->PointerUp(rect.center());
    backend_->Frame();
    Render();
    EXPECT_LE(Distance(At(rimX, rimY), kPanel), 1);
}

TEST_F(UiRenderTest, AShadowedPanelDarkensJustBelowItself) {
    Load("RenderUi");
    Image* image = Scene::Find("Canvas/Panel")->GetComponent<Image>();
    const Rect rect = image->gameObject().GetComponent<RectTransform>()->ScreenRect();
    const int x = static_cast<int>(rect.center().x);
    const int below = static_cast<int>(rect.y) - 4, far = static_cast<int>(rect.y) - 80;
    Render();
    const Rgb plainBelow = At(x, below), plainFar = At(x, far);
    image->shadow = true;
    Render();
    const Rgb shadedBelow = At(x, below);
    EXPECT_LT(shadedBelow.r + shadedBelow.g + shadedBelow.b, plainBelow.r + plainBelow.g + plainBelow.b - 20);
    EXPECT_LE(Distance(At(x, far), plainFar), 1) << "the shadow is soft and short";
    EXPECT_LE(Distance(At(x, static_cast<int>(rect.center().y)), kPanel), 1)
        << "the panel stays over its shadow";
}

TEST_F(UiRenderTest, RadialFillShowsOnlyItsShare) {
    Load("RenderUi");
    Image& image = *Scene::Find("Canvas/Panel")->GetComponent<Image>();
    image.imageType = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 0; // bottom
    image.fillAmount = 0.5f;
    image.fillClockwise = true; // from the bottom over the left side to the top
    backend_->Frame();
    Render();
    const Rect rect = Scene::Find("Canvas/Panel")->GetComponent<RectTransform>()->ScreenRect();
    const int y = static_cast<int>(rect.center().y);
    EXPECT_LE(Distance(At(static_cast<int>(rect.x + rect.width * 0.25f), y), kPanel), 1);
    EXPECT_GT(Distance(At(static_cast<int>(rect.x + rect.width * 0.75f), y), kPanel), 60);
}

TEST_F(UiRenderTest, SpriteImagesDrawTheirGeneratedPicture) {
    Load("RenderUi");
    Image& image = *Scene::Find("Canvas/Panel")->GetComponent<Image>();
    image.sprite = "circle";
    image.color = Color::White();
    backend_->Frame();
    Render();
    const Rect rect = Scene::Find("Canvas/Panel")->GetComponent<RectTransform>()->ScreenRect();
    // White in the middle, the background in the rectangle's corner outside the circle.
    EXPECT_LE(
        Distance(At(static_cast<int>(rect.center().x), static_cast<int>(rect.center().y)), {255, 255, 255}),
        1);
    EXPECT_GT(Distance(At(static_cast<int>(rect.x) + 1, static_cast<int>(rect.y) + 1), {255, 255, 255}), 40);
}

} // namespace
} // namespace aisle::test
