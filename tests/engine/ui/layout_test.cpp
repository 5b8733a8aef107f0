/*
 * Checks how layout groups and content size fitters place and size rectangles. Each test attaches
 * components to the shared column or to a label, calls Frame() so that layout runs, and reads the
 * results back as screen or local rectangles. Positions are worked out from the column's top-left
 * corner, with y pointing up, so later rows have smaller y values. Text sizes are compared with
 * the default font's own measurements, not with fixed numbers.
 */
#include "platform/font.h"
#include "ui_test_support.h"

namespace aisle::uitest {
namespace {

// Gives every test a fresh canvas and an empty column without any layout component; each test adds
// the one it needs.
class LayoutTest : public UiTest {
  protected:
    // The base SetUp has to run first, because the canvas is created in the scene it prepares.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // A 400 x 600 column at the canvas centre: its top-left corner is at (340, 1260) on screen.
        column = MakeRect("Column", *canvas, {.size = {400, 600}});
    }
    Rect ScreenOf(const RectTransform* rt) const { return rt->ScreenRect(); }

    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenWithSpacingAndPadding) {
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    // Only left and top are non-zero, so the first child starts at x 350 with its top at 1240.
    group->padding = {.left = 10, .right = 0, .top = 20, .bottom = 0};
    group->spacing = 5;
    RectTransform* a = MakeRect("A", *column, {.size = {100, 50}});
    // Its height of 500 would push everything below it far down, so an inactive child that was
    // still counted could not go unnoticed.
    RectTransform* hidden = MakeRect("Hidden", *column, {.size = {100, 500}});
    RectTransform* b = MakeRect("B", *column, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .size = {-200, 80}});
    // The corner pivot checks that children are placed by their rectangle's edges and not by their
    // pivot point.
    RectTransform* c = MakeRect("C", *column, {.pivot = {0, 0}, .size = {300, 30}});
    hidden->gameObject().SetActive(false);
    Frame();
    // From the top at 1240, a takes 50 and ends at 1190. A gap of 5 and 80 for b end at 1105;
    // another 5 and 30 for c end at 1070.
    ExpectRect(ScreenOf(a), {350, 1190, 100, 50});
    ExpectRect(ScreenOf(b), {350, 1105, 200, 80}); // keeps the width it had when stretched
    ExpectRect(ScreenOf(c), {350, 1070, 300, 30});

    // Showing a child again makes room for it at its sibling place.
    hidden->gameObject().SetActive(true);
    Frame();
    // The hidden child starts at 1185 and ends at 685, so b now spans 680 to 600. That passes the
    // column's bottom at 660: the group neither shrinks nor clips children that do not fit.
    ExpectRect(ScreenOf(hidden), {350, 685, 100, 500});
    ExpectRect(ScreenOf(b), {350, 600, 200, 80});
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockInTheRoomLeftOver) {
    struct Case {
        TextAnchor alignment;
        glm::vec2 topLeftOfFirst; // on screen
    };
    // The two children and the gap form a block 100 wide and 300 tall, leaving 300 spare each way.
    // Right adds all of it to x, giving 640; middle adds half, giving (490, 1110); lower drops the
    // top by 300 to 960.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {340, 1260}},
        {TextAnchor::UpperRight, {640, 1260}},
        {TextAnchor::MiddleCenter, {490, 1110}},
        {TextAnchor::LowerLeft, {340, 960}},
    };
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 100;
    RectTransform* first = MakeRect("First", *column, {.size = {100, 100}});
    MakeRect("Second", *column, {.size = {100, 100}});
    for (const Case& c : cases) {
        // The alignment changes on a live group, so each case also shows that the next frame lays
        // the children out again.
        group->childAlignment = c.alignment;
        Frame();
        const Rect r = ScreenOf(first);
        EXPECT_NEAR(r.x, c.topLeftOfFirst.x, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(r.y + r.height, c.topLeftOfFirst.y, 1e-3f) << static_cast<int>(c.alignment);
    }
}

TEST_F(LayoutTest, HorizontalGroupExpandsControlledChildrenIntoTheRoom) {
    auto* group = column->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {.left = 10, .right = 10, .top = 10, .bottom = 10};
    group->spacing = 20;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    // The children have no content and start at the helper's default size. The padded room is 380
    // x 580; less the gap of 20, each gets 360 / 2 = 180 in width and the full 580 in height.
    RectTransform* a = MakeRect("A", *column);
    RectTransform* b = MakeRect("B", *column);
    Frame();
    ExpectRect(ScreenOf(a), {350, 670, 180, 580});
    ExpectRect(ScreenOf(b), {550, 670, 180, 580});
}

TEST_F(LayoutTest, ControlledTextsTakeTheirMeasuredSize) {
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    // One line fits the column easily and the other cannot, which covers both the preferred width
    // and the limited one.
    const char* lines[] = {"Milk", "A much longer line that has to wrap inside the column"};
    std::vector<RectTransform*> rows;
    for (const char* line : lines) {
        RectTransform* row = MakeRect("Row", *column);
        auto* text = row->gameObject().AddComponent<Text>();
        text->text = line;
        rows.push_back(row);
    }
    Frame();
    const Font& font = Font::Default();
    // The rows leave fontSize alone, so the 40 used in these measurements must match the text's
    // default size.
    const float shortWidth = font.MeasureWidth("Milk", 40);
    EXPECT_NEAR(rows[0]->rect().width, shortWidth, 1e-3f);
    EXPECT_NEAR(rows[0]->rect().height, font.LineHeight(40), 1e-3f);
    // The long line asks for more than the column is wide, so it gets the column's width and wraps there.
    EXPECT_NEAR(rows[1]->rect().width, 400, 1e-3f);
    const float wrapped = font.Measure(lines[1], {.fontSize = 40, .wrapWidth = 400}).height;
    // Guards the height comparison below: more than one and a half lines proves that the text
    // really wrapped.
    EXPECT_GT(wrapped, 1.5f * font.LineHeight(40));
    EXPECT_NEAR(rows[1]->rect().height, wrapped, 1e-3f);
    // With no spacing set, the top of the second row meets the bottom of the first.
    EXPECT_NEAR(ScreenOf(rows[1]).y + wrapped, ScreenOf(rows[0]).y, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    auto* grid = column->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    // The 7 x 7 size must be replaced by the cell size. Five children in three columns leave the
    // second row part empty.
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell", *column, {.size = {7, 7}}));
    Frame();
    // The step between cells is size plus spacing: 110 across and 70 down, so the second row
    // starts at 1260 - 70 = 1190.
    const glm::vec2 expectedTopLeft[] = {{340, 1260}, {450, 1260}, {560, 1260}, {340, 1190}, {450, 1190}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(ScreenOf(cells[i]), {expectedTopLeft[i].x, expectedTopLeft[i].y - 50, 100, 50});
    }
    // Two rows of 50 and one gap of 20 make 120; there is no gap after the last row.
    EXPECT_FLOAT_EQ(grid->sizes(Axis::Vertical).preferred, 120);
}

TEST_F(LayoutTest, FlexibleGridFitsColumnsToItsWidth) {
    auto* grid = column->gameObject().AddComponent<GridLayoutGroup>();
    // Four cells of 100 fill the width of 400 exactly, so a column count that rounds down too
    // early would give three columns and fail.
    grid->cellSize = {100, 100};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(MakeRect("Cell", *column));
    Frame();
    EXPECT_NEAR(ScreenOf(cells[3]).x, 640, 1e-3f); // four columns fit in 400
    EXPECT_NEAR(ScreenOf(cells[4]).x, 340, 1e-3f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsALabelWithItsText) {
    // The label sits directly on the canvas, outside any group, so the fitter alone is responsible
    // for its size. The starting height of 10 is below one line and has to grow.
    RectTransform* label = MakeRect("Label", *canvas, {.pivot = {0, 1}, .size = {300, 10}});
    auto* text = label->gameObject().AddComponent<Text>();
    auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    text->text = "Short";
    Frame();
    const Font& font = Font::Default();
    EXPECT_NEAR(label->rect().height, font.LineHeight(40), 1e-3f);
    EXPECT_FLOAT_EQ(label->rect().width, 300);

    text->text = "Short, and then a good deal longer than that";
    Frame();
    EXPECT_NEAR(label->rect().height, font.Measure(text->text, {.fontSize = 40, .wrapWidth = 300}).height,
                1e-3f);
    EXPECT_GT(label->rect().height, 1.5f * font.LineHeight(40));

    // With both axes fitted, the width must be settled before the height is measured; using the
    // old width of 300 would still give the wrapped height.
    fitter->horizontalFit = FitMode::PreferredSize;
    Frame();
    EXPECT_NEAR(label->rect().width, font.MeasureWidth(text->text, 40), 1e-3f);
    EXPECT_NEAR(label->rect().height, font.LineHeight(40), 1e-3f); // one line now it is wide enough
}

// Sizes depend on each other upwards: the column's height needs the labels' heights, which start
// at 0 and come from their own fitters.
TEST_F(LayoutTest, FittedColumnOfFittedLabelsSettlesInOneFrame) {
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    column->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    RectTransform* labels[2];
    for (RectTransform*& label : labels) {
        label = MakeRect("Label", *column, {.size = {400, 0}});
        label->gameObject().AddComponent<Text>()->text = "Hello";
        label->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    }
    Frame();
    const float line = Font::Default().LineHeight(40);
    EXPECT_NEAR(column->rect().height, 2 * line + 10, 1e-3f);
    EXPECT_NEAR(ScreenOf(labels[1]).y + line + 10, ScreenOf(labels[0]).y, 1e-3f);
    // A second frame must change nothing. If a size were applied one frame late, the label would
    // move here.
    const Rect before = ScreenOf(labels[1]);
    Frame();
    ExpectRect(ScreenOf(labels[1]), before);
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenWhereTheyAre) {
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* a = MakeRect("A", *column, {.position = {33, 44}});
    // The group is switched off before the only frame runs, so the position and the centred
    // anchors must both stay as the helper set them.
    group->SetEnabled(false);
    Frame();
    EXPECT_EQ(a->anchoredPosition, glm::vec2(33, 44));
    EXPECT_EQ(a->anchorMin, glm::vec2(0.5f, 0.5f));
}

} // namespace
} // namespace aisle::uitest
