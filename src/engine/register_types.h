#pragma once

namespace aisle {

// The engine's component types, and the interface's per-frame systems. First
// of the registrations RegisterGame makes.
void RegisterEngineTypes();

} // namespace aisle
