#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::painter {

constexpr double pi = std::numbers::pi;

/// A place or a step on the playfield, in units.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    double angle() const { return std::atan2(y, x); }
    Point unit() const { return *this * (1 / std::max(length(), 1e-9)); }
    /// A quarter turn clockwise on the screen.
    Point right() const { return {-y, x}; }
};

/// An upright rectangle.
struct Box {
    Point low;
    Point high;

    Point size() const { return high - low; }
    Box grown(double by) const { return {low - Point{by, by}, high + Point{by, by}}; }
    Box within(Box other) const {
        const Point corner{std::max(low.x, other.low.x), std::max(low.y, other.low.y)};
        return {
            corner,
            {std::max(corner.x, std::min(high.x, other.high.x)), std::max(corner.y, std::min(high.y, other.high.y))}};
    }
};

constexpr Box playfield{{0, 0}, {1080, 704}};
/// Where the shadow of something one unit high falls.
constexpr Point shadowStep{0.55, 0.62};

inline Point direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}
inline double radians(double degrees) {
    return degrees * pi / 180;
}

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the lesser.
inline double ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace orvane::painter
