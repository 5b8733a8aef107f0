#pragma once
// Turns the page's events into the game's input, as the window does with
// SDL's: the first finger or the left mouse button is the primary pointer
// (drawing-buffer pixels, y up), Q, U, A, Space, Enter and Escape (or the
// phone's back button, which the page turns into Escape) reach the game as
// key presses, and the page being hidden or shown pauses or resumes it.
#include "headless/backend.h"
#include "platform/input.h"

#include <emscripten/html5.h>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

// The game's key for a DOM key name ("Escape", "q", ...), if it has one.
std::optional<KeyCode> KeyFromDom(std::string_view key);

class WebInput {
  public:
    explicit WebInput(HeadlessBackend& core) : core_(core) {}
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Starts hearing the canvas's pointer events and the page's keys and visibility.
    void Listen(const std::string& canvas);
    void Stop();

    // The canvas's size on the page (CSS pixels) and its drawing buffer's.
    void SetSizes(glm::vec2 cssSize, glm::ivec2 drawableSize);
    // While a script plays, the person's pointer and keys are ignored.
    void SetScripted(bool scripted) { scripted_ = scripted; }

    glm::vec2 ToScreen(double cssX, double cssY) const;

  private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    void SetPaused(bool paused);

    HeadlessBackend& core_;
    std::string canvas_;
    glm::vec2 cssSize_{1.0f};
    glm::vec2 drawableSize_{1.0f};
    std::optional<int> primaryFinger_;
    bool mouseHeld_ = false;
    bool paused_ = false;
    bool scripted_ = false;
    bool listening_ = false;
};

} // namespace aisle
