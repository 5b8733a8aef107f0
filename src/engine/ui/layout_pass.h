#pragma once
// The layout pass, run every frame after the per-frame pass.

namespace aisle {

class Component;

// Layout groups and content size fitters sign themselves in while they are
// enabled on an active object; the pass lays out only the subtrees under the
// topmost of them, so panels without any cost nothing per frame.
void AddLayoutController(Component& controller);
void RemoveLayoutController(Component& controller);
void RunLayout();

} // namespace aisle
