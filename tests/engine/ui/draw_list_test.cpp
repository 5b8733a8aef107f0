/*
 * Checks the flat list of draw items the UI builds from the scene, and the hit testing that goes
 * with it. The tests build canvases and rectangles through the fixture's helpers, collect the
 * items, and compare order, rectangles and text settings with values worked out by hand in screen
 * pixels, y pointing up. Several tests change the scene and collect into the same vector again;
 * their exact comparisons hold only if a collection replaces the old contents instead of appending
 * to them.
 */
#include "ui_test_support.h"

#include <string>
#include <vector>

namespace aisle::uitest {
namespace {

using DrawListTest = UiTest;

// Reduces each item to one string, the text for text items and the sprite name for the others, so
// a single vector comparison checks order, omissions and duplicates together.
std::vector<std::string> Sprites(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const UiDrawItem& item : items)
        names.emplace_back(item.kind == UiDrawKind::Text ? item.text : item.sprite);
    return names;
}

Image* AddImage(RectTransform* rt, const char* sprite) {
    auto* image = rt->gameObject().AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

TEST_F(DrawListTest, CanvasesBySortingOrderThenParentsBeforeChildrenInSiblingOrder) {
    // The popup is created first but has the higher sorting order, so "dialog" coming last shows
    // that creation order does not decide.
    Canvas* popup = MakeCanvas("Popup", 10);
    Canvas* hud = MakeCanvas("Hud", 0);
    AddImage(MakeRect("Dialog", *popup), "dialog");
    RectTransform* panel = MakeRect("Panel", *hud);
    AddImage(panel, "panel");
    AddImage(MakeRect("Icon", *panel), "icon");
    AddImage(MakeRect("Badge", *panel), "badge");
    AddImage(MakeRect("Bar", *hud), "bar");
    std::vector<UiDrawItem> items;
    UI::CollectDrawItems(items);
    EXPECT_EQ(Sprites(items), (std::vector<std::string>{"panel", "icon", "badge", "bar", "dialog"}));

    // Child 1 is Badge, so it now precedes Icon under the same panel. Popup drops below Hud's
    // order of 0, which moves "dialog" from the end of the list to the front.
    panel->transform().GetChild(1)->SetAsFirstSibling();
    popup->sortingOrder = -1;
    UI::CollectDrawItems(items);
    EXPECT_EQ(Sprites(items), (std::vector<std::string>{"dialog", "panel", "badge", "icon", "bar"}));
}

// One image should survive. Each of the other objects is left out for a different reason, so a
// wrong result names the rule that broke through its sprite.
TEST_F(DrawListTest, OnlyVisibleGraphicsAreListed) {
    Canvas* canvas = MakeCanvas();
    AddImage(MakeRect("Shown", *canvas), "shown");
    AddImage(MakeRect("Inactive", *canvas), "inactive")->gameObject().SetActive(false);
    RectTransform* hiddenParent = MakeRect("HiddenParent", *canvas);
    // This object stays active itself; it is dropped because its parent is inactive.
    AddImage(MakeRect("UnderHidden", *hiddenParent), "under hidden");
    hiddenParent->gameObject().SetActive(false);
    AddImage(MakeRect("Disabled", *canvas), "disabled")->SetEnabled(false);
    AddImage(MakeRect("Clear", *canvas), "clear")->color = Color::Clear();
    // A filled image with amount 0 covers no area, so it is left out although its object,
    // component and colour are all visible.
    Image* empty = AddImage(MakeRect("EmptyFill", *canvas), "empty fill");
    empty->imageType = ImageType::Filled;
    empty->fillAmount = 0;
    MakeRect("EmptyText", *canvas)->gameObject().AddComponent<Text>();
    // The chain climbs from the image to the canvas made inline and disables the Canvas component
    // only; the canvas object stays active.
    AddImage(MakeRect("OtherCanvas", *MakeCanvas("Off")), "off canvas")
        ->transform()
        .parent()
        ->gameObject()
        .GetComponent<Canvas>()
        ->SetEnabled(false);
    std::vector<UiDrawItem> items;
    UI::CollectDrawItems(items);
    EXPECT_EQ(Sprites(items), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, ItemsCarryScreenRectanglesAndScaledText) {
    // Half the reference size on both axes gives a scale of 0.5, so canvas units and pixels differ
    // and a missed conversion shows up.
    SetScreen(540, 960);
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect(
        "Bar", *canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 200}});
    Image* image = AddImage(bar, "bar");
    image->imageType = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 2;
    // Deliberately above 1: the item must carry the amount limited to 1.0.
    image->fillAmount = 1.7f;
    // The label stretches over the 1080 x 200 bar and is 100 units narrower, 50 on each side. At
    // scale 0.5 that gives x 25 and width 490, with the full height of 100 pixels.
    RectTransform* label =
        MakeRect("Label", *bar, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-100, 0}});
    auto* text = label->gameObject().AddComponent<Text>();
    text->text = "Total 12.00$";
    text->fontSize = 50;
    text->alignment = TextAnchor::MiddleRight;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->color = Color::Black();

    std::vector<UiDrawItem> items;
    UI::CollectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    const UiDrawItem& back = items[0];
    EXPECT_EQ(back.kind, UiDrawKind::Image);
    ExpectRect(back.rect, {0, 0, 540, 100});
    EXPECT_EQ(back.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(back.fillOrigin, 2);
    EXPECT_FLOAT_EQ(back.fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(back.scale, 0.5f);
    const UiDrawItem& front = items[1];
    EXPECT_EQ(front.kind, UiDrawKind::Text);
    ExpectRect(front.rect, label->ScreenRect());
    ExpectRect(front.rect, {25, 0, 490, 100});
    EXPECT_EQ(front.text, "Total 12.00$");
    EXPECT_FLOAT_EQ(front.fontSize, 25.0f);
    EXPECT_EQ(front.alignment, TextAnchor::MiddleRight);
    // Horizontal overflow turns wrapping off. Truncation was not set above, so the next check pins
    // the text's default.
    EXPECT_FALSE(front.wrap);
    EXPECT_TRUE(front.truncate);
    EXPECT_EQ(front.color, Color::Black());
}

TEST_F(DrawListTest, HitTestFindsTheTopmostOfWhatIsDrawn) {
    Canvas* canvas = MakeCanvas();
    // Centred on (540, 960), the panel covers x 240 to 840 and y 660 to 1260. Left covers x 290 to
    // 590 and Right x 490 to 790, so they overlap between 490 and 590.
    RectTransform* panel = MakeRect("Panel", *canvas, {.size = {600, 600}});
    AddImage(panel, "panel");
    RectTransform* left = MakeRect("Left", *panel, {.position = {-100, 0}, .size = {300, 300}});
    AddImage(left, "left");
    RectTransform* right = MakeRect("Right", *panel, {.position = {100, 0}, .size = {300, 300}});
    AddImage(right, "right");
    struct Case {
        glm::vec2 at;
        const GameObject* hit;
    };
    // The last two rows fix the edge rule: the lower and left edges belong to a rectangle, the
    // upper and right ones do not, so two rectangles that touch never both claim a point.
    const Case cases[] = {
        {{540, 960}, &right->gameObject()},  // the overlap goes to the later sibling
        {{400, 960}, &left->gameObject()},   // left only
        {{540, 1200}, &panel->gameObject()}, // the panel around them
        {{100, 100}, nullptr},               // outside everything
        {{240, 660}, &panel->gameObject()},  // the bottom-left corner is inside
        {{840, 960}, nullptr},               // the right edge is outside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI::HitTest(c.at), c.hit) << c.at.x << "," << c.at.y;
        EXPECT_FALSE(UI::IsPointerOverInteractive(c.at)) << "panels are not interactive";
    }
    // The button makes only its own object interactive. At (540, 960) Right is on top and answers;
    // at (400, 960) the hit is Left, which has no button.
    right->gameObject().AddComponent<Button>();
    EXPECT_TRUE(UI::IsPointerOverInteractive({540, 960}));
    EXPECT_FALSE(UI::IsPointerOverInteractive({400, 960}));
}

TEST_F(DrawListTest, AHeldButtonDrawsDarkerAndSmallerAboutItsCentreWhileItsHitRectangleStays) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Play", *canvas, {.size = {400, 200}});
    Image* back = button->image();
    back->sprite = "button";
    back->shadow = true;
    // The caption fills the whole button and is drawn over it, so it would be the topmost hit if
    // it accepted raycasts.
    RectTransform* caption =
        MakeRect("Caption", *button, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    auto* text = caption->gameObject().AddComponent<Text>();
    text->text = "Play";
    text->fontSize = 60;
    text->raycastTarget = false; // the press is the button's
    // The layout rectangle is 400 x 200 at (340, 860). It is kept as the reference for the drawing
    // at rest, the hit area while held and the return after release.
    const Rect laidOut = button->gameObject().GetComponent<RectTransform>()->ScreenRect();

    std::vector<UiDrawItem> items;
    UI::CollectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    ExpectRect(items[0].rect, laidOut);
    EXPECT_TRUE(items[0].shadow);
    EXPECT_FALSE(items[1].shadow);
    EXPECT_FLOAT_EQ(items[1].fontSize, 60.0f);

    Press(laidOut.center());
    ASSERT_TRUE(button->isPressed());
    UI::CollectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    // Held, the button draws at 0.95 of its size about the centre: 400 x 200 becomes 380 x 190,
    // and the caption's font goes from 60 to 57.
    ExpectRect(items[0].rect, {540 - 190, 960 - 95, 380, 190});
    ExpectRect(items[1].rect, items[0].rect);
    EXPECT_FLOAT_EQ(items[1].fontSize, 57.0f);
    EXPECT_EQ(items[0].color, button->pressedColor);
    ExpectRect(button->gameObject().GetComponent<RectTransform>()->ScreenRect(), laidOut);
    // The point (345, 865) lies left of the shrunken drawing, which starts at x 350, but inside
    // the layout rectangle. If hits followed the drawing, a press near the rim would lose its
    // button as soon as it shrank.
    EXPECT_EQ(UI::HitTest({laidOut.x + 5, laidOut.y + 5}), &button->gameObject())
        << "the rim still takes the press";

    Release(laidOut.center());
    UI::CollectDrawItems(items);
    ExpectRect(items[0].rect, laidOut);
    EXPECT_FLOAT_EQ(items[1].fontSize, 60.0f);
}

} // namespace
} // namespace aisle::uitest
