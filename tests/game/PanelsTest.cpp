/*
 * Works the control panels as a player does, through clicks, keys and drags on the stage, and
 * checks the effect on the aircraft, the score, the sounds and the text shown. Selecting an
 * aircraft opens its panel, whose contents follow the flight phase; an instruction usually closes
 * it again. Tests therefore advance the game until a phase or a hold is reached before they press
 * the next button. Aircraft live in reused slots, so a reference stays usable after its aircraft
 * has left but may then stand for another.
 */
#include "support/GameTest.h"

#include "aircraft/Tools.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class PanelsTest : public GameTest {
protected:
    Aircraft& inboundInSight() {
        sandbox("KLAS");
        Aircraft& aircraft = arrive("KLAS_Arrival_25L", "B747");
        frames(500);
        return aircraft;
    }

    // Where a button of that phase's panel lies, for an aircraft in the middle of the screen.
    Point buttonAt(const Airport& airport, FlightPhase phase, std::string_view button) {
        sandbox(airport.icao);
        Aircraft& aircraft = arrive(airport.arrivals.front()->name, "B737");
        aircraft.pos = aircraft.body.position = {500, 300};
        // The phase is assigned directly rather than flown to, and before the selection, because
        // the panel is laid out for the phase the aircraft is in when it opens.
        aircraft.flightPhase = phase;
        select(aircraft.arrayPos);
        if (phase == FlightPhase::go_around)
            click("SELECT NEW RUNWAY");
        // The search goes by the control's name, which marks its place in the layout; the label on
        // it differs from airport to airport.
        for (const Stage::Control& control : host.stage.controls())
            if (control.name == button)
                return control.reachableAt.value();
        ADD_FAILURE() << button << " is not offered";
        return {};
    }

    void drag(Point from, Point to) {
        host.stage.press(from);
        host.stage.move(to);
        // One frame passes with the button still down, so the game runs with the drag under way
        // before it ends.
        frames(1);
        host.stage.release(to);
    }
};

// Buttons keep their places in the layout but where the airport asks otherwise: FUNCHAL's one runway lies 80 to the
// right on vectors alone, and SLOWER and FASTER keep their row at airports with two runway buttons.
TEST_F(PanelsTest, ButtonsMoveOnlyWhereTheAirportAsksForIt) {
    for (const FlightPhase phase : {FlightPhase::vectors, FlightPhase::go_around}) {
        const double moved = buttonAt(LPMA, phase, "button_1").x - buttonAt(KLAS, phase, "button_1").x;
        EXPECT_EQ(moved, phase == FlightPhase::vectors ? 80 : 0);
    }
    for (const Airport* airport : {&KLAS, &EGLL, &OMDB})
        for (const FlightPhase phase : {FlightPhase::inbound, FlightPhase::final_approach}) {
            // The difference of two places removes the panel's own position, leaving SLOWER's row
            // 160 below the first button in the same column.
            const Point speeds = buttonAt(*airport, phase, "button_5") - buttonAt(*airport, phase, "button_1");
            EXPECT_EQ(speeds, (Point{0, 160})) << airport->icao;
        }
    // FUNCHAL offers no runway there, and its speeds lie 40 lower in the glass than the first row would.
    const double lowered =
        buttonAt(LPMA, FlightPhase::inbound, "button_5").y - buttonAt(KLAS, FlightPhase::vectors, "button_1").y;
    EXPECT_EQ(lowered, 40);
}

TEST_F(PanelsTest, AnAircraftIsWorkedFromTheEdgeOfTheScreenToItsGateAndOutAgain) {
    Aircraft& aircraft = inboundInSight();
    // A click 24 units off the centre still has to count as one on the aircraft.
    clickAt(aircraft.pos + Point{24, 0});
    EXPECT_THAT(texts(), IsSupersetOf({std::string("LANDING RUNWAY 25L"), "Boeing 747: " + aircraft.callsign}));
    click("01L");
    EXPECT_FALSE(game.panels.isOpenFor(aircraft));
    EXPECT_TRUE(shows("01L")) << "the tag";

    select(0);
    ASSERT_TRUE(untilHeld(aircraft));
    EXPECT_TRUE(shows("HOLDING SHORT RUNWAY 01R")) << "the open panel follows the phases";
    click("CROSS RUNWAY");
    ASSERT_TRUE(until([&] { return aircraft.flightPhase == FlightPhase::request_taxi; }));
    EXPECT_EQ(game.shift.score, 500);

    instruct(aircraft, "25R");
    select(0);
    host.stage.keyDown('W');
    EXPECT_TRUE(shows("AIRCRAFT IS PUSHING BACK")) << "no key acts, or even closes the panel";
    ASSERT_TRUE(untilHeld(aircraft));
    instruct(aircraft, "LINE UP");
    ASSERT_TRUE(untilHeld(aircraft));
    select(0);
    click("LINE UP");
    EXPECT_TRUE(game.panels.isOpenFor(aircraft)) << "the clearance in force is shown, but does not respond";
    // The pointer still rests on LINE UP after the click, so this shows that a clearance in force
    // is no longer a control at all.
    EXPECT_FALSE(host.stage.overControl());
    click("TAKE OFF");
    select(0);
    ASSERT_TRUE(until([&] { return !aircraft.active; }));
    // The landing and the departure of the same aircraft count as one move each.
    EXPECT_EQ(game.shift.planesMoved, 2);
    EXPECT_FALSE(game.panels.isOpenFor(aircraft)) << "the panel goes with its aircraft";
}

TEST_F(PanelsTest, AClearanceThatSurvivesASwapIsTheOneShown) {
    startLevel(KLAS, buildingTraffic);
    Aircraft& aircraft = slot(0);
    instruct(aircraft, "25R");
    // The later clearances are given only once the path has stopped backtracking from the gate.
    ASSERT_TRUE(until([&] { return !aircraft.path->backtracking; }));
    instruct(aircraft, "LINE UP");
    instruct(aircraft, "USE 25L");
    instruct(aircraft, "CROSS RUNWAY");
    ASSERT_TRUE(until([&] { return aircraft.flightPhase == FlightPhase::taxi_out; }));
    select(0);
    EXPECT_TRUE(shows("WILL LINE UP RUNWAY 25L"));
    ASSERT_TRUE(untilHeld(aircraft));
    // That this button is offered shows the line-up was carried out on the new runway, not merely
    // displayed.
    click("TAKE OFF");
    EXPECT_TRUE(until([&] { return aircraft.flightPhase == FlightPhase::climbout; }));
}

// A panel clicks as it opens and as it closes, so a route whose first phase rebuilds the gate panel clicks thrice.
TEST_F(PanelsTest, AGateButtonClicksForEachPanelThatCloses) {
    for (const auto& [airport, parked, button, clicks] :
         {std::tuple{&KLAS, 0, "25R", 3}, {&LPMA, 0, "23", 1}, {&OMDB, 1, "12R", 1}}) {
        startLevel(*airport);
        select(parked);
        // Discards the sounds so far, the click of the opening panel among them. What remains is
        // close, open, close for 3, or a single close for 1.
        played();
        click(button);
        EXPECT_EQ(std::ranges::count(played(), "Click"), clicks) << airport->name;
        EXPECT_FALSE(game.panels.isOpenFor(slot(parked))) << airport->name;
    }
}

TEST_F(PanelsTest, TheFinalApproachPanelHasKeysOfItsOwn) {
    Aircraft& aircraft = inboundInSight();
    const auto pressOnFinal = [&](int key, double belowAltitude = 1000) {
        // ASSERT_TRUE leaves only this lambda when it fails, so the test body goes on to its next
        // key.
        ASSERT_TRUE(until(
            [&] { return aircraft.flightPhase == FlightPhase::final_approach && aircraft.altitude < belowAltitude; }));
        select(0);
        host.stage.keyDown(key);
        EXPECT_FALSE(game.panels.isOpenFor(aircraft));
    };
    pressOnFinal('2');
    pressOnFinal(97);
    EXPECT_EQ(aircraft.speedAdjusted, SpeedAdjusted::normal);
    pressOnFinal('W');
    EXPECT_EQ(aircraft.activeRunway, "RUNWAY 25R");
    // At 150 or above the wait goes on, so the key is pressed only below the height at which a
    // runway change is refused. The panel closes all the same.
    pressOnFinal('Q', 150);
    EXPECT_EQ(aircraft.activeRunway, "RUNWAY 25R") << "too low to change";
    pressOnFinal('6');
    EXPECT_EQ(game.shift.efficiency, 59);
    instruct(aircraft, "SELECT NEW RUNWAY");
    click("01R");
    EXPECT_EQ(aircraft.path->name(), "KLAS_Arrival_01R");
}

TEST_F(PanelsTest, ADragGivesAVectorWhereverItEndsAndTheFirstIsExplained) {
    Aircraft& aircraft = inboundInSight();
    // Straight down the screen is heading 180, which may come out as -180; hence the absolute
    // value below.
    drag(aircraft.pos, {aircraft.pos.x, 695});
    EXPECT_EQ(aircraft.flightPhase, FlightPhase::vectors);
    EXPECT_NEAR(std::abs(aircraft.headingAssigned), 180, 2);
    EXPECT_TRUE(game.paused());
    click("Okay");

    drag(aircraft.pos, aircraft.pos + Point{100, 0});
    // Only the first vector opens the explanation that pauses the game, so the second drag must
    // leave it running.
    EXPECT_FALSE(game.paused());
    EXPECT_THAT(played(), Contains("v" + std::to_string(aircraft.voice) + "_cockpit"));
}

TEST_F(PanelsTest, AnArrivalDraggedOffTheScreenIsTurnedBackIntoItAfterEveryExit) {
    sandbox("KLAS");
    Aircraft& aircraft = arrive("KLAS_Arrival_25L", "B737");
    frames(520);
    drag(aircraft.pos, aircraft.pos + Point{150, 0});
    click("Okay");
    for (int exits = 1; exits <= 4; ++exits) {
        // The score must hit the exact multiple, so an exit charged twice in one go would step
        // over it and fail.
        ASSERT_TRUE(until([&] { return game.shift.score == exits * penaltyPoints; })) << exits;
        EXPECT_TRUE(until([&] { return playfield.surrounds(aircraft.pos); }, 1)) << "lost after exit " << exits;
    }
}

TEST_F(PanelsTest, ADragThatReturnsIsAClickAndOneWhoseAircraftHasGoneIsNothing) {
    Aircraft& aircraft = inboundInSight();
    host.stage.press(aircraft.pos);
    host.stage.move(aircraft.pos + Point{50, 0});
    // The drag went 50 units out, but only the place of release decides: 19 units from the
    // aircraft is near enough for a click.
    host.stage.release(aircraft.pos + Point{19, 0});
    EXPECT_TRUE(game.panels.isOpenFor(aircraft));
    game.panels.closePanel();

    host.stage.press(aircraft.pos);
    host.stage.move({10, 10});
    aircraft.recycle();
    // The new arrival must take the very slot the drag began on; otherwise the release could not
    // show that a drag is tied to the aircraft and not to its slot.
    ASSERT_EQ(&arrive("KLAS_Arrival_01L", "A380"), &aircraft);
    host.stage.release({10, 10});
    EXPECT_EQ(aircraft.flightPhase, FlightPhase::inbound);
}

TEST_F(PanelsTest, TheRadarSwapsOnAClickButNotOnADragAndForgetsThoseWhoLeave) {
    Aircraft& aircraft = inboundInSight();
    // The press starts on the small radar, which must still be offered afterwards, as a swap would
    // have put the large one in its place.
    drag({1000, 600}, {1000, 400});
    EXPECT_TRUE(offers("smallRadar"));
    click("smallRadar");
    EXPECT_THAT(texts(), IsSupersetOf({"A 550", "S 100"}));
    aircraft.recycle();
    frames(20);
    EXPECT_FALSE(shows("A 550"));
}

} // namespace
} // namespace orvane
