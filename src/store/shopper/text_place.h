#pragma once
// The four columns of a receipt line, in the order the line shows them.
#include "platform/reflect.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace aisle {

enum class TEXTPLACE { ITEMNAME = 0, PRICE = 1, QTY = 2, TOTAL = 3 };

inline constexpr size_t kTextPlaceCount = 4;

template <> struct EnumNames<TEXTPLACE> {
    static constexpr std::array<std::string_view, kTextPlaceCount> names{"ITEMNAME", "PRICE", "QTY", "TOTAL"};
};

} // namespace aisle
