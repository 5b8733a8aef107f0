#pragma once
// The mutable state behind the platform's static services. Backends and the
// driver write it; game code reads it through platform/ headers only.
#include "platform/application.h"
#include "platform/input.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace aisle {

struct TimeState {
    float deltaTime = 0.0f;
    float frameDelta = 0.0f;
    double time = 0.0;
    int frameCount = 0;
    int fixedStepCount = 0;
    bool inFixedStep = false;
};

struct PointerState {
    bool down = false; // went down this frame
    bool held = false;
    bool up = false; // went up this frame
    glm::vec2 position{0.0f};
};

struct InputState {
    PointerState pointer;
    std::vector<Touch> touches;
    std::array<bool, 8> keysDown{}; // indexed by KeyCode, this frame only
    // Clears the one-frame flags; called by the runtime at the end of each frame.
    void EndFrame();
};

struct DeviceState {
    std::string persistentDataPath = ".";
    int screenWidth = 1080;
    int screenHeight = 1920;
    float bottomInset = 0.0f; // screen pixels covered at the bottom, see UI::bottomInset
    int targetFrameRate = -1;
    int sleepTimeout = 0;
    bool audioPaused = false;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
    std::optional<Clock::TimePoint> fixedNow; // set by tests and the driver
    uint32_t seed = 0;
    bool seedFixed = false;
};

TimeState& TimeData();
InputState& InputData();
DeviceState& DeviceData();

} // namespace aisle
