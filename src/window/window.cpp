#include "window/window.h"

#include "engine/platform_state.h"
#include "engine/runtime.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/quality.h"
#include "window/frame_pacer.h"
#include "window/screenshot.h"

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace aisle {

namespace {
// The GL driver keeps a few allocations of its own for the life of the
// process (its compiled shader variants among them) and unloads before the
// leak checker looks, so they cannot even be named in a suppression list;
// the checker is told to ignore what SDL and the driver allocate while the
// window opens, draws and closes. Everything of ours that lives longer than
// a call is owned by containers and handles, freed in Close.
class DriverAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};
} // namespace

Window::Window(HeadlessBackend& core) : core_(core), input_(core) {}

Window::~Window() {
    Close();
}

double Window::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Window::Open(const WindowSettings& settings, std::string& error) {
    Close();
    contextWasMade_ = false;
    [[maybe_unused]] const DriverAllocations driverAllocations;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError() +
                " (without a display, SDL_VIDEODRIVER=offscreen renders all the same)";
        return false;
    }
    sdlStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn straight to the screen when no effect needs a buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("the context is not OpenGL ES 3: ") + (version ? version : "no version");
        Close();
        return false;
    }
    contextWasMade_ = true;
    // Vsync when the driver offers it; the pacer spaces frames otherwise.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    readout_.SetVisible(settings.showFrameTime);

    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
        error = "the renderer's shaders do not build (see the log)";
        Close();
        return false;
    }
    UpdateSize();
    core_.SetPresenter(this);
    // The game plays on without sound when the machine has no audio device.
    if (std::string audioError; !audio_.Open(audioError))
        Debug::LogWarning("Playing without sound: " + audioError);
    return true;
}

void Window::Close() {
    [[maybe_unused]] const DriverAllocations driverAllocations;
    if (core_.presenter() == this) core_.SetPresenter(nullptr);
    audio_.Close();
    renderer_.reset(); // GL objects go while their context is still current
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlStarted_ = false;
}

void Window::UpdateSize() {
    glm::ivec2 windowSize(1), drawable(1);
    SDL_GetWindowSize(window_, &windowSize.x, &windowSize.y);
    SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
    drawable_ = glm::max(drawable, glm::ivec2(1));
    input_.SetSizes(windowSize, drawable_);
    // The game's screen is what the window draws, pixel for pixel.
    DeviceData().screenWidth = drawable_.x;
    DeviceData().screenHeight = drawable_.y;
}

void Window::PumpEvents(bool scripted) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
        // The readout is the window's, not the game's: its key never reaches the game.
        if (!scripted && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_f && !event.key.repeat) {
            readout_.Toggle();
            continue;
        }
        input_.Handle(event, scripted);
    }
}

void Window::SyncSettings() {
    const Camera* camera = Camera::main();
    settings_.SyncQuality(camera ? camera->gameObject().GetComponent<PostProcessLayer>() : nullptr);
}

void Window::Draw() {
    if (!renderer_) return;
    [[maybe_unused]] const DriverAllocations driverAllocations;
    SyncSettings();
    cameraFilter_.Apply(settings_.cameraFilter);
    renderer_->Render(drawable_.x, drawable_.y, settings_, readout_.DrawItems(drawable_.x, drawable_.y));
    SDL_GL_SwapWindow(window_);
    ++presented_;
}

const std::vector<uint8_t>& Window::ReadFrame() {
    if (renderer_) {
        [[maybe_unused]] const DriverAllocations driverAllocations;
        // Drawn again rather than read after the swap, whose back buffer holds nothing certain.
        SyncSettings();
        cameraFilter_.Apply(settings_.cameraFilter);
        renderer_->Render(drawable_.x, drawable_.y, settings_, readout_.DrawItems(drawable_.x, drawable_.y));
        renderer_->ReadPixels(drawable_.x, drawable_.y, pixels_);
    }
    return pixels_;
}

void Window::Present() {
    if (!renderer_) return;
    // The driver ran the frame before this call: the time since the last
    // frame was shown is its logic (and the script's own work).
    const double start = Now();
    PumpEvents(true);
    Draw();
    const double shown = Now();
    if (lastShown_ > 0.0) readout_.AddFrame(shown - lastShown_, start - lastShown_, shown - start);
    lastShown_ = shown;
}

bool Window::Screenshot(const std::string& file, std::string& error) {
    if (!renderer_) {
        error = "the window is closed";
        return false;
    }
    return WritePng(file, drawable_.x, drawable_.y, ReadFrame(), error);
}

void Window::Run() {
    if (!renderer_) return;
    double last = Now();
    while (true) {
        PumpEvents(false);
        if (core_.quitting()) break;
        const double start = Now();
        const double sinceLast = start - last;
        const float dt = FramePacer::Delta(sinceLast);
        last = start;
        Runtime::Get().Frame(dt);
        const double logicDone = Now();
        if (core_.quitting()) break;
        Draw();
        const double drawn = Now();
        lastFrame_ = {logicDone - start, drawn - logicDone};
        readout_.AddFrame(sinceLast, lastFrame_.logic, lastFrame_.render);
        const double wait = FramePacer::WaitFor(drawn - start, Application::targetFrameRate());
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    core_.Quit(); // the components hear OnApplicationQuit once, whoever asked
}

} // namespace aisle
