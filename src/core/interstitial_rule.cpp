#include "core/interstitial_rule.h"

namespace aisle {
namespace {

// Whether `level` is a multiple of `every`; 0 asks for level 0 itself and -1
// takes every level (the modulo alone would overflow there).
bool IsDivisible(int32_t level, int32_t every) {
    if (every == 0) return level == 0;
    if (every == -1) return true;
    return level % every == 0;
}

} // namespace

bool InterstitialRule::IsDue(int32_t level) {
    return !isSeeAds && IsDivisible(level, adsEveryLevel) && level > firstAdsLevel;
}

} // namespace aisle
