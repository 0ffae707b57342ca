/*
 * Carries one airplane through its flights, from activate through landing, loading and pushback to
 * recycle, which readies it for the next. Each step sets the flight's state, tells the hub, and
 * leaves the route to the current path, which fly replaces. A crash takes a longer way out: the
 * wreck stays in play until explosionComplete recycles it.
 */
#include "aircraft/Aircraft.h"

#include "aircraft/EmptyPath.h"
#include "aircraft/Fleet.h"
#include "platform/base/Graveyard.h"
#include "platform/base/Random.h"

#include <array>

namespace orvane {
namespace {

constexpr double turnaroundTime = 10000;

std::string drawCallsign(Random& random) {
    constexpr std::array airlines{"BGT", "STB", "SLJ", "BLS", "BJT"};
    const std::string airline = random.pick(airlines);
    return airline + std::to_string(random.between(101, 999));
}

} // namespace

// Members initialise in the order they are declared, so the voice is drawn before the callsign;
// reordering them would change what a given random sequence yields.
Aircraft::Aircraft(Fleet& fleet, int arrayPos)
    : fleet(fleet), hub(fleet.hub), arrayPos(arrayPos), voice(fleet.random.between(1, 3)),
      callsign(drawCallsign(fleet.random)), datatag(fleet.clock), gateDelayTimer(fleet.clock) {}

void Aircraft::activate(const AircraftType& newType, Point position, double newHeading) {
    ++flightNumber;
    active = true;
    type = &newType;
    pos = body.position = position;
    snapTo(newHeading);
    // Gives the flight a path at once, since the other methods use it without a null check.
    fly(std::make_unique<EmptyPath>(*this));
}

void Aircraft::fly(std::unique_ptr<Path> route) {
    fleet.graveyard.bury(std::exchange(path, std::move(route)));
}

void Aircraft::changeFlightPhase(FlightPhase phase) {
    if (phase == FlightPhase::final_approach && !landingSoundMade)
        landingSoundMade = hub.playEffect(type->landingSound);
    if (phase == FlightPhase::takeoff_roll) {
        hub.playEffect(type->takeoffSound);
        hub.checkForClosure(*this);
        hub.checkForNoiseAbatement(*this);
    }
    // Set after the takeoff checks, which still see the former phase, but before the panel refresh
    // and the landing check, which see the new one.
    flightPhase = phase;
    hub.refreshPanel(*this);
    if (phase == FlightPhase::landing_roll) {
        needlePresent = false;
        altitudeAssigned = 0;
        hub.checkForClosure(*this);
    }
}

void Aircraft::startGateDelayTimer() {
    gateDelayTimer.after(turnaroundTime, [this] { gateDelayTimerComplete(); });
    loadingBar = LoadingBar::filling;
    changeFlightPhase(FlightPhase::loading);
    speed = speedTaxi * 0.75;
    speedAssigned = 0;
    taxiAnyway = false;
}

void Aircraft::gateDelayTimerComplete() {
    path->pathComplete();
    readBack(Phrase::request_taxi);
    arrivalOrDeparture = Movement::departure;
    // Reads path again after pathComplete, so the flag goes to whichever path is current by then.
    path->backtracking = true;
}

void Aircraft::pushBack() {
    path->backtracking = true;
    speedAssigned = speedPushBack;
    path->pushback();
    loadingBar = LoadingBar::none;
    readBack(Phrase::on_the_pushback);
}

void Aircraft::crash() {
    hub.crashBegan();
    exploding = true;
    speed *= 0.75;
    speedAssigned = 0;
}

void Aircraft::explosionComplete() {
    hub.crashEnded();
    recycle();
}

void Aircraft::leaveAirspace() {
    // A wreck that slides out of the airspace still has to answer for its crash.
    if (!exploding)
        recycle();
}

void Aircraft::recycle() {
    if (!active)
        return;
    hub.leftPlay(*this);
    // A timer left running would call gateDelayTimerComplete on the null path set below.
    gateDelayTimer.cancel();
    fly(nullptr);
    // Resets the Flight part alone; the callsign, voice and flightNumber belong to Aircraft and
    // carry over. The hub is told above, while the flight's data still stand.
    static_cast<Flight&>(*this) = {};
    fleet.forget(*this);
}

} // namespace orvane
