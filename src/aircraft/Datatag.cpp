/*
 * Places an arrival's tag, blinking at a fixed spot at first and then below its aircraft.
 */
#include "aircraft/Datatag.h"

namespace orvane {

void Datatag::announce(Point spot) {
    position = spot;
    enlarged = true;
    // Even counts are lit, so the tag starts lit at 14 and stays lit at 0.
    flipsLeft = 14;
    blink.every(500, [this] {
        if (--flipsLeft == 0)
            blink.cancel();
    });
}

void Datatag::follow(Point aircraftPosition) {
    constexpr Box inSight{-20, -20, 1100, 699};
    if (!inSight.surrounds(aircraftPosition))
        return;
    position = aircraftPosition + Point{0, 28};
    enlarged = false;
}

} // namespace orvane
