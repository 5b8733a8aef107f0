// The frame-time readout: what it says about the last frames, how often it
// changes, and that it only draws while on.
#include "window/frame_time_readout.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace aisle {
namespace {

TEST(FrameTimeReadoutTest, ItAveragesTheLastFramesAndChangesTwiceASecond) {
    FrameTimeReadout readout;
    EXPECT_TRUE(readout.text().empty());
    readout.AddFrame(0.020, 0.001, 0.004);
    EXPECT_EQ(readout.text(), "20.0 ms  50 fps\nlogic 1.00 ms  draw 4.00 ms")
        << "the first frame fills it at once";
    // Faster frames: the text holds until half a second has passed.
    for (int i = 0; i < 10; ++i)
        readout.AddFrame(0.010, 0.0005, 0.002);
    EXPECT_EQ(readout.text(), "20.0 ms  50 fps\nlogic 1.00 ms  draw 4.00 ms");
    for (int i = 0; i < FrameTimeReadout::kFrames + 20; ++i)
        readout.AddFrame(0.010, 0.0005, 0.002);
    EXPECT_EQ(readout.text(), "10.0 ms  100 fps\nlogic 0.50 ms  draw 2.00 ms")
        << "only the last frames count once enough have passed";
}

TEST(FrameTimeReadoutTest, ItDrawsAPlateAndItsTextOnlyWhileOnAndStaysOnScreen) {
    FrameTimeReadout readout;
    readout.AddFrame(1.0 / 60.0, 0.0001, 0.003);
    EXPECT_TRUE(readout.DrawItems(540, 960).empty()) << "off until asked";
    readout.Toggle();
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto items = readout.DrawItems(w, h);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].kind, UiDrawKind::Image);
        EXPECT_EQ(items[1].kind, UiDrawKind::Text);
        EXPECT_EQ(items[1].text, readout.text());
        for (const UiDrawItem& item : items) {
            EXPECT_GE(item.rect.x, 0.0f);
            EXPECT_GE(item.rect.y, 0.0f);
            EXPECT_LE(item.rect.x + item.rect.width, static_cast<float>(w));
            EXPECT_LE(item.rect.y + item.rect.height, static_cast<float>(h));
        }
        EXPECT_GT(items[1].fontSize, 10.0f);
    }
    readout.Toggle();
    EXPECT_TRUE(readout.DrawItems(540, 960).empty());
}

} // namespace
} // namespace aisle

namespace aisle::test {
namespace {

using FrameTimeReadoutWindowTest = WindowTest;

// Shown, the readout is a dark plate with light text near the top left of
// the picture; hidden, the picture there is the scene's.
TEST_F(FrameTimeReadoutWindowTest, TheReadoutDrawsOverThePictureOnlyWhileOn) {
    Load("RenderBox");
    backend_->Frame(); // two shown frames: the readout has a time to show
    Render();
    // At 540 x 960 the plate spans x 15..335 and y 820..875; its text keeps
    // a few pixels off the plate's edges.
    constexpr int kEdgeX = 18, kEdgeY = kHeight - 87;
    const Rgb under = At(kEdgeX, kEdgeY);
    window_->frameTimeReadout().Toggle();
    Render();
    EXPECT_LT(At(kEdgeX, kEdgeY).Luma(), under.Luma() * 0.7) << "the plate";
    int lit = 0; // the text's light pixels across the plate
    for (int x = 20; x < 330; ++x)
        for (int y = kHeight - 136; y < kHeight - 89; ++y)
            lit += At(x, y).g > 200 && At(x, y).r < 200;
    EXPECT_GT(lit, 50);
    window_->frameTimeReadout().Toggle();
    Render();
    EXPECT_LE(Distance(At(kEdgeX, kEdgeY), under), 1);
}

} // namespace
} // namespace aisle::test
