/*
 * Measures, samples and reshapes flattened lines and polygons. The loops reach the next point
 * through `corner`, whose index wraps, so the last side of a polygon needs no case of its own;
 * `length` and `station` stop at `sides()`, which leaves that side out of an open line. `stations`
 * spreads places evenly by length, and `roughened` builds a new line from them.
 */
#include "painter/core/Outline.h"
#include "painter/core/Noise.h"

namespace orvane::painter {

double Outline::length() const {
    double sum = 0;
    for (std::size_t i = 0; i < sides(); ++i)
        sum += (corner(i + 1) - corner(i)).length();
    return sum;
}

double Outline::signedArea() const {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        sum += corner(i).right().dot(corner(i + 1));
    return sum / 2;
}

Point Outline::centre() const {
    Point sum;
    for (const Point point : points)
        sum = sum + point;
    return sum * (1 / static_cast<double>(points.size()));
}

bool Outline::contains(Point point) const {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = corner(i + 1);
        // A side counts when its ends lie on different sides of the point's height, so a line
        // through a corner is not counted twice and a level side never divides by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Station Outline::station(double distance) const {
    for (std::size_t i = 0; i < sides(); ++i) {
        const Point step = corner(i + 1) - corner(i);
        // The last side takes whatever is left, so a distance past the end runs on along it.
        if (distance < step.length() || i + 1 == sides())
            return {corner(i) + step.unit() * distance, step.unit()};
        distance -= step.length();
    }
    return {centre(), {1, 0}};
}

std::vector<Station> Outline::stations(double spacing) const {
    const double whole = length();
    // Rounded, so 10 units at a spacing of 3 give three stations, at 1.67, 5 and 8.33; a line
    // shorter than half the spacing gives none.
    const int count = static_cast<int>(std::lround(whole / spacing));
    std::vector<Station> found;
    found.reserve(count);
    for (int i = 0; i < count; ++i)
        found.push_back(station((i + 0.5) * whole / count));
    return found;
}

Outline Outline::moved(Point by) const {
    Outline result = *this;
    for (Point& point : result.points)
        point = point + by;
    return result;
}

Outline Outline::beside(double by) const {
    Outline result = *this;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point before = closed || i > 0 ? (points[i] - corner(i + points.size() - 1)).unit() : Point{};
        const Point after = i < sides() ? (corner(i + 1) - points[i]).unit() : Point{};
        const Point along = (before + after).unit();
        // At a square corner the dot is 0.71, so the point moves 1.41 times `by` and both sides
        // stay parallel. The floor of 0.4 holds sharp corners to 2.5 times.
        const double mitre = std::max({0.4, along.dot(before), along.dot(after)});
        result.points[i] = points[i] + along.right() * (by / mitre);
    }
    return result;
}

Outline Outline::cut(Point through, Point normal) const {
    Outline result{{}, true};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double here = (points[i] - through).dot(normal);
        const double next = (corner(i + 1) - through).dot(normal);
        if (here >= 0)
            result.points.push_back(points[i]);
        // Only a change of sign adds a crossing, so a point right on the cut is kept once. With
        // `here` 3 and `next` -1 the crossing lies 3/4 along the side.
        if (here * next < 0)
            result.points.push_back(points[i] + (corner(i + 1) - points[i]) * (here / (here - next)));
    }
    return result;
}

Outline Outline::roughened(double amount) const {
    if (amount <= 0)
        return *this;
    Outline result{{}, closed};
    const double size = 8 + amount * 6;
    for (const Station& place : stations(1.2))
        result.points.push_back(place.at +
                                Point{fractal(place.at, size, 4, 1), fractal(place.at, size, 4, 2)} * amount);
    return result;
}

Box bounds(const Shape& shape) {
    Box box{{1e6, 1e6}, {-1e6, -1e6}};
    for (const Outline& outline : shape)
        for (const Point p : outline.points)
            box = {{std::min(box.low.x, p.x), std::min(box.low.y, p.y)},
                   {std::max(box.high.x, p.x), std::max(box.high.y, p.y)}};
    return box;
}

bool contains(const Shape& shape, Point point) {
    return std::ranges::count_if(shape, [&](const Outline& outline) { return outline.contains(point); }) % 2 == 1;
}

Outline rectangle(Station centre, double length, double width) {
    const Point u = centre.along * (length / 2);
    const Point v = centre.along.right() * (width / 2);
    return {{centre.at - u - v, centre.at + u - v, centre.at + u + v, centre.at - u + v}, true};
}

Outline circle(Point centre, double radius) {
    Outline result{{}, true};
    const int count = 12 + static_cast<int>(radius * 3);
    for (int i = 0; i < count; ++i)
        result.points.push_back(centre + direction(2 * pi * i / count) * radius);
    return result;
}

} // namespace orvane::painter
