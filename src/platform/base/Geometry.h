/*
 * Gives points and upright boxes, with y growing downwards, since a box's height is bottom minus
 * top. A `Point` also serves as a direction or an offset.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// An upright box, by its edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] double width() const { return right - left; }
    [[nodiscard]] double height() const { return bottom - top; }
    [[nodiscard]] bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // As `contains`, but the edges are outside.
    [[nodiscard]] bool surrounds(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
    [[nodiscard]] Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Whether the ray from `from` along `direction` passes through the inside of the box.
    [[nodiscard]] bool crossedBy(Point from, Point direction) const {
        // The stretch of the ray that is inside, in multiples of `direction`; starting at 0 leaves
        // out what lies behind `from`.
        double enter = 0;
        double leave = std::numeric_limits<double>::infinity();
        const auto clip = [&](double start, double step, double low, double high) {
            // A ray parallel to these edges is between them throughout or misses; running along an
            // edge counts as a miss.
            if (step == 0) {
                if (start <= low || start >= high)
                    leave = 0;
                return;
            }
            const double a = (low - start) / step;
            const double b = (high - start) / step;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        };
        clip(from.x, direction.x, left, right);
        clip(from.y, direction.y, top, bottom);
        // Touching a corner is not enough. For a box from 0 to 10 each way, a ray from (-5, 5)
        // along (1, 1) has x inside from 5 to 15 and y from -5 to 5, so `enter` and `leave` are
        // both 5 and the result is false.
        return enter < leave;
    }

    friend bool operator==(Box, Box) = default;
};

inline double distance(Point a, Point b) {
    const Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The nearest whole number, halves upward: 2.5 gives 3 and -0.5 gives 0.
inline int nearest(double value) {
    // A bare cast would cut towards zero, and `std::round` would take -0.5 to -1.
    return static_cast<int>(std::floor(value + 0.5));
}

inline Point nearest(Point p) {
    return {static_cast<double>(nearest(p.x)), static_cast<double>(nearest(p.y))};
}

} // namespace orvane
