#pragma once

namespace aisle {

// The wardrobe's component types, static holders and hooks; RegisterGame calls
// it after the shopper's.
void RegisterWardrobeTypes();

} // namespace aisle
