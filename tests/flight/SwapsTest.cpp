/*
 * Checks that a departure may be given another runway at any point of its taxi and still takes off
 * once. `Taxiing` is a rig with one aircraft already pushed back; its `offered` tells which swap
 * applies now, and `work` and `workUntil` pass time while giving clearances. The broad test goes
 * through routes, gates and moments, with a new rig for each moment. The named tests for KSFO and
 * PHNL look at the queued points and the next runway right after one swap.
 */
#include "support/FlightRig.h"

#include "paths/DeparturePath.h"
#include "paths/departures/KSFO.h"
#include "paths/departures/PHNL.h"

#include <gmock/gmock.h>

#include <set>

namespace orvane {
namespace {

// A departure that has just been pushed back from that gate.
class Taxiing : public FlightRig {
public:
    // The base is built before `aircraft`, so `park` and `standOf` can already use the rig and its
    // airport. The body returns when the pushback is over, which is the state the tests start
    // from.
    Taxiing(const Airport& airport, const DepartureRoute& route, int gate)
        : FlightRig(airport),
          aircraft(park({.route = &route, .gate = gate, .at = standOf(route, gate), .heading = 360})) {
        frames(200);
        aircraft.pushBack();
        until([&] { return !aircraft.path->backtracking; });
    }

    // What its panel would offer now.
    [[nodiscard]] const RunwaySwap* offered() const {
        // A hold and the crossing after it draw on the crossing swaps, and an active aircraft in
        // its taxi out draws on the taxi swaps. In other phases the result is null, so callers
        // test it or first wait for a fitting phase.
        const FlightPhase phase = aircraft.flightPhase;
        if (phase == FlightPhase::hold_short_of_next_runway || phase == FlightPhase::will_cross_next_runway)
            return offeredSwap(airport.crossingSwaps, aircraft, false);
        return aircraft.active && phase == FlightPhase::taxi_out ? offeredSwap(airport.taxiSwaps, aircraft, false)
                                                                 : nullptr;
    }

    // Stops early once the aircraft is inactive, and a count of 0 does nothing.
    void work(int count) {
        for (; count > 0 && aircraft.active; --count) {
            clearIfWaiting(aircraft);
            frames();
        }
    }

    bool workUntil(const std::function<bool()>& done) {
        return until([&] {
            // The condition is tested before a clearance is given. When it comes true at a hold,
            // the aircraft is therefore still waiting there, which is the instant the swaps are to
            // be tried in.
            const bool finished = done();
            if (!finished)
                clearIfWaiting(aircraft);
            return finished;
        });
    }

    // The cast is to a reference, so a path of another kind throws `std::bad_cast`.
    [[nodiscard]] const DeparturePath& path() const { return dynamic_cast<const DeparturePath&>(*aircraft.path); }

    Aircraft& aircraft;

private:
    [[nodiscard]] Point standOf(const DepartureRoute& route, int gate) const {
        // The stand is read from the first arrival route that shares the apron, and `at` throws
        // for a gate outside its list.
        const auto arrival = std::ranges::find(airport.arrivals, route.stands.apron,
                                               [](const ArrivalRoute* r) { return r->stands.apron; });
        return (*arrival)->stands.gates.at(gate - 1).back();
    }
};

class Swaps : public testing::TestWithParam<const Airport*> {};

// Each route from each gate, with swaps at every half second of its taxi and in the instant it stops at a hold.
TEST_P(Swaps, EveryRouteEndsInOneTakeoffWhereverAndHoweverOftenItIsSwapped) {
    const Airport& airport = *GetParam();
    std::set<const RunwaySwap*> performed;
    for (const DepartureRoute* route : airport.departures)
        for (int gate = 1; gate <= std::ssize(route->stands.gates); ++gate)
            for (int moment = 0, over = 0; over == 0; ++moment) {
                Taxiing rig(airport, *route, gate);
                int wait = moment * 16;
                // Ends when the wait runs out, or in its last 16 checks as soon as the aircraft is
                // told to stop. Moment 3 starts at 48: checks 33 to 48 look for a stop and check
                // 49 ends the wait. Moment 4 looks from check 49 to 64, so the windows join
                // without a gap.
                rig.workUntil([&] { return --wait < 0 || (wait < 16 && rig.aircraft.speedAssigned == 0); });
                // Once the wait outlasts the takeoff this is the last moment for the gate, and it
                // still goes through the checks below, with or without a swap.
                over = static_cast<int>(rig.planesMoved > 0);
                if (!rig.offered() && over == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << route->name << " from gate " << gate << " at moment " << moment);
                // Moment 4 makes up to two swaps with no time between them, and moment 5 up to
                // three with 40 steps after each.
                for (int swaps = 1 + moment % 3; swaps > 0 && rig.offered(); --swaps) {
                    performed.insert(rig.offered());
                    rig.offered()->perform(rig.aircraft);
                    rig.work(moment % 2 * 40);
                }
                ASSERT_TRUE(rig.workUntil([&] { return !rig.aircraft.active; }));
                ASSERT_EQ(rig.planesMoved, 1);
                ASSERT_EQ(std::ranges::count(rig.phases, FlightPhase::takeoff_roll), 1);
            }
    // The set holds each swap once, so the sizes agree when all of the airport's swaps have been
    // performed somewhere above.
    EXPECT_EQ(performed.size(), airport.taxiSwaps.size() + airport.crossingSwaps.size());
}

INSTANTIATE_TEST_SUITE_P(Airports, Swaps, testing::ValuesIn(allAirports().begin(), allAirports().end()),
                         [](const auto& test) { return std::string(test.param->icao); });

TEST(SanFrancisco, Use28RHoldsShortOf28LFromEveryGate) {
    for (int gate = 1; gate <= 4; ++gate) {
        Taxiing rig(KSFO, KSFO_Departure_28L, gate);
        rig.workUntil([&] { return rig.aircraft.flightPhase == FlightPhase::taxi_out; });
        rig.offered()->perform(rig.aircraft);
        EXPECT_TRUE(rig.path().queued("turn4"));
        // Unlike `work`, this passes time without giving clearances, so the aircraft is still at
        // the hold when it is looked at.
        rig.frames(2000);
        EXPECT_EQ(rig.aircraft.flightPhase, FlightPhase::hold_short_of_next_runway) << gate;
        EXPECT_EQ(rig.aircraft.nextRunway, "RUNWAY 28L");
    }
}

TEST(SanFrancisco, Use01LFromGate2GoesOnToTheNextCorner) {
    Taxiing rig(KSFO, KSFO_Departure_28L, 2);
    rig.workUntil([&] { return rig.path().passed("apronTurn2"); });
    rig.offered()->perform(rig.aircraft);
    // The corner already lies behind the aircraft, so the new route must join at the one after it.
    EXPECT_FALSE(rig.path().queued("apronTurn2"));
    EXPECT_TRUE(rig.path().queued("apronTurn3"));
}

TEST(Honolulu, ASwapNamesTheRunwayThatIsReallyNext) {
    for (const auto& [route, point, next] : {std::tuple{&PHNL_Departure_04L, "pastHoldForARunway08l", "RUNWAY 04L"},
                                             {&PHNL_Departure_04R, "pastHoldForARunway04l", "RUNWAY 04R"},
                                             {&PHNL_Departure_04R, "turn3", "RUNWAY 04R"}}) {
        Taxiing rig(PHNL, *route, 1);
        // The capture makes a variable of its own from the structured binding, which some
        // compilers refuse to capture by reference.
        rig.workUntil([&, point = point] { return rig.path().passed(point); });
        rig.offered()->perform(rig.aircraft);
        EXPECT_EQ(rig.aircraft.nextRunway, next) << point;
    }
}

} // namespace
} // namespace orvane
