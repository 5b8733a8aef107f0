// A label over the map shows only while it lies wholly on the screen and
// below the band its top panels take; it hides its pictures and texts, not
// itself, so it keeps following its object and shows again once it fits.
#include "engine/ui/ui_test_support.h"
#include "map/label_fit.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace aisle::uitest {
namespace {

class LabelFitTest : public UiTest {};

TEST_F(LabelFitTest, ShowsOnlyWhileWhollyOnTheScreenAndClearOfTheTopBand) {
    struct Case {
        const char* where;
        glm::vec2 centre; // reference pixels from the bottom-left corner
        bool shown;
    };
    // The label is 300 x 200; the top band is 340 of the 1920 high.
    const Case cases[] = {
        {"in the middle", {540, 960}, true},           {"across the left edge", {100, 960}, false},
        {"across the right edge", {1000, 960}, false}, {"across the bottom edge", {540, 60}, false},
        {"under the top band", {540, 1500}, false},    {"just below the top band", {540, 1479}, true},
        {"off the screen", {-500, 960}, false}};
    Canvas* canvas = MakeCanvas("Label");
    RectTransform* panel = MakeRect("Panel", *canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {300, 200}});
    auto* back = panel->gameObject().AddComponent<Image>();
    RectTransform* caption = MakeRect("Caption", *panel);
    auto* text = caption->gameObject().AddComponent<Text>();
    auto* fit = canvas->gameObject().AddComponent<LabelFit>();
    fit->panel = panel;
    fit->topClear = 340.0f;
    for (const Case& c : cases) {
        panel->anchoredPosition = c.centre;
        Frame();
        Frame();
        EXPECT_EQ(fit->isShown(), c.shown) << c.where;
        EXPECT_EQ(back->enabled(), c.shown) << c.where;
        EXPECT_EQ(text->enabled(), c.shown) << c.where;
        EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << c.where << ": the panel goes on following";
    }
}

} // namespace
} // namespace aisle::uitest
