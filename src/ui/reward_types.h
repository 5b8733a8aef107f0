#pragma once
// The states of the rewarded-video flow: which offer a pending reward belongs
// to, and where the bonus wheel's arrow is.
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

enum class REWARDTYPE {
    EMPTY = 0,
    LEVELBUDGET = 1, // the budget offer of the shopping list
    LEVELWHEEL = 2,  // the bonus wheel after a store run
};

template <> struct EnumNames<REWARDTYPE> {
    static constexpr std::array<std::string_view, 3> names{"EMPTY", "LEVELBUDGET", "LEVELWHEEL"};
};

enum class RVSTATE {
    CREATE = 0,   // until the wheel is first shown
    IDLE = 1,     // not used
    ROLLING = 2,  // the arrow sweeps to and fro
    COMPLETE = 3, // the button was pressed; the arrow stays
};

template <> struct EnumNames<RVSTATE> {
    static constexpr std::array<std::string_view, 4> names{"CREATE", "IDLE", "ROLLING", "COMPLETE"};
};

} // namespace aisle
