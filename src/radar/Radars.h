#pragma once

#include "aircraft/Fleet.h"
#include "airports/Airport.h"
#include "radar/Scope.h"

namespace orvane {

// The small and the large radar of one airport, two children of the display they are laid on. One of them shows,
// and a click swaps it for the other.
class Radars {
public:
    // Lays both on the display and brings them to the top, the small one first, each with `raise`.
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
