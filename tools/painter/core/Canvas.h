#pragma once

#include "painter/core/Element.h"
#include "painter/core/Sheet.h"

namespace orvane::painter {

/// The picture being painted, and a map of the ground that is taken, which scattered things keep off.
class Canvas : public Sheet {
public:
    using Sheet::Sheet;

    void take(const Shape& shape) { taken.fill(shape, {}); }
    void takeAlong(const Shape& lines, double width) { taken.stroke(lines, width, {}); }
    /// Makes ground free again, as an island does in water.
    void release(const Shape& shape) {
        cairo_set_operator(taken.context(), CAIRO_OPERATOR_CLEAR);
        take(shape);
        cairo_set_operator(taken.context(), CAIRO_OPERATOR_OVER);
    }
    bool isFree(Point point) const { return taken.cover(point) < 0.5; }
    bool isFree(const Outline& outline) const {
        return isFree(outline.centre()) &&
               std::ranges::all_of(outline.points, [&](Point point) { return isFree(point); }) &&
               std::ranges::all_of(outline.stations(1.5), [&](const Station& place) { return isFree(place.at); });
    }

private:
    Sheet taken{playfield.grown(60), 3};
};

} // namespace orvane::painter
