#pragma once
// Turns the primary pointer into presses, clicks and drags on the interface.
// Runs each frame before the per-frame pass, so game code sees this frame's
// clicks and pressed states in its Update.

namespace aisle {

class PointerEvents {
  public:
    static void Process();

  private:
    // Ends the current press: its button no longer shows pressed.
    static void ReleasePress();
};

} // namespace aisle
