#pragma once
#include <cstdint>

namespace aisle {

// The one process-wide generator. Whole-number draws exclude the upper bound,
// float draws include both ends.
class Random {
  public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value(); // 0..1, both ends included
};

} // namespace aisle
