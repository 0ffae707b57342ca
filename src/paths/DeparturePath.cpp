/*
 * Turns a departure chart into a queue of points: out of the gate, along the taxiway, through the
 * runway crossings and the two take-off holds, and into the climb. While backtracking is set,
 * update steers tail first; the first point reached ends that. From then on the events at the
 * points stop the aircraft, change its phase and set its speed, and it is sent off once it is
 * outside the airspace box.
 */
#include "paths/DeparturePath.h"

#include "aircraft/Fleet.h"
#include "aircraft/Tools.h"

namespace orvane {
namespace {

Instruction firstInstruction(bool crosses) {
    return crosses ? Instruction::hold_short_of_a_runway : Instruction::hold_short;
}

FlightPhase firstPhase(bool crosses) {
    return crosses ? FlightPhase::hold_short_of_next_runway : FlightPhase::taxi_out;
}

// An event that does nothing still lets its point expire when reached, so that passed can find it
// by name.
void nothing() {}

} // namespace

DeparturePath& DeparturePath::begin(Aircraft& aircraft, const DepartureRoute& route) {
    auto owned = std::make_unique<DeparturePath>(aircraft, route);
    DeparturePath& path = *owned;
    aircraft.fly(std::move(owned));
    const std::string_view crossing = nextCrossing(route.taxi);
    aircraft.activeRunway = runwayName(route.runway);
    aircraft.nextRunway = runwayName(crossing.empty() ? route.runway : crossing);
    if (!route.keepsInstruction)
        aircraft.instruction = route.instruction.value_or(firstInstruction(!crossing.empty()));
    // The runways and the instruction are set before this, since changeFlightPhase can rebuild an
    // open panel.
    const FlightPhase phase = firstPhase(!crossing.empty());
    if (route.joinsQuietly) {
        aircraft.flightPhase = phase;
        aircraft.enterRunwayPermission = false;
    } else {
        aircraft.changeFlightPhase(phase);
    }
    return path;
}

DeparturePath::DeparturePath(Aircraft& flown, const DepartureRoute& chart) : PointPath(flown), route(chart) {
    apron = route.stands.apron;
    backtracking = !route.stands.gates.empty();
    // Gates count from 1. The gate's first point is the one backed out to, so it has to head the
    // queue.
    if (backtracking)
        layTaxiway(route.stands.gates.at(aircraft.gate - 1));
    for (const TaxiStep& corner : route.stands.landmarks)
        watch({std::string(corner.name), corner.at, nothing});
    layTaxiway(route.taxi);
    layTakeoff();
}

void DeparturePath::layTaxiway(const Taxiway& taxiway) {
    for (std::size_t i = 0; i < taxiway.size(); ++i) {
        const TaxiStep& step = taxiway[i];
        const std::string name(step.name);
        if (step.past) {
            const std::string_view following = nextCrossing(taxiway, i + 1);
            queue({"holdForARunway" + name, step.at, [this] { holdUnlessClearedToCross(); }, onGround()});
            queue({"pastHoldForARunway" + name, *step.past, [this, following] { crossed(following); }, onGround()});
        } else {
            queue({name, step.at, name.empty() ? nullptr : nothing});
        }
    }
}

void DeparturePath::layTakeoff() {
    const Takeoff& takeoff = route.takeoff;
    const auto holdShort = [this] {
        if (aircraft.stopForAtc == StopForAtc::stop)
            aircraft.stop();
    };
    // An aircraft told to take off passes both holds and one told to stop waits at the hold line;
    // with any other value it enters the runway and stops here.
    const auto waitLinedUp = [this] {
        if (aircraft.stopForAtc != StopForAtc::takeoff)
            aircraft.stop();
    };
    const auto enterRunway = [this] { aircraft.changeFlightPhase(FlightPhase::past_hold_line); };
    lay({"holdShortLine", takeoff.holdShortLine, holdShort}, takeoff.holdLineSteeredFor);
    lay({"pastHoldLine", takeoff.pastHoldLine, enterRunway}, takeoff.holdLineSteeredFor);
    if (takeoff.turnToLineUp)
        queue({.at = *takeoff.turnToLineUp});
    queue({"stopAtLineUp", takeoff.stopAtLineUp, waitLinedUp});
    queue({"accelerate", takeoff.accelerate, [this] { accelerate(); }});
    queue({"rotate", takeoff.rotate, [this] { rotate(); }});
    if (const auto& turn = takeoff.departureTurn) {
        // update steers for the head of the queue on each tick, so this heading can last only once
        // the queue is empty; the turn is therefore laid last.
        const auto turnOut = [this, heading = turn->heading] { aircraft.headingAssigned = heading; };
        lay({"departureTurn", turn->at, turnOut}, turn->steeredFor);
    }
}

void DeparturePath::lay(PathPoint point, bool steeredFor) {
    if (steeredFor)
        queue(std::move(point));
    else
        watch(std::move(point));
}

void DeparturePath::update() {
    constexpr Box airspace{-150, -150, 1150, 875};
    if (!pointsArray.empty()) {
        const double bearing = directPoint(aircraft.pos, pointsArray.front()->at);
        // The aircraft backs towards the point with its nose turned away: a bearing of 90 gives a
        // heading of 270.
        aircraft.headingAssigned = backtracking ? FixDegrees(bearing + 180) : bearing;
    }
    if (activePointHitTest() && backtracking)
        endPushback();
    eventPointsHitTest();
    if (!airspace.contains(aircraft.pos))
        aircraft.leaveAirspace();
}

void DeparturePath::pushback() {
    // Where the hold comes after the pushback, the crossing is left out here and endPushback
    // announces it.
    const bool crosses = !nextCrossing(route.taxi).empty() && !route.holdsShortAfterPushback;
    aircraft.instruction = route.pushbackInstruction.value_or(firstInstruction(crosses));
    aircraft.flightPhase = firstPhase(crosses);
}

void DeparturePath::skipPushback() {
    // The test keeps a second call, or one after the pushback, from dropping a taxi point.
    if (backtracking)
        dropHead();
    backtracking = false;
}

void DeparturePath::endPushback() {
    backtracking = false;
    if (route.holdsShortAfterPushback)
        holdShortOf(nextCrossing(route.taxi));
    // Backing turns into rolling forward here, so the speed starts again from zero. The gate stays
    // taken until this moment.
    aircraft.speed = 0;
    aircraft.speedAssigned = speedTaxi;
    aircraft.fleet.gates.makeGateAvailable(aircraft);
}

void DeparturePath::crossed(std::string_view nextCrossed) {
    // Leave to enter covers one crossing; without a new one the aircraft stops at its next hold.
    aircraft.enterRunwayPermission = false;
    if (!nextCrossed.empty()) {
        holdShortOf(nextCrossed);
        return;
    }
    aircraft.nextRunway = runwayName(route.runway);
    aircraft.instruction = route.instructionAfterCrossings;
    aircraft.changeFlightPhase(FlightPhase::taxi_out);
}

void DeparturePath::accelerate() {
    aircraft.speedAssigned = aircraft.type->speedDeparture;
    aircraft.changeFlightPhase(FlightPhase::takeoff_roll);
    if (route.takeoff.rollHeading)
        aircraft.snapTo(*route.takeoff.rollHeading);
    aircraft.pos.y = route.takeoff.rollY.value_or(aircraft.pos.y);
}

void DeparturePath::rotate() {
    aircraft.altitudeAssigned = 400;
    aircraft.changeFlightPhase(FlightPhase::climbout);
    aircraft.hub.setAircraftIndex(aircraft, Depth::high);
    aircraft.hub.adjustScore(aircraft, aircraft.pointsForMovement);
    aircraft.hub.planeMoved();
    // Setting both headings leaves no turn to make. If a departure turn is still queued, update
    // steers for it from the next tick.
    if (route.takeoff.climbHeading)
        aircraft.heading = aircraft.headingAssigned = *route.takeoff.climbHeading;
}

} // namespace orvane
