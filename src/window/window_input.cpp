#include "window/window_input.h"

#include "engine/runtime.h"

#include <glm/common.hpp>

namespace aisle {

std::optional<KeyCode> KeyFromSdl(SDL_Keycode key) {
    switch (key) {
    case SDLK_q:
        return KeyCode::Q;
    case SDLK_u:
        return KeyCode::U;
    case SDLK_a:
        return KeyCode::A;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape; // a phone's back key
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    default:
        return std::nullopt;
    }
}

void WindowInput::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    drawableSize_ = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

glm::vec2 WindowInput::MouseToScreen(int x, int y) const {
    // SDL counts from the top-left in window units; the game counts pixels
    // from the bottom-left, the pixel under the pointer being whole.
    const glm::vec2 scale = drawableSize_ / windowSize_;
    const glm::vec2 pixel = glm::floor(glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale);
    return {pixel.x, drawableSize_.y - 1.0f - pixel.y};
}

glm::vec2 WindowInput::FingerToScreen(float x, float y) const {
    // Fingers come as fractions of the window, from the top-left.
    return {x * drawableSize_.x, (1.0f - y) * drawableSize_.y};
}

void WindowInput::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Runtime::Get().NotifyPause(paused);
}

void WindowInput::Handle(const SDL_Event& event, bool scripted) {
    switch (event.type) {
    case SDL_QUIT:
        core_.Quit();
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            core_.Quit();
        else if (!scripted && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetPaused(true);
        else if (!scripted && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            SetPaused(false);
        return;
    // A phone sends these instead of focus changes when the app goes away and comes back.
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        return;
    default:
        break;
    }
    if (scripted) return;

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; the finger events handle them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        if (primaryFinger_) return;
        mouseHeld_ = true;
        core_.PointerDown(MouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_) return;
        core_.PointerMove(MouseToScreen(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
            return;
        mouseHeld_ = false;
        core_.PointerUp(MouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_FINGERDOWN:
        // The first finger down is the pointer until it lifts; others are not.
        if (primaryFinger_ || mouseHeld_) return;
        primaryFinger_ = event.tfinger.fingerId;
        core_.PointerDown(FingerToScreen(event.tfinger.x, event.tfinger.y));
        return;
    case SDL_FINGERMOTION:
        if (primaryFinger_ != event.tfinger.fingerId) return;
        core_.PointerMove(FingerToScreen(event.tfinger.x, event.tfinger.y));
        return;
    case SDL_FINGERUP:
        if (primaryFinger_ != event.tfinger.fingerId) return;
        primaryFinger_.reset();
        core_.PointerUp(FingerToScreen(event.tfinger.x, event.tfinger.y));
        return;
    case SDL_KEYDOWN:
        if (event.key.repeat) return;
        if (const std::optional<KeyCode> key = KeyFromSdl(event.key.keysym.sym)) core_.KeyDown(*key);
        return;
    default:
        return;
    }
}

} // namespace aisle
