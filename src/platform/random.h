#pragma once
#include <cstdint>
#include <random>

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

// A generator of its own, drawing as Random does, for things whose draws must
// not shift the game's: scenery that comes and goes with what is on screen
// would otherwise change every later draw of the game's generator.
class RandomStream {
  public:
    explicit RandomStream(uint32_t seed = 12345u) : generator_(seed) {}
    void InitState(uint32_t seed) { generator_.seed(seed); }
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float value(); // 0..1, both ends included

  private:
    std::mt19937 generator_;
};

} // namespace aisle
