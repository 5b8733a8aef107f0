#pragma once

namespace aisle {

// The store floor's component types, static holders and hooks; RegisterGame
// calls it after the map's.
void RegisterStoreFloorTypes();

} // namespace aisle
