#pragma once
// When leaving a store shows an interstitial: at a level divisible by
// adsEveryLevel (0: only level 0; -1: every level) and greater than
// firstAdsLevel, unless the run's wheel video was requested. The rule is the
// core's, which applies it when a finished run is left
// (GamePlay::LoadCurrentLevel), so its settings are stored here; their owners
// above name them MasterControl::adsEveryLevel, MasterControl::firstAdsLevel
// and RewardVideoWheel::isSeeAds.
#include <cstdint>

namespace aisle {

struct InterstitialRule {
    static inline int32_t adsEveryLevel = 1;
    static inline int32_t firstAdsLevel = 1;
    static inline bool isSeeAds = false;

    static bool IsDue(int32_t level);
};

} // namespace aisle
