/*
 * Traces the outlines of a mask, and thins, rounds and measures lines. For contours, crossCell
 * records in each square of four pixels where the outline crosses and which crossing comes next;
 * the loops are then read off by following those links and thinned by simplified. rounded replaces
 * corners with curves from bend. nearestOnSide underlies both the thinning and nearestOn.
 */
#include "painter/airfield/Curves.h"

#include <array>

#include <map>

namespace orvane::painter {

namespace {

/// Where a contour cuts the step between two pixels, and the step that it cuts next.
struct Crossing {
    Point at;
    // The key of the next crossing in the map.
    int next;
};

void crossCell(const Sheet& mask, int column, int row, std::map<int, Crossing>& crossings) {
    constexpr std::array<std::array<int, 2>, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Opacity less 127.5 is never 0, so each corner is clearly in or out: 127 gives -0.5, 128
    // gives 0.5. Places off the sheet count as empty, which closes outlines that touch its edge.
    const auto level = [&](int corner) {
        const int x = column + corners[corner % 4][0];
        const int y = row + corners[corner % 4][1];
        const bool onSheet = x >= 0 && y >= 0 && x < mask.width() && y < mask.height();
        return (onSheet ? mask.pixels()[y * mask.width() + x] >> 24 : 0) - 127.5;
    };
    const auto place = [&](int corner) {
        return mask.place(column + corners[corner % 4][0], row + corners[corner % 4][1]);
    };
    // Each step between neighbouring pixels has one number, whichever cell asks. With a width of 4
    // the stride is 12: cell (0, 0) is 14 and its right side 17, and cell (1, 0) is 16 and its
    // left side also 17.
    const int stride = 2 * (mask.width() + 2);
    const int cell = (row + 1) * stride + 2 * (column + 1);
    const std::array steps{cell, cell + 3, cell + stride, cell + 1};
    for (int side = 0; side < 4; ++side) {
        // Only a side that goes from inside to outside starts a crossing. The neighbouring cell
        // walks the same side the other way, so each crossing is stored once.
        if (level(side) < 0 || level(side + 1) > 0)
            continue;
        int entry = side + 1;
        // Passes the outside corners until the outline comes back in. It must stop, since corner
        // `side` itself is inside. If two opposite corners are outside, each is cut off on its
        // own.
        while (level(entry + 1) < 0)
            ++entry;
        // Places the crossing where the level would be 0: opacities of 200 and 0 give 72.5 / 200,
        // or 0.3625 of the way.
        const double share = level(side) / (level(side) - level(side + 1));
        crossings[steps[side]] = {place(side) + (place(side + 1) - place(side)) * share, steps[entry % 4]};
    }
}

// Keeps the point farthest from the straight side if it is off by more than the tolerance, then
// treats both halves alike. Only the last point of a stretch is added, so the caller must have put
// in the first.
void keepCorners(const std::vector<Point>& points, std::size_t first, std::size_t last, double tolerance,
                 std::vector<Point>& kept) {
    std::size_t furthest = first;
    double most = tolerance;
    for (std::size_t i = first + 1; i < last; ++i)
        if (const double off = (points[i] - nearestOnSide(points[i], points[first], points[last])).length();
            off > most) {
            most = off;
            furthest = i;
        }
    if (furthest == first) {
        kept.push_back(points[last]);
        return;
    }
    keepCorners(points, first, furthest, tolerance, kept);
    keepCorners(points, furthest, last, tolerance, kept);
}

} // namespace

Shape contours(const Sheet& mask) {
    // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(mask.surface());
    std::map<int, Crossing> crossings;
    // Starting at -1 takes in the cells that straddle the top and left edges.
    for (int row = -1; row < mask.height(); ++row)
        for (int column = -1; column < mask.width(); ++column)
            crossCell(mask, column, row, crossings);
    Shape shape;
    while (!crossings.empty()) {
        Outline loop{{}, true};
        // extract removes each crossing as it is used. Back at the start, the next key is gone,
        // the handle is empty and the loop ends.
        for (auto step = crossings.extract(crossings.begin()); step; step = crossings.extract(step.mapped().next))
            loop.points.push_back(step.mapped().at);
        // The tolerance is a fifth of a pixel, turned into units.
        shape.push_back(simplified(loop, 0.2 / mask.scale()));
    }
    return shape;
}

Outline simplified(const Outline& line, double tolerance) {
    if (line.points.size() < 3)
        return line;
    Outline result{{line.points.front()}, line.closed};
    keepCorners(line.points, 0, line.points.size() - 1, tolerance, result.points);
    return result;
}

Outline rounded(const Outline& line, double reach) {
    const std::size_t count = line.points.size();
    Outline result{{}, line.closed};
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = line.points[i];
        if (!line.closed && (i == 0 || i + 1 == count)) {
            result.points.push_back(corner);
            continue;
        }
        // Adding count before taking 1 avoids an unsigned underflow at i = 0.
        const Point back = line.corner(i + count - 1) - corner;
        const Point on = line.corner(i + 1) - corner;
        // Less than half of each side is used, so the curves at its two ends cannot overlap: a
        // side of 20 allows 9.8 even for a reach of 16.
        const double ease = std::min({reach, back.length() * 0.49, on.length() * 0.49});
        std::ranges::copy(bend(corner + back.unit() * ease, corner, corner + on.unit() * ease).points,
                          std::back_inserter(result.points));
    }
    return result;
}

// A quadratic curve in 11 points that starts at `from`, ends at `to` and is only drawn towards
// `corner`. From (0, 0) by (10, 0) to (10, 10), its middle is (7.5, 2.5).
Outline bend(Point from, Point corner, Point to) {
    constexpr int pieces = 10;
    Outline curve;
    for (int piece = 0; piece <= pieces; ++piece) {
        const double t = 1.0 * piece / pieces;
        curve.points.push_back(corner + (from - corner) * ((1 - t) * (1 - t)) + (to - corner) * (t * t));
    }
    return curve;
}

Point nearestOnSide(Point from, Point a, Point b) {
    const Point side = b - a;
    // The clamp keeps the result between a and b; the 1e-9 avoids dividing by 0 when they
    // coincide, and the result is then a.
    return a + side * std::clamp((from - a).dot(side) / std::max(side.dot(side), 1e-9), 0.0, 1.0);
}

Station nearestOn(const Shape& shape, Point from) {
    // For an empty shape this far point is the answer, which callers rule out by its distance.
    Station best{{1e6, 1e6}, {1, 0}};
    for (const Outline& outline : shape)
        for (std::size_t i = 0; i < outline.sides(); ++i) {
            const Point at = nearestOnSide(from, outline.points[i], outline.corner(i + 1));
            if ((at - from).dot(at - from) < (best.at - from).dot(best.at - from))
                best = {at, (outline.corner(i + 1) - outline.points[i]).unit()};
        }
    return best;
}

} // namespace orvane::painter
