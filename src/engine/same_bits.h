#pragma once
// Bit-for-bit comparison of small plain values (vectors, quaternions), as
// memcmp would answer but in registers and with one branch: the transform
// and trigger caches run it for every object at every step, where a call to
// memcmp per field cost more than the rest of the check.
#include <cstdint>
#include <cstring>

namespace aisle {

template <class T> uint64_t DifferentBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(uint32_t) == 0 && sizeof(T) <= 2 * sizeof(uint64_t));
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    uint64_t differ = 0;
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= sizeof(T); at += sizeof(uint64_t)) {
        uint64_t x, y;
        std::memcpy(&x, pa + at, sizeof x);
        std::memcpy(&y, pb + at, sizeof y);
        differ |= x ^ y;
    }
    if (at < sizeof(T)) {
        uint32_t x, y;
        std::memcpy(&x, pa + at, sizeof x);
        std::memcpy(&y, pb + at, sizeof y);
        differ |= x ^ y;
    }
    return differ;
}

template <class T> bool SameBits(const T& a, const T& b) {
    return DifferentBits(a, b) == 0;
}

} // namespace aisle
