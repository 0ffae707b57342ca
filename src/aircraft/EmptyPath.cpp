#include "aircraft/EmptyPath.h"

#include "aircraft/Aircraft.h"
#include "aircraft/Tools.h"

namespace orvane {

void EmptyPath::update() {
    constexpr Box airspace{-100, -100, 1180, 804};
    if (playfield.surrounds(aircraft.pos)) {
        aircraft.onScreen = true;
        aircraft.vectoredOffScreen = false;
    }
    if (!airspace.contains(aircraft.pos)) {
        if (aircraft.arrivalOrDeparture == Movement::departure) {
            aircraft.leaveAirspace();
            return;
        }
        if (aircraft.onScreen)
            turnBack();
    }
    if (aircraft.vectoredOffScreen && !aircraft.turning())
        headHome();
}

void EmptyPath::turnBack() {
    aircraft.onScreen = false;
    aircraft.vectoredOffScreen = true;
    aircraft.hub.adjustScore(aircraft, penaltyPoints);
    aircraft.hub.loseEfficiency(10);
    aircraft.headingAssigned += 180;
    if (aircraft.headingAssigned > 360)
        aircraft.headingAssigned -= 360;
}

// The turn moves the track sideways by its width, so near an edge the reversed heading can pass the playfield by.
void EmptyPath::headHome() {
    if (!playfield.crossedBy(aircraft.pos, course(aircraft.heading)))
        aircraft.headingAssigned = directPoint(aircraft.pos, playfield.centre());
}

} // namespace orvane
