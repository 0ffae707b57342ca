#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"

namespace orvane {

// Where and when an arrival's runway tag shows. It waits at the screen's edge, enlarged and blinking, until its
// aircraft comes in, and then hangs below it.
class Datatag {
public:
    explicit Datatag(Clock& clock) : blink(clock) {}

    void announce(Point spot);
    void follow(Point aircraftPosition);

    [[nodiscard]] bool lit() const { return flipsLeft % 2 == 0; }

    Point position;
    bool enlarged = false;

private:
    Timer blink;
    int flipsLeft = 0;
};

} // namespace orvane
