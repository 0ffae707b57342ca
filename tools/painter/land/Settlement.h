#pragma once

#include "painter/land/DistrictStyle.h"

namespace orvane::painter {

/// Lays out the plots of one district on free ground, then raises what stands on them.
class Settlement {
public:
    Settlement(Canvas& canvas, const Element& element)
        : canvas(canvas), style(styleOf(element)), dice(element.dice()) {}

    /// Houses with gardens on both sides of a street, their fronts `setback` from its middle, wherever `limits` allow.
    void line(const Outline& street, double setback, const Shape& limits);
    void occupy(const Outline& lot);
    void raise();

private:
    struct Building {
        Outline footprint;
        double height;
        Colour roof;
    };

    void addGarden(Station front);
    void addHouse(Station front);

    Canvas& canvas;
    DistrictStyle style;
    Dice dice;
    std::vector<Building> buildings;
    std::vector<Point> trees;
};

} // namespace orvane::painter
