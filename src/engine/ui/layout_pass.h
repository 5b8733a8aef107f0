#pragma once
// The layout pass, run every frame after the per-frame pass.

namespace aisle {

// Layout groups and content size fitters count themselves in while enabled,
// so frames without any skip the walk.
void CountLayoutController(int delta);
void RunLayout();

} // namespace aisle
