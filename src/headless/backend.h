#pragma once
// The headless backend: no window, no clock. Every frame is exactly 1/60 s of
// game time, and input comes from whoever drives it (the script driver, a test)
// instead of a device.
#include "platform/input.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace aisle {

// A window showing the frames a driver runs: it draws and presents each one
// after it ran, and takes the driver's screenshots.
class FramePresenter {
  public:
    virtual ~FramePresenter() = default;
    virtual void Present() = 0;
    // Writes the current frame to a PNG file; false with `error` set when it cannot.
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
};

struct HeadlessSettings {
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string dataDir;          // empty keeps the current persistent data folder
    std::optional<uint32_t> seed; // fixes the clock seed the store reseeds with
    // Fixes the device's local clock at this time; only the driver's `clock
    // advance` moves it then.
    std::optional<std::chrono::system_clock::time_point> clockStart;
};

class HeadlessBackend {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Applies the settings to the device state and starts a fresh application
    // run (a quit left over from an earlier run is forgotten).
    explicit HeadlessBackend(const HeadlessSettings& settings = {});

    // One rendered frame. Returns false, without running it, once the game has
    // quit; the components hear OnApplicationQuit once, whoever asked for it.
    bool Frame();
    // Runs up to `count` frames, fewer if the game quits on the way.
    void Frames(int count);
    bool quitting() const;
    void Quit();

    // The primary pointer, in screen pixels with y growing upwards. It is also
    // reported as finger 0, the way a phone reports the first finger. Each
    // call changes the state the next frame sees.
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    // False, changing nothing, when the pointer is not down.
    bool PointerUp(glm::vec2 position);
    bool pointerHeld() const;
    void KeyDown(KeyCode key);

    // Shows every frame from now on in a window; null stops that.
    void SetPresenter(FramePresenter* presenter) { presenter_ = presenter; }
    FramePresenter* presenter() const { return presenter_; }

  private:
    bool quitNotified_ = false;
    FramePresenter* presenter_ = nullptr;
};

} // namespace aisle
