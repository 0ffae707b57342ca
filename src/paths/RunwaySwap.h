#pragma once

#include "paths/DepartureRoute.h"

#include <span>

namespace orvane {

class Aircraft;

// A change of departure runway under way. The aircraft joins another route from the same gate, wound forward to where
// it has got to.
struct RunwaySwap {
    enum class Clearance { none, cross, lineUp };

    // If the aircraft has passed this point of its old route, the new route gives up one point more.
    struct Step {
        std::string_view passed;
        std::string_view becomes; // the new route's name for it, if that is another
        Clearance clearance = Clearance::none;
        bool taxisOut = false; // its last crossing then lies behind it
        std::string_view nextRunway;
    };

    // A corner to go round first, unless the old route has got past it.
    struct Detour {
        std::string_view unlessPassed;
        Point at;
    };

    // When it is offered.
    const DepartureRoute* from;
    std::string_view before;
    std::string_view after;
    std::vector<int> gates; // empty for all
    bool unlessClosed = false;

    // What it does.
    const DepartureRoute* to;
    std::string_view nextRunway; // in place of the new route's first crossing
    std::string_view resumeAt;   // every point before this one is given up first
    std::vector<Step> steps;
    std::optional<Detour> detour;
    std::optional<Instruction> instruction; // whatever the steps have cleared

    void perform(Aircraft& aircraft) const;
};

// The first of the swaps that is open to the aircraft as it stands, or null.
const RunwaySwap* offeredSwap(std::span<const RunwaySwap> swaps, const Aircraft& aircraft, bool runwayClosed);

} // namespace orvane
