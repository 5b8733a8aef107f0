#pragma once
// Turns SDL's events into the game's input: the left mouse button and the
// first finger are the primary pointer (screen pixels, y up), Q, U, A and
// Escape (or a phone's back key) reach the game as key presses, closing the
// window quits, and losing or regaining focus pauses or resumes.
#include "headless/backend.h"
#include "platform/input.h"

#include <SDL.h>
#include <glm/vec2.hpp>
#include <optional>

namespace aisle {

std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);

class WindowInput {
  public:
    explicit WindowInput(HeadlessBackend& core) : core_(core) {}

    // The window's size in SDL's coordinates and its drawable size in
    // pixels; they differ on high-density screens.
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // Applies one event. While a script plays (`scripted`), the person's
    // pointer and keys are ignored so the script alone drives the game;
    // closing the window still quits.
    void Handle(const SDL_Event& event, bool scripted);

    bool paused() const { return paused_; }
    glm::vec2 MouseToScreen(int x, int y) const;
    glm::vec2 FingerToScreen(float x, float y) const;

  private:
    void SetPaused(bool paused);

    HeadlessBackend& core_;
    glm::vec2 windowSize_{1.0f};
    glm::vec2 drawableSize_{1.0f};
    std::optional<SDL_FingerID> primaryFinger_;
    bool mouseHeld_ = false;
    bool paused_ = false;
};

} // namespace aisle
