#pragma once

#include "aircraft/Fleet.h"
#include "airports/Airport.h"
#include "radar/Scope.h"

namespace orvane {

// The small and the large radar of one airport, two children of the display they are laid on. One of them shows,
// and a click swaps it for the other.
class Radars {
public:
    // Lays both on top, the small one first. `raise` brings one of them to the top of the display.
    Radars(Node& display, Art& art, const Airport& airport, std::function<void(Node&)> raise);

    // Takes both off the display.
    void remove();
    void redraw(const Fleet& fleet);
    // The small one and then the large one go on top.
    void toTop();

private:
    void toggleLargeRadar();

    Scope& smallRadar;
    Scope& largeRadar;
    std::function<void(Node&)> raise;
};

} // namespace orvane
