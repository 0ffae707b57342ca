#include "aircraft/Datatag.h"

#include <algorithm>

namespace orvane {

void Datatag::announce(Point spot) {
    position = spot;
    enlarged = true;
    flipsLeft = 14;
    blink.every(500, [this] {
        if (--flipsLeft == 0)
            blink.cancel();
    });
}

// Below the aircraft, or above it where below would be under the information bar, and never past the playfield's
// sides, so that it can always be read.
void Datatag::follow(Point aircraftPosition) {
    constexpr Box inSight{-20, -20, 1100, 699};
    if (!inSight.surrounds(aircraftPosition))
        return;
    constexpr double below = 28;
    const Box room{halfSize.x, halfSize.y, visible.right - halfSize.x, visible.bottom - halfSize.y};
    const double under = aircraftPosition.y + below;
    position = {std::clamp(aircraftPosition.x, room.left, room.right),
                std::clamp(under <= room.bottom ? under : aircraftPosition.y - below, room.top, room.bottom)};
    enlarged = false;
}

} // namespace orvane
