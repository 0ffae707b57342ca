#pragma once

#include "painter/core/Element.h"

namespace orvane::painter {

/// A place where aircraft stop, the way they face there, and its runway or gate.
struct Spot : Station {
    std::string name;
};

/// The way a departure takes from its hold line to where it stops on its runway.
struct LineUp {
    std::string runway;
    Outline way;
};

/// Where an airport's aircraft really go, as orvane-tracks found it.
struct Traffic {
    Traffic() = default;
    explicit Traffic(const Element& survey);

    Shape tracks; // the usual ways of taxiing
    Shape strays; // pushbacks, runway swaps and other ways that need no line
    Shape runs;   // landing and take-off rolls
    Shape scores; // all that the points of a movement cover as they rise
    std::vector<Spot> holds;
    std::vector<Spot> stands;
    std::vector<Spot> thresholds;
    std::vector<LineUp> lineUps;
};

} // namespace orvane::painter
