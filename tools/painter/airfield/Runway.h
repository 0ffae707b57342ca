#pragma once

#include "painter/airfield/Traffic.h"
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
        double nameAt; // from the threshold to the middle of the name; below 0 until it is placed

        Station ahead(double distance, double right = 0) const {
            return {at + along * distance + along.right() * right, along};
        }
    };

    explicit Runway(const Element& element);

    /// Puts each name that the plan leaves unplaced beyond the aircraft that line up on its end, and clear of where
    /// the points of movements rise.
    void placeNames(const std::vector<LineUp>& lineUps, const Shape& scores);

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

/// A line of a runway's name, as it is painted.
struct Lettering {
    std::string text;
    Station middle; // along its baseline, upright on the screen
    double size;

    /// What it covers: the letters and their dark rim.
    Outline box() const;
};

/// The name of one end, on one or two lines.
std::vector<Lettering> designator(const Runway& runway, const Runway::End& end);
/// How far the name of an end reaches from its middle, along the runway and across it.
Point designatorReach(const Runway& runway, const Runway::End& end);

/// Blast pads and approach lights, which all other pavement covers.
void paintRunwayBed(Canvas& canvas, const Runway& runway);
void paintRunway(Canvas& canvas, const Runway& runway);
void paintRunwayMarkings(Canvas& canvas, const Runway& runway);
void paintDesignators(Canvas& canvas, const Runway& runway);

} // namespace orvane::painter
