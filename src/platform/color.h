#pragma once
#include <glm/vec4.hpp>

namespace aisle {

// Linear RGBA colour, each channel 0..1, as materials and UI images carry it.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Hue, saturation and value each in 0..1.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
    static Color Lerp(const Color& a, const Color& b, float t);
};

} // namespace aisle
