#pragma once
// The bench binary replaces the global operator new and delete with counting
// versions, so a benchmark can prove its hot path allocates nothing.
#include <cstdint>

namespace aisle::bench {

// Heap allocations made through operator new since the program started.
uint64_t AllocationCount();

} // namespace aisle::bench
