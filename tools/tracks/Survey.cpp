/*
 * Simulates arrivals and departures at an airport and records their ground movement in one
 * Logbook. For each type and manner a Surveyor flies the parked departures, then each arrival
 * route to its gates, and sends every arrival that gets to its stand out again by the routes
 * offered there. All flights run through fly, which logs the position and gives the clearances
 * that keep the aircraft moving. Departures in the usual way are flown again with runway swaps
 * taken at later and later moments.
 */
#include "tracks/Survey.h"

#include "paths/DeparturePath.h"
#include "support/FlightRig.h"
#include "tracks/Logbook.h"

#include <algorithm>

namespace orvane::tracks {
namespace {

using Way = Logbook::Way;

// How an aircraft is handled.
struct Manner {
    std::string_view type;
    bool hurried; // cleared before it has to stop, and expedited off the runway
    Way way;
};

// Called on every frame, so each clearance comes as soon as its phase begins, without waiting for
// a standstill. A backtracking aircraft is left alone.
void hurry(Aircraft& aircraft) {
    if (aircraft.path->backtracking)
        return;
    if (aircraft.flightPhase == FlightPhase::landing_roll && aircraft.onGround())
        aircraft.expediteOffRunway();
    else if (aircraft.flightPhase == FlightPhase::hold_short_of_next_runway)
        aircraft.cross_a_runway();
    else if (aircraft.flightPhase == FlightPhase::taxi_out && aircraft.stopForAtc != StopForAtc::takeoff)
        aircraft.cleared_for_takeoff();
}

// Flies the routes of one airport in one manner, one aircraft at a time.
class Surveyor {
public:
    Surveyor(const Airport& airport, Logbook& log, Manner manner) : airport(airport), log(log), manner(manner) {}

    void flyEverything() {
        for (const ParkedDeparture& row : airport.parked) {
            FlightRig rig(airport);
            leaveEveryWay(rig.park(row, manner.type));
        }
        for (const ArrivalRoute* route : airport.arrivals)
            for (int gate = 1; gate <= std::ssize(route->stands.gates); ++gate)
                arrive(*route, gate);
    }

private:
    void arrive(const ArrivalRoute& route, int gate) {
        // On an apron listed with three gates the last gate number does not exist.
        if (gate == GateManager::gatesPerApron && std::ranges::count(airport.threeGateAprons, route.stands.apron) > 0)
            return;
        FlightRig rig(airport);
        rig.offerGate(route.stands.apron, gate);
        // Odd and even gates start from different points, so the loop over gates covers both sides
        // of the approach.
        const Point start = gate % 2 == 0 ? route.approach.lb : route.approach.rb;
        Aircraft& aircraft = rig.arrive({.route = &route, .at = start, .heading = 360}, manner.type);
        fly(rig, aircraft, manner.way, [&] { return aircraft.flightPhase == FlightPhase::request_taxi; });
        log.noteScores(rig.floats);
        // The flight may also have ended because the aircraft became inactive, and then there is
        // no stand to leave from.
        if (aircraft.flightPhase == FlightPhase::request_taxi)
            leaveEveryWay(aircraft);
    }

    void leaveEveryWay(const Aircraft& parked) {
        log.noteStand(parked);
        for (const auto& choice : airport.departureButtons.offeredTo(parked)) {
            const auto* own = dynamic_cast<const DeparturePath*>(parked.path.get());
            // A choice without a route stands for the one the parked aircraft already has. If its
            // path is not a departure path either, the choice is skipped.
            const DepartureRoute* route = choice.route == nullptr && own != nullptr ? &own->route : choice.route;
            if (route == nullptr)
                continue;
            depart(parked, *route, 0);
            // The same route and gate can come up again, from a parked row or another arrival; the
            // set lets the costly swap flights run once. Patience goes 1, 41, 81 and so on until a
            // flight ends before its swap comes due.
            if (manner.way == Way::usual && swapped.emplace(route, parked.gate).second)
                for (int patience = 1; depart(parked, *route, patience);)
                    patience += framesBetweenSwaps;
        }
    }

    // Takes a runway swap once one has been on offer for `patience` frames, and tells whether it came to that.
    bool depart(const Aircraft& parked, const DepartureRoute& route, int patience) {
        FlightRig rig(airport);
        Aircraft& aircraft = rig.park({&route, parked.gate, parked.pos, parked.heading}, manner.type);
        DepartureButtons::Choice{.route = &route}.take(aircraft);
        int offered = 0;
        fly(rig, aircraft, patience == 0 ? manner.way : Way::stray, [&] {
            // Counts only frames with a swap on offer. With patience 41 the swap comes on the 41st
            // such frame, or from the 2nd on as soon as the aircraft stands still, since frame 1
            // was covered by patience 1. Setting offered to patience stops further swaps and marks
            // success. Patience 0 never looks for one.
            const RunwaySwap* swap = offered < patience ? swapOnOffer(aircraft) : nullptr;
            if (swap != nullptr &&
                (++offered == patience || (aircraft.speed == 0 && offered + framesBetweenSwaps > patience))) {
                swap->perform(aircraft);
                offered = patience;
            }
            return !aircraft.onGround();
        });
        log.noteScores(rig.floats);
        return offered == patience;
    }

    [[nodiscard]] const RunwaySwap* swapOnOffer(const Aircraft& aircraft) const {
        if (aircraft.flightPhase == FlightPhase::taxi_out)
            return offeredSwap(airport.taxiSwaps, aircraft, false);
        if (aircraft.flightPhase == FlightPhase::hold_short_of_next_runway)
            return offeredSwap(airport.crossingSwaps, aircraft, false);
        return nullptr;
    }

    void fly(FlightRig& rig, Aircraft& aircraft, Way way, const std::function<bool()>& done) {
        rig.until([&] {
            // The order matters: done may perform a swap, and it has to do so before the aircraft
            // is logged and cleared onward in the same frame.
            if (!aircraft.active || done())
                return true;
            log.follow(aircraft, way);
            if (manner.hurried)
                hurry(aircraft);
            else if (aircraft.speed == 0)
                moveOn(aircraft, way);
            return false;
        });
        // Each flight closes its track, or the next aircraft's first point would be joined to this
        // one's last.
        log.endTrack();
    }

    void moveOn(Aircraft& aircraft, Way way) {
        const bool holding = aircraft.flightPhase == FlightPhase::hold_short_of_next_runway ||
                             aircraft.flightPhase == FlightPhase::taxi_out;
        // Strays, which include all swap flights, leave no hold marks.
        if (holding && aircraft.speedAssigned == 0 && way == Way::usual)
            log.noteHold(aircraft);
        FlightRig::clearIfWaiting(aircraft);
    }

    static constexpr int framesBetweenSwaps = 40;

    const Airport& airport;
    Logbook& log;
    Manner manner;
    std::set<std::pair<const DepartureRoute*, int>> swapped;
};

} // namespace

std::string survey(const Airport& airport, const std::vector<std::string_view>& types) {
    Logbook log;
    for (const ArrivalRoute* route : airport.arrivals)
        log.noteThreshold(route->landing.threshold, route->landing.decelerateForExit, route->runway);
    for (const DepartureRoute* route : airport.departures)
        log.noteLineUp(route->takeoff, route->runway);
    for (const std::string_view type : types)
        for (const bool hurried : {false, true}) {
            // Only the first type, unhurried, flies the usual way. With the three default types
            // that is one pass of six; the other five add strays and runs. An empty list still
            // gives the thresholds and line-ups.
            const Way way = type == types.front() && !hurried ? Way::usual : Way::stray;
            Surveyor(airport, log, {type, hurried, way}).flyEverything();
        }
    return log.svg();
}

} // namespace orvane::tracks
