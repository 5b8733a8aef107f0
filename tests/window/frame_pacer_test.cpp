/*
 * Runs tables of cases through the frame pacer's two calculations, the time step a frame reports
 * and the wait left after its work, with no clock or window involved.
 */
#include "window/frame_pacer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace aisle {
namespace {

TEST(FramePacer, DeltaIsTheRealTimeWithinBounds) {
    // Infinity must give 0 like NaN, not kMaxDelta, so clamping alone would fail the last row.
    const std::pair<double, float> cases[] = {{1.0 / 60.0, 1.0f / 60.0f},
                                              {0.05, 0.05f},
                                              {0.5, FramePacer::kMaxDelta},
                                              {-0.01, 0.0f},
                                              {std::numeric_limits<double>::quiet_NaN(), 0.0f},
                                              {std::numeric_limits<double>::infinity(), 0.0f}};
    for (const auto& [elapsed, delta] : cases)
        EXPECT_FLOAT_EQ(FramePacer::Delta(elapsed), delta) << elapsed;
}

TEST(FramePacer, WaitsOutTheRestOfTheTargetFrame) {
    struct Case {
        double busy;
        int target;
        double wait;
    };
    // 4 ms of work at 60 leaves 16.67 - 4 = 12.67 ms; 20 ms overruns and waits 0; targets 0 and -1
    // pace as 60.
    const Case cases[] = {
        {0.004, 60, 1.0 / 60.0 - 0.004}, {0.004, 30, 1.0 / 30.0 - 0.004}, {0.02, 60, 0.0},
        {0.004, 0, 1.0 / 60.0 - 0.004},  {0.004, -1, 1.0 / 60.0 - 0.004},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FramePacer::WaitFor(c.busy, c.target), c.wait, 1e-12) << c.target;
}

} // namespace
} // namespace aisle
