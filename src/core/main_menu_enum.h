#pragma once
// The menu states of the world map's menu controller (MainUI). The map's own
// components (the avatar, the map tutorial) read the state through the map
// menu hooks, so the enumeration lives with the core rather than the menus.
#include "platform/reflect.h"

#include <array>
#include <string_view>

namespace aisle {

enum class MainMenuEnum {
    EMPTY = 0,
    START = 1,
    PREPLAY = 2,
    PLAY = 3,
    LOADING = 4,
    CLOTHES = 5,
    LOOTROOM = 6,
    SHOP = 7,
    FREEBOX = 8,
    LEADERBOARD = 9,
    FASHIONBATTLE = 10,
    SHOPREAL = 11,
};

template <> struct EnumNames<MainMenuEnum> {
    static constexpr std::array<std::string_view, 12> names{
        "EMPTY",    "START", "PREPLAY", "PLAY",        "LOADING",       "CLOTHES",
        "LOOTROOM", "SHOP",  "FREEBOX", "LEADERBOARD", "FASHIONBATTLE", "SHOPREAL"};
};

} // namespace aisle
