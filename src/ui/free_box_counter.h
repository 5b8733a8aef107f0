#pragma once
// FreeBoxCounter: the world map's free loot box for wins. Declared here with
// its two counters, which live in Data.sav, and the level the gift starts at;
// the free box work completes the class in place.
#include "platform/component.h"

#include <cstdint>

namespace aisle {

class FreeBoxCounter : public Component {
public:
    // How many gift screens have been opened.
    static inline int32_t showGifts = 0;
    // Wins counted towards the next gift.
    static inline int32_t winLevelCount = 0;
    // The level from which the gift screen is offered; the cohort
    // configuration lowers it once the monetisation service has started.
    static inline int32_t giftLevel = 3;
};

} // namespace aisle
