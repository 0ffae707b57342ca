/*
 * Puts an aircraft into play from an airport's tables, either as an arrival at its entry point or
 * as a departure at its gate. Both activate the aircraft first, then begin its path and adjust its
 * state.
 */
#include "airports/Traffic.h"

#include "aircraft/Fleet.h"
#include "paths/ArrivalPath.h"
#include "paths/DeparturePath.h"

namespace orvane {

void Entry::release(Aircraft& aircraft, const AircraftType& type) const {
    aircraft.activate(type, at, heading);
    aircraft.rollAt(type.speedArrival);
    aircraft.datatag.announce(tagSpot);
    ArrivalPath& path = ArrivalPath::begin(aircraft, *route);
    if (start == Start::inbound)
        return;
    // The cone-test start expires neither turn onto final and sets changingRunways below instead;
    // the other two starts leave that flag false.
    if (start != Start::finalByConeTest)
        path.expire(start == Start::finalPastLeftBase ? "finalLb" : "finalRb");
    aircraft.changeFlightPhase(FlightPhase::final_approach);
    aircraft.changingRunways = start == Start::finalByConeTest;
}

void ParkedDeparture::park(Aircraft& aircraft, const AircraftType& type) const {
    aircraft.activate(type, at, heading);
    aircraft.gate = gate;
    aircraft.fleet.gates.occupy(route->stands.apron, gate, aircraft);
    DeparturePath::begin(aircraft, *route);
    aircraft.flightPhase = FlightPhase::request_taxi;
    aircraft.arrivalOrDeparture = Movement::departure;
    aircraft.loadingBar = LoadingBar::ready;
    aircraft.depRunwayArray = codes;
    aircraft.altitude = 0;
    aircraft.stop();
}

} // namespace orvane
