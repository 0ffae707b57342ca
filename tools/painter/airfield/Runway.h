#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

/// A runway of a plan: a straight line from one end of the pavement to the other.
struct Runway {
    /// One end, facing down the runway.
    struct End : Station {
        std::string name;
        double displaced; // from here to the threshold
        double blastPad;
        double lights;

        Station ahead(double distance, double right = 0) const {
            return {at + along * distance + along.right() * right, along};
        }
    };

    explicit Runway(const Element& element);

    Outline axis() const { return {{ends[0].at, ends[1].at}}; }
    Outline outline(double margin = 0) const {
        return rectangle(ends[0].ahead(length / 2), length + 2 * margin, width + 2 * margin);
    }

    std::vector<End> ends;
    double length;
    double width;
    Colour surface;
    bool concrete;
};

/// Blast pads and approach lights, which all other pavement covers.
void paintRunwayBed(Canvas& canvas, const Runway& runway);
void paintRunway(Canvas& canvas, const Runway& runway);
void paintRunwayMarkings(Canvas& canvas, const Runway& runway);
void paintDesignators(Canvas& canvas, const Runway& runway);

} // namespace orvane::painter
