#pragma once
// The window's frame clock: each frame's time step is the real time since
// the previous one, bounded so a stall (a scene load, the window being
// dragged) does not throw the game forward; frames are spaced to the
// application's target frame rate when vsync does not do it already.
namespace aisle {

class FramePacer {
  public:
    static constexpr float kMaxDelta = 0.1f;
    static constexpr int kDefaultFrameRate = 60; // for a target of 0 or less, as phones run

    // The time step for `elapsed` seconds since the last frame.
    static float Delta(double elapsed);
    // How long to wait after a frame that has taken `busy` seconds so far.
    static double WaitFor(double busy, int targetFrameRate);
};

} // namespace aisle
