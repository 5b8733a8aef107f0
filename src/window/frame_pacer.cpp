/*
 * Turns a measured frame time into a bounded step, and works out the wait that uses up the rest of
 * a frame's budget.
 */
#include "window/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace aisle {

float FramePacer::Delta(double elapsed) {
    if (!std::isfinite(elapsed) || elapsed < 0.0) return 0.0f;
    return static_cast<float>(std::min(elapsed, static_cast<double>(kMaxDelta)));
}

double FramePacer::WaitFor(double busy, int targetFrameRate) {
    const int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    const double budget = 1.0 / fps;
    // At 60 frames a second, a 10 ms frame waits about 6.7 ms and a 20 ms frame not at all.
    return std::isfinite(busy) ? std::max(budget - busy, 0.0) : 0.0;
}

} // namespace aisle
