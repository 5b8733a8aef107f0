#pragma once

namespace aisle {

// Frame and fixed-step time. Inside a fixed step `deltaTime` is the step.
class Time {
  public:
    static constexpr float fixedDeltaTime = 0.02f;
    static float deltaTime();
    static float time(); // game time since start, in seconds
    static double timeAsDouble();
    static float unscaledDeltaTime();
    static int frameCount();
    static int fixedStepCount();
    static bool inFixedStep();
    static double realtimeSinceStartup(); // wall clock, for frame-time measurement only
};

} // namespace aisle
