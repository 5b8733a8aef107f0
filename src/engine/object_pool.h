#pragma once
// Storage for game objects and components, which a scene load makes by the
// thousand and an unload frees together: blocks are carved from large chunks
// by size class and kept on free lists for the next load, instead of a heap
// allocation each. Main thread only, like everything that makes objects.
#include <cstddef>

namespace aisle::pool {

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size);

} // namespace aisle::pool
