#pragma once
// The browser backend: the page's canvas with a WebGL2 context (OpenGL ES
// 3.0, so the window's renderer draws it unchanged), the browser's animation
// frame as the frame clock, and the page's touch, mouse, keys and visibility
// as the game's input. It shares the headless backend's input and quit
// handling exactly as the desktop window does; while a script drives the
// game through the page's driver function, the page only shows its frames.
#include "headless/backend.h"
#include "web/web_audio.h"
#include "web/web_input.h"
#include "window/game_camera_filter.h"
#include "window/gl_renderer.h"
#include "window/render_settings.h"

#include <emscripten/html5.h>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace aisle {

struct WebPageSettings {
    std::string canvas = "#canvas";
    // The drawing buffer's size in pixels; zero follows the canvas's size on
    // the page times the screen's pixel density.
    glm::ivec2 fixedSize{0};
};

class WebPage final : public FramePresenter {
  public:
    explicit WebPage(HeadlessBackend& core);
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Creates the WebGL2 context and the renderer and starts hearing the
    // page's input; false, with the reason, when the browser offers no WebGL2.
    bool Open(const WebPageSettings& settings, std::string& error);

    // One animation frame at `seconds` of page time: the game runs a frame
    // of real time unless a script drives it, then the frame is drawn.
    // False once the game has quit.
    bool Tick(double seconds);

    // From now on only the driver advances the game; the person's input is ignored.
    void SetScripted() { scripted_ = true; }
    bool scripted() const { return scripted_; }

    // FramePresenter: a frame the driver ran is drawn on the next animation
    // frame (the browser shows nothing before the driver's call returns).
    void Present() override { stale_ = true; }
    bool Screenshot(const std::string& file, std::string& error) override;

    int width() const { return drawable_.x; }
    int height() const { return drawable_.y; }

  private:
    void UpdateSize();
    void Draw();

    HeadlessBackend& core_;
    WebInput input_;
    WebAudio audio_;
    WebPageSettings settings_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::unique_ptr<GlRenderer> renderer_;
    RenderSettings renderSettings_;
    GameCameraFilter cameraFilter_;
    glm::ivec2 drawable_{1};
    std::vector<uint8_t> pixels_;
    double lastTick_ = -1.0;
    bool scripted_ = false;
    bool stale_ = true;
    bool firstFrameShown_ = false;
};

} // namespace aisle
