#pragma once
// The window backend: an SDL window with an OpenGL ES 3.0 context, the same
// pair a phone build uses. It shares the headless backend's input and quit
// handling and adds what a person needs: real time, a picture, a mouse or a
// finger. Driver frames are shown as they run, so a script plays visibly and
// can take screenshots.
#include "headless/backend.h"
#include "window/frame_time_readout.h"
#include "window/game_camera_filter.h"
#include "window/gl_renderer.h"
#include "window/render_settings.h"
#include "window/sdl_audio.h"
#include "window/window_input.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace aisle {

struct WindowSettings {
    int width = 540; // portrait, a half-size phone
    int height = 960;
    std::string title = "Aisle";
    bool vsync = true;
    bool showFrameTime = false; // the frame-time readout starts on (F toggles it)
};

class Window final : public FramePresenter {
  public:
    explicit Window(HeadlessBackend& core);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its context and sets the game's screen to the
    // drawable size. False, with the reason, when no GL ES 3 context can be
    // had (no display and no offscreen driver, or no GL ES 3 driver).
    bool Open(const WindowSettings& settings, std::string& error);
    bool isOpen() const { return renderer_ != nullptr; }
    // Whether the last Open got as far as a GL ES 3 context: a failure after
    // that (shaders that do not build) is the game's fault, not the machine's.
    bool contextWasMade() const { return contextWasMade_; }

    // Plays in real time with the person at the controls until the game quits.
    void Run();

    // FramePresenter: shows a frame the driver ran, and photographs the current one.
    void Present() override;
    bool Screenshot(const std::string& file, std::string& error) override;

    // Draws the current state of the game, without running a frame, and shows it.
    void Draw();
    // Reads back what Draw drew, rows from the bottom up.
    const std::vector<uint8_t>& ReadFrame();

    RenderSettings& renderSettings() { return settings_; }
    GlRenderer& renderer() { return *renderer_; }
    int width() const { return drawable_.x; }
    int height() const { return drawable_.y; }

    // Where the last frame of Run spent its time, in seconds.
    struct FrameTimes {
        double logic = 0.0;
        double render = 0.0;
    };
    const FrameTimes& lastFrame() const { return lastFrame_; }
    FrameTimeReadout& frameTimeReadout() { return readout_; }
    // Frames drawn and shown since the window opened.
    int presentedFrames() const { return presented_; }

  private:
    void PumpEvents(bool scripted);
    // Takes in the quality the game set through the platform and the camera's post-processing layer.
    void SyncSettings();
    void UpdateSize();
    void Close();
    static double Now();

    HeadlessBackend& core_;
    WindowInput input_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    RenderSettings settings_;
    SdlAudio audio_;
    GameCameraFilter cameraFilter_;
    FrameTimeReadout readout_;
    double lastShown_ = 0.0; // when the previous frame was shown, for the readout
    glm::ivec2 drawable_{0};
    std::vector<uint8_t> pixels_;
    FrameTimes lastFrame_;
    int presented_ = 0;
    bool sdlStarted_ = false;
    bool contextWasMade_ = false;
};

} // namespace aisle
