#pragma once
// Plays the primary pointer into the engine's input state, one rendered frame
// at a time, as a finger on the screen would.
#include "engine/platform_state.h"
#include "engine/runtime.h"

#include <glm/vec2.hpp>

namespace aisle::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class PointerScript {
  public:
    // The finger touches the screen at `at` (pixels, y up) and this frame runs.
    void Press(glm::vec2 at, float dt = kFrame) {
        PointerState& p = InputData().pointer;
        p.down = true;
        p.held = true;
        p.position = at;
        InputData().touches = {Touch{0, at, {0, 0}, TouchPhase::Began}};
        Runtime::Get().Frame(dt);
    }
    // The held finger is at `at` for this frame.
    void Drag(glm::vec2 at, float dt = kFrame) {
        InputData().pointer.position = at;
        if (!InputData().touches.empty()) InputData().touches[0].position = at;
        Runtime::Get().Frame(dt);
    }
    // The finger leaves the screen where it is and this frame runs.
    void Release(float dt = kFrame) {
        PointerState& p = InputData().pointer;
        p.held = false;
        p.up = true;
        for (Touch& t : InputData().touches)
            t.phase = TouchPhase::Ended;
        Runtime::Get().Frame(dt);
    }
    static void Idle(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            Runtime::Get().Frame(dt);
    }
};

} // namespace aisle::test
