#pragma once
// GuideButton: the store's guide button, which points the way for a video or
// for free. Declared here with the switches the cohort configuration sets;
// the store tutorial work completes the class in place.
#include "platform/component.h"

namespace aisle {

class GuideButton : public Component {
  public:
    // Whether the store offers the button at all.
    static inline bool isUse = true;
    // The alternative look of the button.
    static inline bool isAltView = false;
    // The guide is given without a video.
    static inline bool isFree = false;
};

} // namespace aisle
