/*
 * Converts colours between RGB and HSV, with hue as a fraction of a turn, and blends them
 * linearly. Alpha takes no part in the conversions: it is ignored on the way in and set to 1 on
 * the way out.
 */
#include "platform/color.h"

#include <algorithm>
#include <cmath>

namespace aisle {

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float maxc = std::max({c.r, c.g, c.b});
    const float minc = std::min({c.r, c.g, c.b});
    const float delta = maxc - minc;
    v = maxc;
    s = maxc > 0.0f ? delta / maxc : 0.0f;
    // Greys have no hue, and the divisions below would be by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (maxc == c.r)
        hue = (c.g - c.b) / delta;
    else if (maxc == c.g)
        hue = 2.0f + (c.b - c.r) / delta;
    else
        hue = 4.0f + (c.r - c.g) / delta;
    hue /= 6.0f;
    // Only the red case can go negative: magenta (1, 0, 1) gives -1/6, which wraps to 5/6.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    const float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1 above, which makes the sector 6; the modulo
    // returns it to red.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace aisle
