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

    // The playfield above the information bar, and half the tag's size at its normal scale.
    static constexpr Box visible{0, 0, 1080, 679};
    static constexpr Point halfSize{18, 9};

    Point position;
    bool enlarged = false;

private:
    Timer blink;
    int flipsLeft = 0;
};

} // namespace orvane
