#pragma once
// The game's named physics layers. Scene files give an object's `layer` by
// number; code names it here so the numbers live in one place.
#include <string_view>

namespace aisle {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    // Walkable ground: what a tap on the world map can hit, and what the
    // navigation mesh is built on.
    static constexpr int Ground = 8;

    // The number of a named layer; -1 for a name the game does not use.
    static constexpr int NameToLayer(std::string_view name) {
        if (name == "Default") return Default;
        if (name == "UI") return UI;
        if (name == "Ground") return Ground;
        return -1;
    }
};

} // namespace aisle
