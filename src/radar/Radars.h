#pragma once

#include "aircraft/Fleet.h"
#include "airports/Airport.h"
#include "radar/Scope.h"

namespace orvane {

// The small and the large radar of one airport, two children of the display they are laid on. One of them shows,
// and a click swaps it for the other.
class Radars {
public:
    // Lays both on top, the small one first.
    Radars(Node& display, Art& art, const Airport& airport);

    // Takes both off the display.
    void remove();
    void redraw(const Fleet& fleet);
    // The small one and then the large one go on top.
    void toTop();

private:
    void toggleLargeRadar();

    Scope& smallRadar;
    Scope& largeRadar;
};

} // namespace orvane
