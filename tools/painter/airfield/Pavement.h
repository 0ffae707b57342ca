#pragma once

#include "painter/airfield/Runway.h"
#include "painter/airfield/Traffic.h"

namespace orvane::painter {

/// The shape of an airfield's pavement: what its plan lays by hand, and the taxiways that its traffic needs.
struct Pavement {
    Pavement(const Element& airfield, const Traffic& traffic);

    Shape runwayOutlines(double margin) const;
    Shape allLines() const;

    std::vector<Runway> runways;
    Shape aprons;
    double taxiwayWidth;
    Shape drawnLines;
    Shape derivedLines;
    /// Everything together, with its inner corners filleted. Islands run anticlockwise.
    Shape surface;
};

} // namespace orvane::painter
