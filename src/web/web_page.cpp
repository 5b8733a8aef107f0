#include "web/web_page.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "window/frame_pacer.h"
#include "window/screenshot.h"

#include <cmath>
#include <cstring>
#include <emscripten/emscripten.h>
#include <glm/common.hpp>

namespace aisle {

namespace {
// Tells the page (web/index.html) when the first frame is on the screen, for
// its load-time figure.
EM_JS(void, AisleWebFirstFrame, (), {
    if (typeof window != "undefined" && window.aisleFirstFrame) window.aisleFirstFrame();
});
// A page cannot close itself: it says the game has ended instead.
EM_JS(void, AisleWebQuit, (), {
    if (typeof window != "undefined" && window.aisleQuit) window.aisleQuit();
});
} // namespace

WebPage::WebPage(HeadlessBackend& core) : core_(core), input_(core) {}

WebPage::~WebPage() {
    if (core_.presenter() == this) core_.SetPresenter(nullptr);
    input_.Stop();
    audio_.Close();
    renderer_.reset(); // GL objects go while their context is still current
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebPage::Open(const WebPageSettings& settings, std::string& error) {
    settings_ = settings;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2; // WebGL2 is OpenGL ES 3.0
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(settings.canvas.c_str(), &attributes);
    if (context_ <= 0) {
        error = "this browser offers no WebGL2 context on " + settings.canvas;
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("the context is not OpenGL ES 3: ") + (version ? version : "no version");
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
        error = "the renderer's shaders do not build (see the log)";
        renderer_.reset();
        return false;
    }
    UpdateSize();
    input_.Listen(settings.canvas);
    audio_.Open();
    core_.SetPresenter(this);
    return true;
}

void WebPage::UpdateSize() {
    double cssWidth = 1.0, cssHeight = 1.0;
    emscripten_get_element_css_size(settings_.canvas.c_str(), &cssWidth, &cssHeight);
    glm::ivec2 size = settings_.fixedSize;
    if (size.x <= 0 || size.y <= 0) {
        const double density = emscripten_get_device_pixel_ratio();
        size = {static_cast<int>(std::lround(cssWidth * density)),
                static_cast<int>(std::lround(cssHeight * density))};
    }
    size = glm::max(size, glm::ivec2(1));
    if (size != drawable_) {
        emscripten_set_canvas_element_size(settings_.canvas.c_str(), size.x, size.y);
        drawable_ = size;
        stale_ = true;
    }
    input_.SetSizes({static_cast<float>(cssWidth), static_cast<float>(cssHeight)}, drawable_);
    // The game's screen is what the canvas draws, pixel for pixel.
    DeviceData().screenWidth = drawable_.x;
    DeviceData().screenHeight = drawable_.y;
}

void WebPage::Draw() {
    const Camera* camera = Camera::main();
    renderSettings_.SyncQuality(camera ? camera->gameObject().GetComponent<PostProcessLayer>() : nullptr);
    cameraFilter_.Apply(renderSettings_.cameraFilter);
    renderer_->Render(drawable_.x, drawable_.y, renderSettings_);
}

bool WebPage::Tick(double seconds) {
    if (!renderer_) return false;
    // However the game quit (its exit, the driver's quit), the loop ends here once.
    const auto ended = [this] {
        if (!core_.quitting()) return false;
        core_.Quit(); // the components hear OnApplicationQuit once
        AisleWebQuit();
        return true;
    };
    if (ended()) return false;
    input_.SetScripted(scripted_);
    // The size follows the page (a phone turned, the address bar hidden)
    // between frames, never inside one.
    UpdateSize();
    if (!scripted_) {
        const double sinceLast = lastTick_ < 0.0 ? 0.0 : seconds - lastTick_;
        Runtime::Get().Frame(FramePacer::Delta(sinceLast));
        stale_ = true;
        if (ended()) return false;
    }
    lastTick_ = seconds;
    if (stale_) {
        Draw();
        stale_ = false;
        if (!firstFrameShown_) {
            firstFrameShown_ = true;
            AisleWebFirstFrame();
        }
    }
    return true;
}

bool WebPage::Screenshot(const std::string& file, std::string& error) {
    if (!renderer_) {
        error = "the page has no WebGL2 context";
        return false;
    }
    // Drawn again and read before the browser takes the frame, whose buffer it then clears.
    Draw();
    renderer_->ReadPixels(drawable_.x, drawable_.y, pixels_);
    stale_ = true;
    return WritePng(file, drawable_.x, drawable_.y, pixels_, error);
}

} // namespace aisle
