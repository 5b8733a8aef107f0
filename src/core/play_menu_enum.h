#pragma once
// The menu states of a store scene's menu controller (MasterUI). The floor
// and the core switch and read the state through the store menu hooks, so the
// enumeration lives with the core rather than the menus.
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

enum class PlayMenuEnum {
    EMPTY = 0,
    START = 1,
    PLAY = 2,
    ENDLEVEL = 3,
    UPGRADE = 4,
    WIN = 5,
    LOSE = 6,
    FAIL = 7,
    BUYUPGRADE = 8,
    DISCOUNT = 9,
    LOADING = 10,
};

template <> struct EnumNames<PlayMenuEnum> {
    static constexpr std::array<std::string_view, 11> names{"EMPTY",      "START",    "PLAY",   "ENDLEVEL",
                                                            "UPGRADE",    "WIN",      "LOSE",   "FAIL",
                                                            "BUYUPGRADE", "DISCOUNT", "LOADING"};
};

} // namespace aisle
