/*
 * Checks how a text cloud sizes itself around its text, comparing its rectangles with what the
 * default font measures for the same string. Each sizing test instantiates the "TabletCloud"
 * template under a fresh canvas, sets a text and reads the resulting rectangles; the last one uses
 * a bare component instead. The expected numbers rest on a font size of 40 and a wrap width of
 * 760, so they must change together with the template's label.
 */
#include "list_fixture.h"
#include "platform/font.h"
#include "platform/ui.h"
#include "store/shopper/text_cloud.h"

namespace aisle::test {
namespace {

class TextCloudTest : public ListTest {
  protected:
    void SetUp() override {
        ListTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no size is compared
        // without the font.
        ASSERT_TRUE(Font::Default().IsLoaded()) << "the cloud must be sized with the real font";
        GameObject* canvas = Scene::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas_ = canvas;
    }
    // Reports a missing template with EXPECT because ASSERT macros need a void function; the
    // result is null if the template or its TextCloud is missing.
    TextCloud* MakeCloud(const std::string& text) {
        GameObject* go = Scene::Instantiate(Template{"TabletCloud"}, &canvas_->transform());
        EXPECT_NE(go, nullptr);
        TextCloud* cloud = go ? go->GetComponent<TextCloud>() : nullptr;
        if (cloud) cloud->SetText(text, false);
        return cloud;
    }
    static glm::vec2 SizeOf(const Ref<RectTransform>& rect) {
        return {rect->rect().width, rect->rect().height};
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(TextCloudTest, BubbleIsTheMeasuredTextPlusItsMargin) {
    TextCloud* cloud = MakeCloud("Hi honey!");
    ASSERT_NE(cloud, nullptr);
    TextSettings settings;
    settings.fontSize = 40.0f;
    settings.wrapWidth = 760.0f;
    const TextExtent extent = Font::Default().Measure("Hi honey!", settings);
    ASSERT_GT(extent.width, 0.0f);
    EXPECT_NEAR(SizeOf(cloud->cloudRect).x, extent.width + 12.0f, 1e-3f);
    EXPECT_NEAR(SizeOf(cloud->cloudRect).y, extent.height + 2.0f, 1e-3f);
    EXPECT_EQ(cloud->GetRectSize(), SizeOf(cloud->cloudRect));
    // The outer rectangle takes the height only.
    EXPECT_NEAR(SizeOf(cloud->rootRect).y, extent.height + 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(SizeOf(cloud->rootRect).x, 900.0f);
    // A short text shrinks its own rectangle to itself with 5 % room.
    EXPECT_NEAR(SizeOf(cloud->textRect).x, extent.width * 1.05f, 1e-3f);
    EXPECT_NEAR(SizeOf(cloud->textRect).y, extent.height * 1.05f, 1e-3f);
    EXPECT_EQ(cloud->cloudText->text, "Hi honey!");
}

TEST_F(TextCloudTest, LongerTextMakesAWiderThenTallerCloud) {
    const glm::vec2 shortCloud = MakeCloud("Hi!")->GetRectSize();
    const glm::vec2 wider = MakeCloud("Could you pick up a few things?")->GetRectSize();
    const std::string longLine =
        "Could you pick up a few things on your way home? We are out of almost everything, "
        "so take your time and check the list twice.";
    TextCloud* wrapped = MakeCloud(longLine);
    const glm::vec2 tall = wrapped->GetRectSize();
    const glm::vec2 list = MakeCloud("1) Milk\n2) Bread\n3) Water 6-pack\n")->GetRectSize();

    EXPECT_GT(wider.x, shortCloud.x);
    EXPECT_FLOAT_EQ(wider.y, shortCloud.y); // still one line
    // A line longer than the label wraps: no wider than the label, but taller.
    EXPECT_LE(tall.x, 760.0f + 12.0f);
    // The factor demands at least three evenly spaced lines: two lines of height h give 2h + 2,
    // which stays below 2.5 * (h + 2).
    EXPECT_GT(tall.y, 2.5f * shortCloud.y);
    EXPECT_NEAR(SizeOf(wrapped->textRect).x, 760.0f, 1e-3f); // a full label is not shrunk
    // Each line break of the product list adds a line.
    EXPECT_GT(list.y, 3.0f * (shortCloud.y - 2.0f));
}

TEST_F(TextCloudTest, SecondTextStillWrapsAtTheTemplatesWidth) {
    // This short text shrinks the label first; wrapping the next one at that leftover width would
    // give more lines and a taller cloud than measured at 760.
    TextCloud* cloud = MakeCloud("Hi!");
    const std::string longLine(200, 'w');
    cloud->SetText(longLine, false);
    TextSettings settings;
    settings.fontSize = 40.0f;
    settings.wrapWidth = 760.0f;
    EXPECT_NEAR(cloud->GetRectSize().y, Font::Default().Measure(longLine, settings).height + 2.0f, 1e-3f);
    EXPECT_NEAR(SizeOf(cloud->textRect).x, 760.0f, 1e-3f); // the label has its full width back
}

TEST_F(TextCloudTest, CloudWithoutLabelIsLogged) {
    // Added directly rather than from the template, so nothing has assigned its label.
    TextCloud* cloud = Scene::Create("Bare")->AddComponent<TextCloud>();
    cloud->SetText("Hello", false);
    EXPECT_TRUE(Debug::Contains("Text cloud without a label!"));
}

} // namespace
} // namespace aisle::test
