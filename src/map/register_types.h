#pragma once

namespace aisle {

// The world map's component types, static holders and hooks; RegisterGame
// calls it after the bridge's.
void RegisterMapTypes();

} // namespace aisle
