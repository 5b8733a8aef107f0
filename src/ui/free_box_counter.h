#pragma once
// FreeBoxCounter: the world map's free loot box for wins. Declared here with
// its two counters, which live in Data.sav, and the level the gift starts at;
// the free box work completes the class in place.
#include "core/data_file.h"
#include "platform/component.h"

#include <cstdint>

namespace aisle {

class FreeBoxCounter : public Component {
  public:
    // How many gift screens have been opened, and the wins counted towards
    // the next gift. Data.sav keeps both, so they are the core's
    // (core/data_file.h); these names are the counter's.
    static inline int32_t& showGifts = FreeBoxSave::showGifts;
    static inline int32_t& winLevelCount = FreeBoxSave::winLevelCount;
    // The level from which the gift screen is offered; the cohort
    // configuration lowers it once the monetisation service has started.
    static inline int32_t giftLevel = 3;
};

} // namespace aisle
