#pragma once
// A real window for tests: SDL's offscreen driver with an OpenGL ES 3
// context, so they run with no display. Where no context can be had the
// tests skip and say why.
#include "engine/runtime.h"
#include "headless/backend.h"
#include "window/window.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace aisle::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

inline Rgb ToRgb(const Color& c) {
    return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
            static_cast<int>(c.b * 255.0f + 0.5f)};
}

// The largest difference of one channel.
inline int Distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class WindowTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        Runtime::Get().Reset();
        savedRoots_ = Runtime::Get().assetRoots();
        Runtime::Get().SetAssetRoots(AssetRoots());
        backend_ = std::make_unique<HeadlessBackend>();
        // Tests never open windows on a developer's desktop.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        window_ = std::make_unique<Window>(*backend_);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        std::string error;
        if (!window_->Open(settings, error)) {
            // A machine without GL ES 3 skips; shaders that do not build fail.
            if (window_->contextWasMade()) FAIL() << error;
            GTEST_SKIP() << "no OpenGL ES 3 context on this machine: " << error;
        }
    }

    // Where the window and the scenes look for assets: the fixtures alone, so
    // tests do not lean on the shipped game's files.
    virtual std::vector<std::filesystem::path> AssetRoots() const { return {AISLE_TEST_FIXTURES}; }

    void TearDown() override {
        window_.reset();
        backend_.reset();
        Runtime::Get().Reset();
        Runtime::Get().SetAssetRoots(savedRoots_);
    }

    // Loads a fixture scene and runs one frame, so the interface is laid out.
    void Load(std::string_view scene) {
        ASSERT_TRUE(Runtime::Get().LoadNow(scene)) << scene;
        backend_->Frame();
    }

    // Draws the current state and reads it back.
    void Render() { frame_ = &window_->ReadFrame(); }

    // The pixel at (x, y) from the bottom-left, of the last Render.
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {(*frame_)[i], (*frame_)[i + 1], (*frame_)[i + 2]};
    }
    Rgb Centre() const { return At(kWidth / 2, kHeight / 2); }

    RenderSettings& settings() { return window_->renderSettings(); }

    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Window> window_;
    const std::vector<uint8_t>* frame_ = nullptr;

  private:
    std::vector<std::filesystem::path> savedRoots_;
};

} // namespace aisle::test
