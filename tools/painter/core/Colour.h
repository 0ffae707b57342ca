/*
 * Gives painters a colour value with small operations that return a new colour, so calls can be
 * chained.
 */
#pragma once

#include <algorithm>

namespace orvane::painter {

/// Red, green, blue and opacity, each from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Isn't clamped: 0.9 lit by 1.3 is 1.17.
    constexpr Colour lit(double factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
    // Opacity is mixed as well, and a share outside 0 to 1 is clamped, so callers needn't limit
    // theirs.
    Colour mixed(Colour other, double share) const {
        const double t = std::clamp(share, 0.0, 1.0);
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Colour shadowColour{0.06, 0.08, 0.16, 0.42};

} // namespace orvane::painter
