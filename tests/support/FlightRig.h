/*
 * Flies the aircraft of one airport with only a fleet, a clock and a seeded random source, for
 * tests that need no screens or shift. A test places aircraft with arrive or park, runs frames,
 * and reads the counters and lists that the Hub overrides fill. The rig passes itself to the fleet
 * as its hub, so these calls come back while frames runs. Hub calls that the rig has no use for do
 * nothing.
 */
#pragma once

#include "aircraft/Fleet.h"
#include "aircraft/ScoreFloat.h"
#include "airports/Airport.h"
#include "platform/base/Graveyard.h"
#include "platform/base/Random.h"

#include <functional>

namespace orvane {

// An airport's aircraft without the game around them. It stands in for the hub and counts what it is told.
class FlightRig : public Hub {
public:
    // The fleet is given the clock, the random source and the graveyard, so those members must
    // stay declared above it. The airport is held by reference and must outlive the rig.
    explicit FlightRig(const Airport& airport, std::uint64_t seed = 1)
        : airport(airport), random(seed), fleet(*this, clock, random, graveyard) {
        // Blocks the highest gate number on these aprons, which leaves them one gate fewer than
        // the rest.
        for (const Apron apron : airport.threeGateAprons)
            fleet.gates.block(apron, GateManager::gatesPerApron);
    }

    // Needs a free slot in the fleet and a known type name, since both lookups are dereferenced
    // directly.
    Aircraft& arrive(const Entry& entry, std::string_view type = "B737") {
        Aircraft& aircraft = *fleet.firstFree();
        entry.release(aircraft, *findAircraftType(type));
        return aircraft;
    }

    Aircraft& park(const ParkedDeparture& row, std::string_view type = "B737") {
        Aircraft& aircraft = *fleet.firstFree();
        row.park(aircraft, *findAircraftType(type));
        return aircraft;
    }

    // Makes that gate the lowest free one of its apron.
    void offerGate(Apron apron, int gate) {
        // For gate 3 this blocks 1 and 2; for gate 1 it blocks none. The rig never lifts the
        // blocks.
        for (int lower = 1; lower < gate; ++lower)
            fleet.gates.block(apron, lower);
    }

    // Aircraft move on every frame, while the rest follows a cycle of four: separate on frames 2,
    // 6, 10 and update on 4, 8, 12. The count carries over between calls, so four calls of one
    // frame equal one call of four.
    void frames(int count = 1) {
        for (; count > 0; --count) {
            clock.advanceTo(clock.now() + Clock::frameLength);
            fleet.move();
            if (++frameCount % 4 == 0)
                fleet.update();
            else if (frameCount % 4 == 2)
                fleet.separate();
            // Emptied only once the fleet has finished its work for the frame.
            graveyard.clear();
        }
    }

    // Runs until `done`, which is asked before every frame. False if five minutes were not enough.
    bool until(const std::function<bool()>& done) {
        for (int left = 5 * 60 * Clock::framesPerSecond; left > 0; --left) {
            if (done())
                return true;
            frames();
        }
        return false;
    }

    // Gives an aircraft that stands at a hold the clearance it waits for.
    static void clearIfWaiting(Aircraft& aircraft) {
        // An assigned speed of 0 is the sign of waiting. In a phase not named below, a standing
        // aircraft is left as it is.
        if (!aircraft.active || aircraft.speedAssigned != 0)
            return;
        if (aircraft.flightPhase == FlightPhase::hold_short_of_next_runway)
            aircraft.cross_a_runway();
        else if (aircraft.flightPhase == FlightPhase::taxi_out)
            aircraft.line_up();
        else if (aircraft.flightPhase == FlightPhase::past_hold_line)
            aircraft.cleared_for_takeoff();
    }

    // Both lists grow together, so payments[i] was shown at floats[i].
    void adjustScore(Aircraft& aircraft, int points) override {
        payments.push_back(points);
        floats.push_back(scoreFloaterBox(aircraft));
    }
    void planeMoved() override { ++planesMoved; }
    void delay() override {}
    void loseEfficiency(double points) override { efficiencyLost += points; }
    void checkForClosure(Aircraft&) override {}
    void checkForNoiseAbatement(Aircraft&) override {}
    // A test sets groundStop to hold departures back.
    [[nodiscard]] bool takeoffsDisabled() const override { return groundStop; }
    void crashBegan() override {}
    void crashEnded() override {}
    void leftPlay(Aircraft&) override {}
    void refreshPanel(Aircraft& aircraft) override { phases.push_back(aircraft.flightPhase); }
    void hideRunwayArrow() override {}
    void setAircraftIndex(Aircraft&, Depth) override {}
    void readBack(const Aircraft&, Phrase phrase, std::string_view) override { said.push_back(phrase); }
    bool playEffect(std::string_view) override { return true; }

    const Airport& airport;
    Clock clock;
    Random random;
    Graveyard graveyard;
    Fleet fleet;

    bool groundStop = false;
    int frameCount = 0;
    int planesMoved = 0;
    double efficiencyLost = 0;
    std::vector<int> payments;
    std::vector<Box> floats; // where the points of each payment showed
    std::vector<FlightPhase> phases;
    std::vector<Phrase> said;
};

} // namespace orvane
