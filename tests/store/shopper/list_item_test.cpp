/*
 * Checks a shopping list row by itself: its highlight pulse, its text formats and its visibility.
 * MakeRow instantiates the row under a hidden screen and then shows the screen, and the pulse
 * tests step the runtime by fixed steps and read the scale back. The text checks call static
 * functions and need no row.
 */
#include "list_fixture.h"

namespace aisle::test {
namespace {

class ListItemTest : public ListTest {
  protected:
    // A row made under a hidden list, as the list screen is when the list is made.
    ListItem* MakeRow(glm::vec3 scale = glm::vec3(1.0f)) {
        GameObject* screen = Scene::Create("Screen");
        screen->SetActive(false);
        GameObject* go = Scene::Instantiate(Template{"ListRow"}, &screen->transform());
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        // Set while the screen is still hidden, so the row already has its own scale when it
        // wakes.
        go->transform().SetLocalScale(scale);
        screen->SetActive(true);
        return go->GetComponent<ListItem>();
    }
};

TEST_F(ListItemTest, PulseGrowsShrinksAndEndsExactlyAfterHalfASecond) {
    ListItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    Step(); // the row's start
    row->StartHighLight();
    std::vector<float> scales;
    // The limit of 100 keeps a pulse that never ends from hanging the test; the size check below
    // then fails instead.
    while (row->IsHighLight() && scales.size() < 100) {
        Step();
        scales.push_back(row->transform().localScale().x);
    }
    // 2 → 0 at 4 per second: 25 steps of 0.02 s.
    EXPECT_EQ(scales.size(), 25u);
    // Grows while the timer is above 1 (12 steps), never reaching 1.2 ...
    for (size_t i = 1; i < 12; ++i)
        EXPECT_GT(scales[i], scales[i - 1]) << i;
    EXPECT_LT(scales[11], 1.2f);
    EXPECT_GT(scales[11], 1.05f);
    // ... then eases back, and lands exactly on the resting scale.
    for (size_t i = 12; i < 24; ++i)
        EXPECT_LT(scales[i], scales[i - 1]) << i;
    EXPECT_EQ(row->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(ListItemTest, PulseReturnsToTheRowsOwnScale) {
    ListItem* row = MakeRow(glm::vec3(0.5f));
    ASSERT_NE(row, nullptr);
    row->StartHighLight();
    // After 12 steps the timer is at 2 - 12 * 0.08 = 1.04, the last step of growth, so the scale
    // is at its peak. The bound of 0.6 is the resting 0.5 times 1.2.
    Step(12);
    EXPECT_GT(row->transform().localScale().x, 0.5f);
    EXPECT_LT(row->transform().localScale().x, 0.6f);
    // Makes 32 steps in all, past the 25 that a pulse lasts.
    Step(20);
    EXPECT_FALSE(row->IsHighLight());
    EXPECT_EQ(row->transform().localScale(), glm::vec3(0.5f));
}

TEST_F(ListItemTest, RowTextsTable) {
    struct Case {
        std::string text, expected;
    };
    // The spacing is part of the format: an open task has a space before the line break and a done
    // one has none. Amounts show two decimals, so 3.1 becomes 3.10.
    const std::vector<Case> cases = {
        {ListItem::OpenTaskText("Milk", 0, 3), "Milk \n0/3"},
        {ListItem::OpenTaskText("Milk", 2, 3), "Milk \n2/3"},
        {ListItem::DoneTaskText("Milk", 4.5f), "Milk\n4.50$"},
        {ListItem::OtherText(25.0f), "Other  25.00$"},
        {ListItem::OtherUndoneText(3.1f), "Other 3.10$"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST_F(ListItemTest, HiddenRowIsNotShown) {
    ListItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->SetTaskEnable(false);
    EXPECT_FALSE(row->IsEnable());
    EXPECT_FALSE(row->gameObject().activeSelf());
    row->SetTaskEnable(true);
    EXPECT_TRUE(row->gameObject().activeSelf());
}

} // namespace
} // namespace aisle::test
