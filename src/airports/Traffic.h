#pragma once

#include "aircraft/AircraftType.h"
#include "paths/ArrivalRoute.h"
#include "paths/DepartureRoute.h"

namespace orvane {

class Aircraft;

// One face of an airport's die: where and how an arrival comes into play.
struct Entry {
    enum class Start {
        inbound,
        finalByConeTest,   // on final approach, cutting the pattern short on its first tick
        finalPastLeftBase, // on final approach, with that turn onto final behind it
        finalPastRightBase,
    };

    const ArrivalRoute* route;
    Point at;
    double heading;
    Point tagSpot;
    Start start = Start::inbound;
    TypePool types = TypePool::all;

    void release(Aircraft& aircraft, const AircraftType& type) const;
};

// A departure that stands at its gate when a level begins.
struct ParkedDeparture {
    const DepartureRoute* route;
    int gate;
    Point at;
    double heading;
    std::vector<std::string_view> codes;

    void park(Aircraft& aircraft, const AircraftType& type) const;
};

} // namespace orvane
