#pragma once
// The driver's `service ...` commands, which set and steer the installed
// offline monetisation service so scripts and tests can take every path:
//
//   service video on|off      rewarded videos available or not
//   service banner on|off     a banner available or not
//   service iap on|off        in-app purchases enabled or not
//   service network on|off    the device's network reachability
//   service cohort NAME       the A/B cohort (any text; "none" for no cohort),
//                             read when start-up finishes
//   service init              finish start-up now
//   service close             close the overlay early (a video goes unrewarded)
//   service watch             play the overlay to its end now
//   service buy | cancel      answer the purchase overlay
//   service finish on|off     the game's purchase acknowledgements reach the
//                             store or are lost (as when the process dies
//                             between granting a purchase and finishing it)
//   service duplicate         the latest purchase delivered once more
//   service pending           every unfinished purchase delivered again, as
//                             the store does at a start
//   service status            the service's state as one line of JSON
#include "headless/driver.h"

#include <string_view>

namespace aisle {

Reply RunServiceCommand(std::string_view arguments);

} // namespace aisle
