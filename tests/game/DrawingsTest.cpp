/*
 * Loads the drawings and checks on the stage itself that texts fit, that aircraft keep clear of
 * each other, and that an aircraft on the ground looks the same at each airport. The text tests
 * bring the game into a state and then measure the fields that are on the stage at that moment.
 * The others compare boxes and sprite placements with the distances the game uses.
 */
#include "support/GameTest.h"

#include "aircraft/Tools.h"
#include "panels/PanelKinds.h"
#include "paths/DeparturePath.h"

namespace orvane {
namespace {

class DrawingsTest : public GameTest {
protected:
    // Looks at whatever is on the stage when it is called, so it has to be called again after each
    // change of state.
    void expectAllToFit() {
        for (const TextField* field : host.stage.texts())
            EXPECT_TRUE(field->fits()) << field->get();
    }

    // Where the pictures of an aircraft standing on the ground at that airport lie, and how opaque they are.
    std::vector<std::pair<Point, double>> standingAircraft(const Airport& airport) {
        sandbox(airport.icao);
        Aircraft& standing = arrive(airport.arrivals.front()->name, "B737");
        standing.pos = {500, 300};
        standing.flightPhase = FlightPhase::taxi_in;
        standing.altitude = standing.altitudeAssigned = 0;
        // The position was written directly, so frames must pass before the sprites are compared
        // with the body.
        frames(2);
        std::vector<std::pair<Point, double>> parts;
        // Whatever is placed within 5 of the body counts as part of the aircraft. A shadow 3 to
        // the side is picked up and then fails the offset check; one 6 away is left out and shows
        // in the number of parts.
        for (const Sprite& sprite : host.stage.sprites(1))
            if (distance(sprite.placement.origin, standing.body.position) < 5)
                parts.emplace_back(sprite.placement.origin - standing.body.position, sprite.opacity);
        return parts;
    }
};

TEST_F(DrawingsTest, EveryDrawingLoadsAndHoldsItsOwnTexts) {
    for (const std::string& name : host.art.names()) {
        SCOPED_TRACE(name);
        Clip& clip = host.stage.add<Clip>(host.art, name);
        clip.opaque = true;
        expectAllToFit();
        // The check goes over the whole stage, so a clip left behind would be measured again under
        // the next name.
        clip.remove();
    }
}

// Nose up, as drawn: the dark rim is the outermost thing that reads as the aircraft.
Box outlineOf(Clip& picture) {
    const Clip& outline = picture.part("outline");
    // The bounds are in the outline's own coordinates, and the part's placement turns them into
    // those of the picture, where aircraft can be compared.
    return Affine::placing(outline.position, outline.rotation, outline.scaleX, outline.scaleY)(outline.bounds());
}

TEST_F(DrawingsTest, AircraftThatGiveWayOrStandSideBySideDoNotTouch) {
    // Between two passes of the give-way check, an aircraft at taxi speed closes this much.
    constexpr double closingPerPass = speedTaxi * 0.013 * 4;
    constexpr double standSpacing = 40;
    std::map<std::string_view, Box> outlines;
    for (const AircraftType& type : aircraftTypes()) {
        Clip& picture = host.stage.add<Clip>(host.art, type.picture);
        outlines[type.key] = outlineOf(picture);
        picture.remove();
    }
    for (const AircraftType& behind : aircraftTypes())
        for (const AircraftType& ahead : aircraftTypes()) {
            SCOPED_TRACE(std::string(behind.key) + " behind " + std::string(ahead.key));
            // The smallest distance between the two centres when the one behind stops: the
            // conflict distance, less what it may close before the next pass notices.
            const double stopsAt = behind.bumpConflictDistance + ahead.bumpConflictDistance - closingPerPass;
            // The nose points up, so `top` is negative. A nose at -15 behind a tail at 13 takes up
            // 28, which must be less than the stopping distance.
            EXPECT_LT(-outlines[behind.key].top + outlines[ahead.key].bottom, stopsAt);
            EXPECT_LT(outlines[behind.key].right - outlines[ahead.key].left, standSpacing);
        }
}

// On the ground the shadow lies right under the aircraft and nothing dims the ground round it, at every airport.
TEST_F(DrawingsTest, AnAircraftOnTheGroundIsDrawnAlikeAtEveryAirport) {
    game.switches.toggle(Switch::clouds);
    for (const Airport* airport : allAirports()) {
        const auto parts = standingAircraft(*airport);
        // Without this, an empty list would skip the loop below and pass with nothing checked.
        EXPECT_GE(parts.size(), 2U) << airport->icao << ": the shadow and the picture";
        for (const auto& [offset, opacity] : parts) {
            EXPECT_EQ(offset, (Point{0, 0})) << airport->icao;
            EXPECT_EQ(opacity, 1) << airport->icao;
        }
    }
}

TEST_F(DrawingsTest, EveryPanelHoldsItsLongestTextsAtEveryAirport) {
    for (const Airport* airport : allAirports()) {
        startLevel(*airport, buildingTraffic);
        game.sharedObject.setText("rank", "Experienced Controller");
        game.adjustScore(slot(0), 9'999'990);
        Aircraft& aircraft = slot(0);
        aircraft.type = findAircraftType("Comet_Late");
        aircraft.path->backtracking = false;
        aircraft.nextRunway = aircraft.activeRunway = "RUNWAY 08R";
        // Runs up to `go_around`, so a phase placed after it in the enumeration would not be
        // covered. The stop reason goes round three values alongside: phase 4 has reason 1.
        for (int phase = 0; phase <= static_cast<int>(FlightPhase::go_around); ++phase) {
            aircraft.flightPhase = static_cast<FlightPhase>(phase);
            aircraft.stopForAtc = static_cast<StopForAtc>(phase % 3);
            // Selected anew for each phase, so that the panel measured belongs to the phase just
            // set.
            select(0);
            expectAllToFit();
        }
        click("SELECT NEW RUNWAY");
        expectAllToFit();
    }
}

TEST_F(DrawingsTest, AWreckInTheAirKeepsItsTag) {
    sandbox("KLAS");
    stageCollision();
    frames(8);
    // The tag has to be seen while the wreck still burns, so a finished explosion stops the test
    // here.
    ASSERT_TRUE(slot(0).exploding);
    EXPECT_EQ(std::ranges::count(texts(), designator(slot(0).activeRunway)), 2);
}

TEST_F(DrawingsTest, EveryMessageAndResultFits) {
    for (const Airport* airport : allAirports())
        for (const ModeChoice* mode : {&buildingTraffic, &move100, &heavyTraffic}) {
            startLevel(*airport);
            expectAllToFit();
            game.levels.begin(*mode);
            expectAllToFit();
            for (const int count : {10, 25, 27, 30, 35, 47, 50, 52, 63, 65, 90, 100}) {
                // The counts rise within one level, so the messages on the way are measured as
                // they come up.
                moveUpTo(count);
                expectAllToFit();
            }
            // Called directly, which brings up the crash result without staging a collision in
            // each level.
            game.levels.levelOverAfterCrash();
            expectAllToFit();
        }
}

} // namespace
} // namespace orvane
