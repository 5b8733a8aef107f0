#pragma once
#include <glm/vec2.hpp>

namespace aisle {

// An axis-aligned rectangle. On screen it is in pixels with y growing upwards
// from the bottom-left corner, as the pointer reports positions.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and bottom edges are inside, the right and top edges outside,
    // so a point on the border between two neighbours hits only one of them.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

} // namespace aisle
