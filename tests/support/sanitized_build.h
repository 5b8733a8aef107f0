#pragma once
// Whether this build runs under AddressSanitizer (GCC and clang say so
// differently): tests that time or weigh the game adjust to its cost.

namespace aisle::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

} // namespace aisle::test
