/*
 * Flies aircraft along the arrival and departure routes of the airports and checks that they park,
 * leave and are counted and paid once. The two gate tests share one loop: a callback makes an
 * aircraft ready at a gate of a fresh rig, and the loop takes one departure on offer and runs the
 * rig until the aircraft is inactive. Clearances are given inside the predicates handed to
 * `until`, so a flight goes on without a player. The other tests start arrivals at random points,
 * look for a hold that should not occur, and count the route names.
 */
#include "support/FlightRig.h"

#include "paths/ArrivalPath.h"
#include "paths/arrivals/LSZH.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvane {
namespace {

// One of each distinct performance.
constexpr std::array performers{"B737", "A380", "Concorde", "Convair240"};

// The predicate acts as well as tests: on each call it first clears the aircraft if it is waiting,
// then looks at the phase. Without that, an aircraft held at a runway would stay there until the
// rig gives up.
bool flyToGate(FlightRig& rig, Aircraft& aircraft) {
    return rig.until([&] {
        FlightRig::clearIfWaiting(aircraft);
        return aircraft.flightPhase == FlightPhase::request_taxi;
    });
}

bool flyAway(FlightRig& rig, Aircraft& aircraft) {
    return rig.until([&] {
        FlightRig::clearIfWaiting(aircraft);
        return !aircraft.active;
    });
}

class Routes : public testing::TestWithParam<const Airport*> {
protected:
    const Airport& airport = *GetParam();

    // Takes each departure on offer in turn, with an aircraft that `bringToGate` has made ready on a fresh rig.
    void expectEveryDeparture(const std::function<Aircraft&(FlightRig&)>& bringToGate) {
        // The number of departures is known once an aircraft stands at the gate, so `choices`
        // starts at 1 to let the first pass run. With three on offer, pass 0 sets it to 3, passes
        // 1 and 2 follow, and choice 3 ends the loop.
        for (std::size_t choice = 0, choices = 1; choice < choices; ++choice) {
            FlightRig rig(airport);
            Aircraft& aircraft = bringToGate(rig);
            // The arrival callback drops the result of `flyToGate`, so an aircraft that did not
            // get to its gate is caught here.
            ASSERT_EQ(aircraft.flightPhase, FlightPhase::request_taxi);
            const auto offered = airport.departureButtons.offeredTo(aircraft);
            choices = offered.size();
            ASSERT_GT(choices, 0U);
            // An aircraft that flew in comes here with a count of 1, so the departure is checked
            // as a difference and not as a total.
            const int movedBefore = rig.planesMoved;
            offered[choice].take(aircraft);
            SCOPED_TRACE(aircraft.path->name());
            EXPECT_TRUE(flyAway(rig, aircraft));
            EXPECT_EQ(rig.planesMoved, movedBefore + 1);
            // Compares totals, so the payment for the arrival is included: one that lands and
            // leaves needs two payments for two movements.
            EXPECT_EQ(std::ssize(rig.payments), rig.planesMoved);
        }
    }
};

TEST_P(Routes, EveryEntryReachesEveryGateAndLeavesByEveryRunway) {
    for (const Entry& entry : airport.entries)
        for (int gate = 1; gate <= std::ssize(entry.route->stands.gates); ++gate)
            for (const char* type : performers) {
                // An entry takes certain types, and a performer that is not among them is passed
                // over.
                if (std::ranges::count(aircraftTypes(entry.types), std::string_view(type), &AircraftType::key) == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << entry.route->name << " to gate " << gate << " in " << type);
                expectEveryDeparture([&](FlightRig& rig) -> Aircraft& {
                    rig.offerGate(entry.route->stands.apron, gate);
                    Aircraft& aircraft = rig.arrive(entry, type);
                    flyToGate(rig, aircraft);
                    EXPECT_EQ(rig.planesMoved, 1);
                    // Gates count from 1 and the list from 0, so gate 1 is `gates[0]`. The last
                    // point of its list is taken as the place to stand.
                    EXPECT_LT(distance(aircraft.pos, entry.route->stands.gates[gate - 1].back()), 22);
                    return aircraft;
                });
            }
}

TEST_P(Routes, EveryParkedDepartureLeaves) {
    for (const ParkedDeparture& row : airport.parked)
        for (const char* type : performers)
            expectEveryDeparture([&](FlightRig& rig) -> Aircraft& { return rig.park(row, type); });
}

TEST_P(Routes, AnArrivalGivenARunwayFromAnywhereLandsOnceAndParks) {
    // The seed is fixed, so a failing trial comes up again in the next run.
    Random random(7);
    for (const ArrivalRoute* route : airport.arrivals)
        for (int trial = 0; trial < 150; ++trial) {
            FlightRig rig(airport);
            Aircraft& aircraft = *rig.fleet.firstFree();
            const AircraftType& type = random.pick(aircraftTypes());
            aircraft.activate(type, {random.unit() * 1080, random.unit() * 704}, random.between(1, 360));
            aircraft.rollAt(type.speedArrival);
            // Trials go round three speeds: 0 keeps the arrival speed, 1 is slower, 2 is faster,
            // and trial 3 starts again with the first.
            if (trial % 3 == 1)
                aircraft.slower();
            if (trial % 3 == 2)
                aircraft.faster();
            SCOPED_TRACE(testing::Message() << route->name << " in " << type.key << " from " << aircraft.pos.x << ", "
                                            << aircraft.pos.y << " heading " << aircraft.heading);
            aircraft.changingRunways = true;
            ArrivalPath::begin(aircraft, *route);
            ASSERT_TRUE(flyToGate(rig, aircraft));
            // Exactly one landing roll rules out both a second landing and a way to the gate that
            // skips the runway.
            EXPECT_EQ(std::ranges::count(rig.phases, FlightPhase::landing_roll), 1);
            EXPECT_EQ(rig.planesMoved, 1);
        }
}

TEST(ZurichRoutes, AnArrivalThatCrossesNothingIsNeverOfferedACrossing) {
    FlightRig rig(LSZH);
    const auto entry = std::ranges::find(LSZH.entries, &LSZH_Arrival_34n, &Entry::route);
    Aircraft& aircraft = rig.arrive(*entry);
    ASSERT_TRUE(rig.until([&] { return aircraft.flightPhase == FlightPhase::landing_roll; }));
    // Two waits are needed, because an aircraft still in the air is not in its landing roll either
    // and would satisfy this one at once.
    ASSERT_TRUE(rig.until([&] { return aircraft.flightPhase != FlightPhase::landing_roll; }));
    EXPECT_EQ(aircraft.flightPhase, FlightPhase::taxi_in);

    ASSERT_TRUE(flyToGate(rig, aircraft));
    EXPECT_EQ(std::ranges::count(rig.phases, FlightPhase::hold_short_of_next_runway), 0);
    EXPECT_FALSE(aircraft.enterRunwayPermission);
}

TEST(Charts, EveryRouteIsListedOnceUnderItsOwnName) {
    // A set drops duplicates, so a name used twice, even at two airports, would leave the size
    // below the expected number.
    std::set<std::string_view> arrivals;
    std::set<std::string_view> departures;
    for (const Airport* airport : allAirports()) {
        for (const ArrivalRoute* route : airport->arrivals)
            arrivals.insert(route->name);
        for (const DepartureRoute* route : airport->departures)
            departures.insert(route->name);
    }
    EXPECT_EQ(arrivals.size(), 51U);
    EXPECT_EQ(departures.size(), 57U);
}

INSTANTIATE_TEST_SUITE_P(Airports, Routes, testing::ValuesIn(allAirports().begin(), allAirports().end()),
                         [](const auto& test) { return std::string(test.param->icao); });

} // namespace
} // namespace orvane
