#pragma once
// Work handed to the game's main thread. Services that run elsewhere (an ad
// network's thread, a purchase store) post their callbacks here; the main loop
// runs them between frames, so game code never needs a lock.
#include <functional>

namespace aisle {

class MainThread {
  public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in order; called by the main loop at the
    // start of each frame. Work posted while draining waits for the next frame.
    static void Drain();
    static bool IsMainThread();
};

} // namespace aisle
