/*
 * Checks how aircraft fly, taxi, give way, crash and share gates, on one airport and without the
 * full game. `place` and `atParkingQueue` put aircraft into the rig's fleet, `frames` and `until`
 * let time pass, and what the aircraft caused is read back from records such as `said`, `payments`
 * and `planesMoved`. Tests that call `motion`, `update` or `separate` themselves look at a single
 * step. Tables that involve the whole fleet recycle it after each row, so that no aircraft or gate
 * carries over into the next.
 */
#include "support/FlightRig.h"

#include "aircraft/Tools.h"
#include "paths/ArrivalPath.h"
#include "paths/arrivals/KLAS.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

class AircraftTest : public testing::Test, protected FlightRig {
protected:
    AircraftTest() : FlightRig(KLAS) {}

    // On no route, holding its heading and speed.
    Aircraft& place(Point at, double heading, double speed, double altitude = 0, std::string_view type = "B737") {
        // Needs a free slot in the fleet; the result of `firstFree` is used unchecked.
        Aircraft& aircraft = *fleet.firstFree();
        aircraft.activate(*findAircraftType(type), at, heading);
        aircraft.rollAt(speed);
        aircraft.altitude = altitude;
        aircraft.flightPhase = FlightPhase::taxi_in;
        return aircraft;
    }

    // Taxiing in towards the entrance of its apron, that far short of it.
    Aircraft& atParkingQueue(double shortOfIt = 0) {
        // Heading 90 leads towards greater x, so the distance is taken off x.
        Aircraft& aircraft = place(KLAS_Arrival_01R.stands.parkingQueue - Point{shortOfIt, 0}, 90, speedTaxi);
        ArrivalPath::begin(aircraft, KLAS_Arrival_01R).dropUpTo("parkingQueue");
        // Set again because the arrival path has been begun since `place` set it. The update that
        // follows gives the aircraft its first step on the rest of the path.
        aircraft.flightPhase = FlightPhase::taxi_in;
        aircraft.update();
        return aircraft;
    }
};

TEST(Bearings, AreWholeDegreesFrom1To360) {
    // Up the screen is towards smaller y, and due north is 360, never 0.
    EXPECT_EQ(directPoint({5, 5}, {5, 0}), 360);
    EXPECT_EQ(directPoint({5, 5}, {0, 5}), 270);
    EXPECT_EQ(directPoint({0, 0}, {10, 10}), 135);
    // Exactly opposite headings are a tie, told apart by their order: 90 to 270 goes right, 270 to
    // 90 left. From 200 to 10 is 170 degrees to the right, across north.
    EXPECT_TRUE(turnsRight(90, 270));
    EXPECT_FALSE(turnsRight(270, 90));
    EXPECT_TRUE(turnsRight(200, 10));
}

// Below the aircraft wherever it is in sight, under the information bar too; out of sight it stays where it was.
TEST(Datatags, HangTwentyEightBelowTheirAircraftOnceItIsInSight) {
    Clock clock;
    Datatag tag(clock);
    tag.announce({1060, 20});
    tag.follow({1120, 300});
    EXPECT_EQ(tag.position, (Point{1060, 20}));
    // Points slightly beyond the left and right edges, x of -15 and 1095, still count as in sight,
    // unlike the 1120 above.
    for (const Point aircraft :
         {Point{500, 300}, Point{500, 663}, Point{500, 698}, Point{-15, 690}, Point{1095, 680}}) {
        tag.follow(aircraft);
        EXPECT_EQ(tag.position, (aircraft + Point{0, 28}));
    }
}

TEST_F(AircraftTest, MovesByTheRoughRadian) {
    Aircraft& aircraft = place({100, 100}, 270, 100);
    aircraft.motion();
    // One step at speed 100 is 1.3 long. Heading 270 is due west, yet y changes by 0.01247: the
    // conversion to radians is rounded, and the test holds on to that.
    EXPECT_NEAR(aircraft.pos.x, 98.70006, 1e-5);
    EXPECT_NEAR(aircraft.pos.y, 100.01247, 1e-5);
}

TEST_F(AircraftTest, TurnsTheShorterWayAndStopsWithinTwoDegrees) {
    struct Case {
        double from, to, rate, end;
    };
    // A gap of exactly two degrees is left: 90 stays short of 92, and at 2.5 a frame 90 goes to
    // 92.5 and 95, short of 97. From 359 to 1 is also two degrees but is turned, as it crosses
    // north. A heading of -90 ends as 270.
    for (const Case turn :
         {Case{90, 97, 2, 97}, {90, 97, 2.5, 95}, {90, 92, 2, 90}, {359, 1, 2, 1}, {10, -90, 2, 270}}) {
        Aircraft& aircraft = place({}, turn.from, 0);
        aircraft.headingAssigned = turn.to;
        aircraft.turnRate = turn.rate;
        // The longest turn, 10 to 270, is 100 degrees and takes 50 frames at 2 a frame.
        for (int frame = 0; frame < 60; ++frame)
            aircraft.motion();
        EXPECT_EQ(aircraft.heading, turn.end) << turn.from << " to " << turn.to;
    }
}

TEST_F(AircraftTest, SettlesOnTheRunwayAtExactlyZero) {
    Aircraft& aircraft = place({}, 90, 100, 10);
    aircraft.changeFlightPhase(FlightPhase::landing_roll);
    std::vector<double> altitudes;
    for (int frame = 0; frame < 4; ++frame) {
        aircraft.motion();
        altitudes.push_back(aircraft.altitude);
    }
    // It sinks by 4 a frame from 10, dips below the ground once and is then put at 0.
    EXPECT_THAT(altitudes, ElementsAre(6, 2, -2, 0));
}

TEST_F(AircraftTest, AnImmediateTakeoffBoostsTheAccelerationOnce) {
    Aircraft& aircraft = place({500, 300}, 90, 0);
    for (int times = 0; times < 3; ++times)
        aircraft.cleared_immediate_takeoff();
    // Far above what one update can reach, so that the assigned speed doesn't cut the gain short.
    aircraft.speedAssigned = 100;
    aircraft.update();
    EXPECT_EQ(aircraft.speed, 28);
}

TEST_F(AircraftTest, RefusedInstructionsAreNotReadBack) {
    Aircraft& aircraft = place({}, 90, 100);
    aircraft.slower();
    // The first call brings 100 down to 80. The second is refused, so neither the speed nor `said`
    // shows it.
    aircraft.slower();
    groundStop = true;
    aircraft.flightPhase = FlightPhase::taxi_out;
    aircraft.line_up();
    aircraft.cleared_for_takeoff();
    aircraft.cleared_immediate_takeoff();
    EXPECT_EQ(aircraft.speed, 80);
    // The ground stop is still on, but one that is already past the hold line gets its clearance
    // all the same.
    aircraft.flightPhase = FlightPhase::past_hold_line;
    aircraft.cleared_for_takeoff();
    EXPECT_THAT(said, ElementsAre(Phrase::slow_down, Phrase::cleared_for_takeoff));
}

TEST_F(AircraftTest, AnArrivalVectoredOffTheScreenIsFinedOnceAndTurnedBack) {
    Aircraft& aircraft = place({1000, 300}, 90, 100, 500);
    aircraft.flyHeading(90);
    ASSERT_TRUE(until([&] { return !payments.empty(); }));
    // Coming back past its starting point takes it through the edge again, which leaves time for a
    // second fine to show up if there were one.
    ASSERT_TRUE(until([&] { return aircraft.pos.x < 1000; }));
    EXPECT_THAT(payments, ElementsAre(-1000));
    EXPECT_EQ(efficiencyLost, 10);
}

TEST_F(AircraftTest, TheOneBehindGivesWayUntilTheOtherIsClearOrGone) {
    Aircraft& ahead = place({325, 300}, 90, 0);
    Aircraft& behind = place({300, 300}, 90, 20);
    // They start 25 apart, already too close, so the one behind has to stop within its first unit
    // of travel.
    frames(40);
    EXPECT_EQ(behind.stopForTraffic, &ahead);
    EXPECT_LT(behind.pos.x, 301);

    ahead.rollAt(20);
    ASSERT_TRUE(until([&] { return !behind.givingWay(); }));
    EXPECT_GT(distance(ahead.pos, behind.pos), 33);

    ahead.stop();
    ASSERT_TRUE(until([&] { return behind.givingWay(); }));
    // No frame runs after this: recycling must itself release whoever gives way to the aircraft,
    // or a reused slot would hold them up.
    ahead.recycle();
    EXPECT_FALSE(behind.givingWay());
}

TEST_F(AircraftTest, ThreeThatGiveWayRoundARingAreLetGo) {
    // Each is nosed at the next corner of a triangle, so each has the next one dead ahead and gives way to it.
    const std::array<Point, 3> corners{Point{500, 300}, {525, 300}, {512.5, 278.35}};
    // The sides of the triangle are 25 long, close enough for each to give way.
    std::vector<Aircraft*> ring;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        ring.push_back(&place(corners[corner], directPoint(corners[corner], corners[(corner + 1) % 3]), speedTaxi));
    // A moment without anyone giving way is not enough. All three must also have got more than 40
    // from the first corner, which shows that the ring has really come apart.
    EXPECT_TRUE(until([&] {
        return std::ranges::none_of(ring, &Aircraft::givingWay) &&
               std::ranges::all_of(ring, [&](const Aircraft* a) { return distance(a->pos, corners[0]) > 40; });
    }));
}

TEST_F(AircraftTest, WhoeverGivesWayToOneThatTaxisAnywayIsLetGoOnceItIsClear) {
    Aircraft& ahead = place({325, 300}, 90, 0);
    Aircraft& behind = place({300, 300}, 90, 20);
    ASSERT_TRUE(until([&] { return behind.givingWay(); }));
    ahead.taxiAnyway = true;
    ahead.rollAt(20);
    ASSERT_TRUE(until([&] { return !behind.givingWay(); }));
    EXPECT_GT(distance(ahead.pos, behind.pos), 33);
    // With the check above, this pins the release to between 33 and 40.
    EXPECT_LT(distance(ahead.pos, behind.pos), 40) << "let go only long after the other had gone";
}

// A line for a full apron moves only when the holder of one of its gates leaves that gate.
TEST_F(AircraftTest, OnlyThoseWhoWouldCloseARingPassAnArrivalThatWaitsForAGate) {
    // Who holds the only gate on offer: the aircraft under test, one parked out of the way, or one
    // that comes up 25 behind it.
    enum class Holder { itself, another, anotherBehindIt };
    struct Case {
        const char* what;
        double heading, speed;
        bool followsItIn, jammed;
        Holder lastGate;
        bool passes;
    };
    for (const Case c :
         {Case{"taxiing past it from the gate it holds", 90, speedTaxi, false, false, Holder::itself, true},
          {"pushing back into it from the gate it holds", 270, speedPushBack, false, false, Holder::itself, true},
          {"following it into the queue, holding a gate", 90, speedTaxi, true, false, Holder::itself, true},
          {"following it in while it taxis anyway", 90, speedTaxi, true, true, Holder::itself, true},
          {"waiting behind it, the holder coming up behind", 90, speedTaxi, false, false, Holder::anotherBehindIt,
           false},
          {"following it in, the holder following", 90, speedTaxi, true, false, Holder::anotherBehindIt, false},
          {"taxiing past it", 90, speedTaxi, false, false, Holder::another, false},
          {"pushing back into it", 270, speedPushBack, false, false, Holder::another, false},
          {"following it into the queue", 90, speedTaxi, true, false, Holder::another, false},
          {"following it in while it taxis anyway, holding no gate", 90, speedTaxi, true, true, Holder::another,
           false}}) {
        SCOPED_TRACE(c.what);
        offerGate(Apron::topRight, 4);
        const Point queue = KLAS_Arrival_01R.stands.parkingQueue;
        // A follower starts 25 behind the waiting one, which itself still has 20 to go to the
        // queue point. Otherwise the waiting one starts on the point.
        const double shortOfIt = c.followsItIn ? 20 : 0;
        Aircraft& other = place(queue - Point{shortOfIt + 25, 0}, c.heading, c.speed);
        other.path->backtracking = c.heading == 270;
        Aircraft& holder = c.lastGate == Holder::itself            ? other
                           : c.lastGate == Holder::anotherBehindIt ? place(other.pos - Point{25, 0}, 90, speedTaxi)
                                                                   : place({100, 100}, 90, 0);
        // Must come before the waiting aircraft is created, which would otherwise be given the
        // gate.
        fleet.gates.occupy(Apron::topRight, 4, holder);
        Aircraft& waiting = atParkingQueue(shortOfIt);
        // The follower has to be giving way before `taxiAnyway` is set, so that the row tests its
        // release and not its approach.
        if (c.followsItIn) {
            ASSERT_TRUE(until([&] { return other.givingWay(); }));
        }
        waiting.taxiAnyway = c.jammed;
        const auto passed = [&] { return other.pos.x > queue.x + 40; };
        // Here `until` is expected to run out of time. Whether the holder got by is remembered
        // from frame to frame, since it goes on moving afterwards.
        if (!c.passes) {
            bool holderPassed = false;
            EXPECT_FALSE(until([&] {
                holderPassed = holderPassed || holder.pos.x > queue.x + 40;
                return passed();
            }));
            // The one that holds the gate passes both, or all three would wait for each other for ever.
            EXPECT_EQ(holderPassed, c.lastGate == Holder::anotherBehindIt);
            // The one held back stays close behind, neither drawn over the other nor left far
            // away.
            EXPECT_LT(distance(other.pos, waiting.pos), 30);
            EXPECT_GE(distance(other.pos, waiting.pos), 20);
            // It goes on once a gate frees and the line moves.
            fleet.gates.makeGateAvailable(holder);
            EXPECT_GT(waiting.speed, 0);
        }
        EXPECT_TRUE(until(passed));
        // If the other one passed, it still has the gate and the waiting one stands. If not, the
        // gate was freed above and the waiting one taxis.
        EXPECT_EQ(waiting.speed, c.passes ? 0 : speedTaxi);
        fleet.recycleAll();
    }
}

TEST_F(AircraftTest, ArrivalsForAFullApronLineUpBehindTheOneThatWaits) {
    struct Case {
        const char* what;
        bool firstJammed, othersJammed, firstHeldUp;
    };
    for (const Case c : {Case{"giving way", false, false, false},
                         {"taxiing anyway", false, true, false},
                         {"behind one that taxied anyway", true, false, false},
                         {"taxiing anyway behind one held up short of the queue", false, true, true}}) {
        SCOPED_TRACE(c.what);
        offerGate(Apron::topRight, 4);
        // With its last gate blocked the apron is full, so none of the three can leave the line.
        fleet.gates.block(Apron::topRight, 4);
        // A departure standing on the queue point keeps the first from reaching it.
        if (c.firstHeldUp)
            place(KLAS_Arrival_01R.stands.parkingQueue, 270, 0).arrivalOrDeparture = Movement::departure;
        // They start 60 apart, or 30 for the first two if the first is held up, and must close up
        // without overlapping.
        Aircraft& first = atParkingQueue(c.firstHeldUp ? 30 : 0);
        Aircraft& second = atParkingQueue(60);
        Aircraft& third = atParkingQueue(120);
        first.taxiAnyway = c.firstJammed;
        second.taxiAnyway = third.taxiAnyway = c.othersJammed;
        frames(400);
        EXPECT_EQ(second.stopForTraffic, &first);
        EXPECT_EQ(third.stopForTraffic, &second);
        EXPECT_GT(distance(first.pos, second.pos), 25) << "drawn on top of each other";
        EXPECT_GT(distance(second.pos, third.pos), 25);
        fleet.recycleAll();
    }
}

TEST_F(AircraftTest, OnlyFastAircraftAtOneHeightAndInSightCrash) {
    struct Case {
        double x, speed, altitudeGap;
        bool crash;
    };
    // The rows stand on either side of the limits: speed 27 crashes and 26 doesn't, a height gap
    // of 39 does and 40 doesn't. The second aircraft always moves at 20, so one fast aircraft is
    // enough for both to crash.
    for (const Case c : {Case{300, 27, 39, true}, {300, 26, 0, false}, {300, 100, 40, false}, {-20, 100, 0, false}}) {
        const Aircraft& first = place({c.x, 300}, 90, c.speed, 500);
        const Aircraft& second = place({c.x + 15, 300}, 270, 20, 500 - c.altitudeGap);
        fleet.separate();
        EXPECT_EQ(first.exploding, c.crash) << c.speed << " " << c.altitudeGap;
        EXPECT_EQ(second.exploding, c.crash);
        fleet.recycleAll();
    }
}

TEST_F(AircraftTest, GatesGoToThoseWhoWaitInOrderAndAreNeverLost) {
    offerGate(Apron::topRight, 4);
    Aircraft& holder = atParkingQueue();
    Aircraft& crashed = atParkingQueue();
    const Aircraft& next = atParkingQueue();
    const Aircraft& last = atParkingQueue();
    EXPECT_EQ(holder.gate, 4);
    // All four count as moved while they wait, but only the one with a gate has been paid for.
    EXPECT_EQ(planesMoved, 4);
    EXPECT_EQ(payments.size(), 1U);

    // The second in line goes first, so the gate that the holder then frees must pass over it to
    // the third.
    crashed.recycle();
    holder.recycle();
    EXPECT_EQ(next.gate, 4);
    EXPECT_EQ(next.speed, speedTaxi);
    EXPECT_EQ(last.speed, 0);
    EXPECT_THAT(payments, ElementsAre(500, 499));

    // This takes the gate's holder away with another still waiting, and the gate must not be
    // handed on.
    fleet.recycleAll();
    EXPECT_EQ(payments.size(), 2U) << "the end of a level pays nobody";
}

TEST_F(AircraftTest, FlyingOverTheThresholdOnTheWayToBaseIsNoLanding) {
    Aircraft& aircraft = place(KLAS_Arrival_25L.landing.threshold, 90, 100, 500);
    ArrivalPath::begin(aircraft, KLAS_Arrival_25L);
    // Long enough to show that starting right above the threshold doesn't set off the landing. The
    // wait below shows that it does land later.
    frames(8);
    EXPECT_EQ(aircraft.flightPhase, FlightPhase::inbound);
    EXPECT_TRUE(until([&] { return aircraft.flightPhase == FlightPhase::hold_short_of_next_runway; }));
}

TEST_F(AircraftTest, TheShortCutNeverSkipsFinal) {
    Aircraft& aircraft = place(KLAS_Arrival_25L.approach.lb, 270, 100, 500);
    aircraft.changingRunways = true;
    const ArrivalPath& path = ArrivalPath::begin(aircraft, KLAS_Arrival_25L);
    // Moves it just off the base point it started on. The short cut may then drop `finalLb`, but
    // `final` has to stay queued.
    aircraft.pos.y -= 10;
    aircraft.update();
    EXPECT_FALSE(path.queued("finalLb"));
    EXPECT_TRUE(path.queued("final"));
}

} // namespace
} // namespace orvane
