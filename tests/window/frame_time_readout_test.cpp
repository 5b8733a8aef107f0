// The frame-time readout: what it says about the last frames, how often it
// changes, and that it only draws while on.
#include "window/frame_time_readout.h"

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
