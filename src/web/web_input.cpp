/*
 * Registers browser callbacks for the canvas, the document's keys and the page's visibility, and
 * turns what they report into pointer and key calls on the shared HeadlessBackend. Each static
 * callback gets its WebInput back through the user pointer, ignores the event while a script
 * plays, and converts positions with ToScreen, which relies on the latest SetSizes. primaryFinger_
 * and mouseHeld_ keep a finger and the mouse from pressing the one pointer at the same time.
 * Visibility changes go through SetPaused, which tells the Runtime first and then, on hiding,
 * flushes the saves.
 */
#include "web/web_input.h"

#include "engine/runtime.h"
#include "web/web_saves.h"

#include <glm/common.hpp>

namespace aisle {

// Names are matched exactly, and Shift or Caps Lock turns "q" into "Q", so both cases of a letter
// are listed. A key with no match gives nullopt, and OnKey then leaves it to the browser.
std::optional<KeyCode> KeyFromDom(std::string_view key) {
    if (key == "q" || key == "Q") return KeyCode::Q;
    if (key == "u" || key == "U") return KeyCode::U;
    if (key == "a" || key == "A") return KeyCode::A;
    if (key == "Escape" || key == "GoBack" || key == "BrowserBack") return KeyCode::Escape;
    if (key == " ") return KeyCode::Space;
    if (key == "Enter") return KeyCode::Return;
    return std::nullopt;
}

WebInput::~WebInput() {
    // The callbacks hold this object's raw address, so they must be gone before it is.
    Stop();
}

void WebInput::Listen(const std::string& canvas) {
    // Stop finds the old elements through canvas_, so it has to run before the name is replaced.
    Stop();
    canvas_ = canvas;
    const char* target = canvas_.c_str();
    emscripten_set_touchstart_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchmove_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchend_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchcancel_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_mousedown_callback(target, this, true, &WebInput::OnMouse);
    emscripten_set_mousemove_callback(target, this, true, &WebInput::OnMouse);
    emscripten_set_mouseup_callback(target, this, true, &WebInput::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, &WebInput::OnKey);
    emscripten_set_visibilitychange_callback(this, true, &WebInput::OnVisibility);
    listening_ = true;
}

void WebInput::Stop() {
    // Makes a repeated Stop, or one before any Listen, do nothing; WebPage's destructor calls it
    // and ~WebInput then calls it again.
    if (!listening_) return;
    const char* target = canvas_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, true, nullptr);
    emscripten_set_touchend_callback(target, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, true, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    listening_ = false;
}

void WebInput::SetSizes(glm::vec2 cssSize, glm::ivec2 drawableSize) {
    // Both sizes are kept at 1 or more, since ToScreen divides by the CSS size and clamps to the
    // drawable size minus 1.
    cssSize_ = glm::max(cssSize, glm::vec2(1.0f));
    drawableSize_ = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

glm::vec2 WebInput::ToScreen(double cssX, double cssY) const {
    // The page counts CSS pixels from the canvas's top-left; the game counts
    // drawing-buffer pixels from the bottom-left, the pixel under the finger
    // being whole.
    const glm::vec2 scale = drawableSize_ / cssSize_;
    // With a 400x300 CSS canvas and an 800x600 buffer, the point (10, 20) scales to (20, 40) and
    // comes back as (20, 559). A finger dragged past the edge is held inside: x = 400 scales to
    // 800 and is clamped to 799.
    const glm::vec2 pixel =
        glm::clamp(glm::floor(glm::vec2(static_cast<float>(cssX), static_cast<float>(cssY)) * scale),
                   glm::vec2(0.0f), drawableSize_ - 1.0f);
    return {pixel.x, drawableSize_.y - 1.0f - pixel.y};
}

void WebInput::SetPaused(bool paused) {
    // Only a change is passed on, so a repeated visibility event neither notifies the Runtime nor
    // flushes again.
    if (paused == paused_) return;
    paused_ = paused;
    Runtime::Get().NotifyPause(paused);
    // A hidden page may never come back (the tab closed, the phone reclaiming it).
    if (paused) FlushWebSaves();
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // True suppresses the browser's default action, so a finger does not scroll the page during a
    // script either.
    if (input.scripted_) return true;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers this event is not about; without this test, lifting a second
        // finger would release the primary one too.
        if (!touch.isChanged) continue;
        const glm::vec2 at =
            input.ToScreen(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            // The first finger down is the pointer until it lifts; others are not.
            if (input.primaryFinger_ || input.mouseHeld_) break;
            input.primaryFinger_ = touch.identifier;
            input.core_.PointerDown(at);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            // An empty primaryFinger_ equals no identifier, not even 0, so moves with no primary
            // finger are ignored.
            if (input.primaryFinger_ == touch.identifier) input.core_.PointerMove(at);
            break;
        default: // end or cancel
            if (input.primaryFinger_ != touch.identifier) break;
            input.primaryFinger_.reset();
            input.core_.PointerUp(at);
            break;
        }
    }
    return true; // no scrolling, no zoom, no mouse events made up from the touch
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // While a finger is the pointer, mouse events are left alone so they cannot move or release
    // it.
    if (input.scripted_ || input.primaryFinger_) return false;
    const glm::vec2 at =
        input.ToScreen(static_cast<double>(event->targetX), static_cast<double>(event->targetY));
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (event->button != 0) return false;
        input.mouseHeld_ = true;
        input.core_.PointerDown(at);
        return true;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        input.core_.PointerMove(at);
        return false;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        // A release counts only when its press was taken here, so PointerUp does not arrive
        // without a PointerDown.
        if (event->button != 0 || !input.mouseHeld_) return false;
        input.mouseHeld_ = false;
        input.core_.PointerUp(at);
        return true;
    default:
        return false;
    }
}

EM_BOOL WebInput::OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // Auto-repeat is dropped, so holding a key down reaches the game as one press.
    if (input.scripted_ || event->repeat) return false;
    const std::optional<KeyCode> key = KeyFromDom(event->key);
    if (!key) return false;
    input.core_.KeyDown(*key);
    return true;
}

EM_BOOL WebInput::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    if (!input.scripted_) input.SetPaused(event->hidden != 0);
    return false;
}

} // namespace aisle
