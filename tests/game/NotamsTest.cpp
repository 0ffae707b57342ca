/*
 * Steps a shift forward by the number of aircraft moved and checks what each count brings:
 * notices, runway markers, closures, noise limits and ground stops. A test starts a level, stops
 * its aircraft timer and raises the count with moveUpTo; where fines matter, it also lets the
 * grace run out before measuring. Counts only rise within a shift, so the order of the steps
 * matters. A fine is read as the drop in score around one phase change.
 */
#include "support/GameTest.h"

namespace orvane {
namespace {

class NotamsTest : public GameTest {
protected:
    void startQuietShift(const Airport& airport) {
        startLevel(airport, lightTraffic);
        game.levels.choosePath.aircraftTimer.stop();
    }

    void waitOutGrace() {
        frames(35 * Clock::framesPerSecond);
        game.messages.closePopup();
    }

    // What it costs to enter that phase on that runway.
    int fineFor(FlightPhase phase, std::string_view runway) {
        // The runway is set before the phase changes, since the change is what gets judged, and
        // recycling gives the slot back before the next call. A score that goes from 500 to -500
        // returns 1000.
        Aircraft& aircraft = arrive(game.airfield().entries.front().route->name, "B737");
        const int before = game.shift.score;
        aircraft.activeRunway = "RUNWAY " + std::string(runway);
        aircraft.changeFlightPhase(phase);
        aircraft.recycle();
        return before - game.shift.score;
    }

    bool markersShown() { return game.playfield.markers.bounds().width() > 0; }
};

TEST_F(NotamsTest, EachStepComesAtItsCount) {
    startQuietShift(KLAS);
    // The flag says whether markers show once that count is reached: on from 27, off by 47, on
    // again from 65, off by 90.
    const std::vector<std::tuple<int, std::string, bool>> steps{
        {25, "Runway 25R will close shortly for repairs.", false},
        {27, "NOTAM:\n***  Runway 25R  ***\nCLOSING FOR REPAIRS!", true},
        {47, "NOTAM:\n*** Runway 25R ***\nAVAILABLE FOR USE", false},
        {50, "You've moved 50 aircraft!  Keep up the awesome work!", false},
        {51, "Congratulations!  You've just achieved a higher rank.", false},
        {63, "Runway 25L & R departure restrictions about to take effect", false},
        {65, "NOTAM:\n*** Runway 25L & R ***\nDEPARTURES NOT PERMITTED\nDUE NOISE ABATEMENT", true},
        {90, "NOTAM:\n*** Runway 25L and R ***\nNOISE ABATEMENT CANCELLED", false}};
    for (const auto& [count, message, markers] : steps) {
        moveUpTo(count);
        EXPECT_TRUE(shows(message)) << message;
        EXPECT_EQ(markersShown(), markers) << count;
    }
}

TEST_F(NotamsTest, FinesBeginAfterTheGraceAndTwoAirportsWaiveThem) {
    struct Case {
        const Airport& airport;
        const char* closed;
        int closureFine;
        const char* quiet;
        int noiseFine;
    };
    for (const Case& c : {Case{KLAS, "25R", 1000, "25L", 1000},
                          {KSFO, "01L", 1000, "01R", 1000},
                          {KJFK, "13R", 1000, "13L", 1000},
                          {PHNL, "08L", 1000, "04R", 1000},
                          {PANC, "32", 1000, "24R", 1000},
                          {EGLL, "27R", 0, "27R", 0},
                          {OMDB, "12L", 1000, "12L", 0}}) {
        SCOPED_TRACE(c.airport.name);
        startQuietShift(c.airport);
        moveUpTo(27);
        // Still within the grace that starts at 27, so this landing is free while the same one
        // after the wait is charged.
        EXPECT_EQ(fineFor(FlightPhase::landing_roll, c.closed), 0);
        waitOutGrace();
        EXPECT_EQ(fineFor(FlightPhase::landing_roll, c.closed), c.closureFine);
        EXPECT_EQ(shows("You are not permitted to use Runway " + std::string(c.closed) + "."), c.closureFine > 0);
        moveUpTo(65);
        waitOutGrace();
        // Noise abatement limits departures alone, so a landing on the quiet runway costs nothing
        // even after the grace.
        EXPECT_EQ(fineFor(FlightPhase::landing_roll, c.quiet), 0);
        EXPECT_EQ(fineFor(FlightPhase::takeoff_roll, c.quiet), c.noiseFine);
    }
}

TEST_F(NotamsTest, AGraceThatOutlastsItsClosureComesToNothing) {
    startQuietShift(KLAS);
    // The closure of 27 ended at 47 and the noise limit of 65 ends at 90, so the grace runs out
    // with neither in force.
    moveUpTo(90);
    waitOutGrace();
    EXPECT_EQ(fineFor(FlightPhase::takeoff_roll, "25R"), 0);
}

TEST_F(NotamsTest, AClosureDivertsThoseInTheAirAndRetagsThem) {
    startQuietShift(PANC);
    const Aircraft& aircraft = arrive("PANC_Arrival_32", "B737");
    moveUpTo(27);
    frames(1);
    EXPECT_EQ(aircraft.path->name(), "PANC_Arrival_24L");
    EXPECT_TRUE(shows("24L"));
}

TEST_F(NotamsTest, TheGroundStopActsAtOnce) {
    startQuietShift(LEBL);
    // Both edges are checked, the stop holding from 27 to 34 inclusive, with no wait between a
    // count and its effect.
    for (const auto& [count, stopped] : {std::pair{26, false}, {27, true}, {34, true}, {35, false}}) {
        moveUpTo(count);
        EXPECT_EQ(game.takeoffsDisabled(), stopped) << count;
    }
}

} // namespace
} // namespace orvane
