#pragma once
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

// A product's department. The values are fixed: scene files may give either
// the name or the number.
enum class ITEMGROUP {
    BREAKFAST = 0,
    DAIRY = 1,
    FROZEN = 2,
    MEAT = 3,
    PASTAS = 4,
    PRODUCE = 5,
    ALCOHOL = 6,
    WINE = 7,
    TOILETS = 8,
    CLEANING = 9,
};

template <> struct EnumNames<ITEMGROUP> {
    static constexpr std::array<std::string_view, 10> names{"BREAKFAST", "DAIRY",   "FROZEN",  "MEAT",
                                                            "PASTAS",    "PRODUCE", "ALCOHOL", "WINE",
                                                            "TOILETS",   "CLEANING"};
};

} // namespace aisle
