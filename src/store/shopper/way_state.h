#pragma once
// The shopper's place in a store run.
#include "platform/reflect.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace aisle {

enum class WAYSTATE : int32_t {
    START = 0,           // waits for the first press
    TOTABLET = 1,        // never entered
    TABLET = 2,          // the tablet is in view; waits for the list to be accepted
    TOCATEGORY = 3,      // walks along the aisle to the current waypoint
    CATEGORY = 4,        // stands at a waypoint, facing along the aisle
    TOLINE = 5,          // steps into the line of the current category
    LINE = 6,            // stands in a line facing the racks
    TOCHECKOUTPOINT = 7, // walks back to the aisle and on to the checkout's cash box
    TOCASHBOX = 8,       // turns and steps up to the cash box
    CASHBOX = 9,         // unloads the cart onto the checkout
};

template <> struct EnumNames<WAYSTATE> {
    static constexpr std::array<std::string_view, 10> names{
        "START",  "TOTABLET", "TABLET",          "TOCATEGORY", "CATEGORY",
        "TOLINE", "LINE",     "TOCHECKOUTPOINT", "TOCASHBOX",  "CASHBOX"};
};

} // namespace aisle
