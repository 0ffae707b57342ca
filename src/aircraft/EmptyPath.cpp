#include "aircraft/EmptyPath.h"

#include "aircraft/Aircraft.h"
#include "aircraft/Tools.h"

namespace orvane {

void EmptyPath::update() {
    constexpr Box airspace{-100, -100, 1180, 804};
    if (playfield.surrounds(aircraft.pos))
        aircraft.onScreen = true;
    if (airspace.contains(aircraft.pos))
        return;
    if (aircraft.arrivalOrDeparture == Movement::departure)
        aircraft.leaveAirspace();
    else if (aircraft.onScreen)
        turnBack();
}

void EmptyPath::turnBack() {
    aircraft.onScreen = false;
    aircraft.hub.adjustScore(aircraft, penaltyPoints);
    aircraft.hub.loseEfficiency(10);
    aircraft.headingAssigned += 180;
    if (aircraft.headingAssigned > 360)
        aircraft.headingAssigned -= 360;
}

} // namespace orvane
