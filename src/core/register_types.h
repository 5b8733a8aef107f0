#pragma once

namespace aisle {

// The game core's component types and static holders (Game, GamePlay);
// RegisterGame calls it right after the engine's.
void RegisterCoreTypes();

} // namespace aisle
