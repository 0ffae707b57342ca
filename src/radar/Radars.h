#pragma once

#include "aircraft/Fleet.h"
#include "airports/Airport.h"
#include "radar/Scope.h"

namespace orvane {

// The small and the large radar of one airport. One of them shows, and a click swaps it for the other.
class Radars : public Node {
public:
    Radars(Art& art, const Airport& airport);

    void redraw(const Fleet& fleet);

private:
    void toggleLargeRadar();

    Scope& smallRadar;
    Scope& largeRadar;
};

} // namespace orvane
