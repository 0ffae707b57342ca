#pragma once

#include "painter/core/Point.h"

#include <vector>

namespace orvane::painter {

/// A place on a line and the unit direction of the line there.
struct Station {
    Point at;
    Point along;
};

/// A flattened line or polygon.
struct Outline {
    std::vector<Point> points;
    bool closed = false;

    std::size_t sides() const { return closed || points.empty() ? points.size() : points.size() - 1; }
    Point corner(std::size_t index) const { return points[index % points.size()]; }
    double length() const;
    /// Positive when the points run clockwise on the screen.
    double signedArea() const;
    Point centre() const;
    bool contains(Point point) const;
    Station station(double distance) const;
    /// Stations about `spacing` apart, the first and last half a step from the ends.
    std::vector<Station> stations(double spacing) const;
    Outline moved(Point by) const;
    /// The parallel line `by` units to the right.
    Outline beside(double by) const;
    Outline inset(double by) const { return beside(signedArea() > 0 ? by : -by); }
    /// The part of a polygon on the side of `through` to which `normal` points.
    Outline cut(Point through, Point normal) const;
    /// The same line wandering by about `amount` units, as a natural edge does.
    Outline roughened(double amount) const;
};

/// Outlines that are filled together, even-odd.
using Shape = std::vector<Outline>;

Box bounds(const Shape& shape);
bool contains(const Shape& shape, Point point);
Outline rectangle(Station centre, double length, double width);
Outline circle(Point centre, double radius);

} // namespace orvane::painter
