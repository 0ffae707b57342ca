#pragma once

#include "aircraft/Flight.h"

namespace orvane {

// The points of a movement float up from just above the aircraft's picture, upright whatever its heading.
inline Point scoreFloaterPlace(const Flight& aircraft) {
    return aircraft.body.position - Point{0, 30};
}

// All that the floater's label covers on its way up, about its place: 63 by 25 with its rim, rising from 6 below it
// to 22 above.
constexpr Box scoreFloaterRise{-31.5, -34.5, 31.5, 18.5};

// Where the points of that aircraft's movement show over their whole rise.
inline Box scoreFloaterBox(const Flight& aircraft) {
    const Point at = scoreFloaterPlace(aircraft);
    return {at.x + scoreFloaterRise.left, at.y + scoreFloaterRise.top, at.x + scoreFloaterRise.right,
            at.y + scoreFloaterRise.bottom};
}

} // namespace orvane
