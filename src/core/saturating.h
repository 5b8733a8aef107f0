#pragma once
// Progress numbers that stop at a bound instead of wrapping round. A saved
// file can hold any int32, so loaders bound what they read to kMaxProgress,
// and every increment of a level, count or experience goes through
// SaturatingAdd: a sum past the int32 limit would turn a top player's level
// negative (and the next start would reset it to 1).
#include <algorithm>
#include <cstdint>

namespace aisle {

// The most a level, play count, experience or task value can grow to. No
// player wins a billion runs, and the room left below the int32 limit keeps
// code that looks one ahead (level + 1) in range.
inline constexpr int32_t kMaxProgress = 1'000'000'000;

// value + add, held within [low, high].
constexpr int32_t SaturatingAdd(int32_t value, int32_t add, int32_t high = kMaxProgress, int32_t low = 0) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + add, low, high));
}

} // namespace aisle
