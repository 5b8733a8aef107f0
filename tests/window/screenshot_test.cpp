// Screenshots: from the window, and through the driver's `screenshot` command.
#include "headless/driver.h"
#include "platform/log.h"
#include "window_fixture.h"

#include <filesystem>
#include <fstream>
#include <stb_image.h>

namespace aisle::test {
namespace {

class ScreenshotTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("aisle_screenshot_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        WindowTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, WritesAnUprightPngOfTheWindowSize) {
    Load("RenderUi");
    const std::string file = (dir_ / "shots" / "ui.png").string(); // missing folders are made
    std::string error;
    ASSERT_TRUE(window_->Screenshot(file, error)) << error;
    int width = 0, height = 0, channels = 0;
    unsigned char* png = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(png, nullptr) << "not a PNG: " << stbi_failure_reason();
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    // The green panel sits near the top-right, so the file's top rows hold it.
    Render();
    const Rgb framebuffer = At(445, 880);
    const size_t fileRow = static_cast<size_t>(kHeight - 1 - 880);
    const unsigned char* p = png + (fileRow * kWidth + 445) * 4;
    EXPECT_LE(Distance({p[0], p[1], p[2]}, framebuffer), 0);
    EXPECT_EQ(p[3], 255);
    stbi_image_free(png);
}

TEST_F(ScreenshotTest, DriverScreenshotCommandWritesTheFile) {
    Load("RenderBox");
    Driver driver(*backend_);
    const std::string file = (dir_ / "box.png").string();
    EXPECT_EQ(driver.Run("frames 2\nscreenshot " + file), "ok\nok");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ScreenshotTest, UnwritableFileIsReportedByTheDriver) {
    Load("RenderBox");
    Driver driver(*backend_);
    // A folder cannot be made under a regular file.
    std::filesystem::create_directories(dir_);
    { std::ofstream(dir_ / "file") << "x"; }
    const std::string file = (dir_ / "file" / "shot.png").string();
    EXPECT_EQ(driver.Run("screenshot " + file),
              "error: line 1: cannot take screenshot '" + file + "': cannot write " + file);
}

TEST_F(ScreenshotTest, DriverFramesAreShownInTheWindow) {
    Load("RenderBox");
    Driver driver(*backend_);
    const int before = window_->presentedFrames();
    EXPECT_EQ(driver.Run("frames 3\ntap 10 10"), "ok\nok");
    EXPECT_EQ(window_->presentedFrames(), before + 5); // a tap is a frame down and a frame up
}

} // namespace
} // namespace aisle::test
