/*
 * Plays whole levels and checks their pace, pauses, endings, scores and what is saved. Most tests
 * start a level, stage an event such as a collision or a number of movements, let frames pass, and
 * then read the texts on offer, the sounds played or the saved values. `arrivalsIn` passes time
 * with the sky kept empty, so that long spans go by without traffic getting in the way. Tests
 * about a phone build a second session with the phone flag set, apart from the fixture's own.
 */
#include "aircraft/ScoreFloat.h"
#include "support/GameTest.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::IsEmpty;

class LevelsTest : public GameTest {
protected:
    // A value that was not saved reads as -1, so it cannot be mistaken for a saved 0.
    double saved(std::string_view key) { return game.sharedObject.number(key).value_or(-1); }

    // Lets time pass with an empty sky, and counts those who come.
    int arrivalsIn(double milliseconds) {
        int count = 0;
        // The time is turned into a whole number of frames, which are run one by one so that each
        // newcomer is seen in the frame it appears.
        for (int left = nearest(milliseconds / Clock::frameLength); left > 0; --left) {
            frames(1);
            for (Aircraft* aircraft : game.fleet.inPlay()) {
                count += aircraft->arrivalOrDeparture == Movement::arrival ? 1 : 0;
                // Recycled at once, whether counted or not, so an aircraft is not counted twice
                // and the fleet does not fill up over a long span.
                aircraft->recycle();
            }
        }
        return count;
    }
};

TEST_F(LevelsTest, EachModeHasItsPace) {
    for (const auto& [mode, expected] : {std::pair{&buildingTraffic, 14},
                                         {&timeTrial, 11},
                                         {&move100, 14},
                                         {&lightTraffic, 8},
                                         {&moderateTraffic, 11},
                                         {&heavyTraffic, 14}}) {
        startLevel(KLAS, *mode);
        // The span scales with the delay of the mode, so the expected numbers compare the modes
        // and not their delays. The tenth beyond 14 keeps the last arrival off the very end of the
        // span.
        EXPECT_EQ(arrivalsIn(mode->delay * 1.3 * 14.1), expected) << mode->label;
    }
    startLevel(KLAS, buildingTraffic);
    moveUpTo(1);
    EXPECT_EQ(arrivalsIn(9100 * 14.1), 6);
}

TEST_F(LevelsTest, AnArrivalIsSkippedWhileTheWholeFleetIsInUse) {
    startLevel(KLAS, heavyTraffic);
    // Parking takes up the slot that `firstFree` returned, so the loop ends when no slot is free.
    while (Aircraft* aircraft = game.fleet.firstFree())
        KLAS.parked.front().park(*aircraft, aircraftTypes().front());
    frames(400);
    // An arrival put into a slot in use would have changed its phase.
    for (const Aircraft& aircraft : game.fleet.planeArray)
        EXPECT_EQ(aircraft.flightPhase, FlightPhase::request_taxi);
}

TEST_F(LevelsTest, ChoosingAModeDoesNotStopAPushback) {
    startLevel(KLAS);
    instruct(slot(0), "25R");
    // Long enough for the pushback to be under way, and short enough that it is not over when the
    // mode is chosen.
    frames(20);
    click("BUILDING TRAFFIC");
    EXPECT_TRUE(until([&] { return !slot(0).path->backtracking; }));
}

TEST_F(LevelsTest, APauseHoldsTheArrivalsAndIsSilent) {
    startLevel(KLAS, buildingTraffic);
    frames(280);
    click("pauseButton");
    // Called to discard the sounds so far, so that the next call returns those of the pause alone.
    played();
    EXPECT_EQ(arrivalsIn(60'000), 0);
    EXPECT_THAT(played(), IsEmpty());
    click("pauseButton");
    EXPECT_THAT(played(), Contains("Song4"));
    // Half a second is enough because 280 frames ran before the pause. A timer that started over
    // would not bring anyone yet.
    EXPECT_EQ(arrivalsIn(500), 1) << "the timer goes on with the time it had left";
}

TEST_F(LevelsTest, ANoteHoldsThePauseUntilItIsAnswered) {
    const std::vector<std::pair<std::string_view, std::function<void(Session&)>>> attempts{
        {"the pause button", [](Session& phone) { phone.click("pauseButton"); }},
        {"the quit question",
         [](Session& phone) {
             phone.click("menuButton");
             phone.click("WAIT, NO!");
         }},
        {"the back key", [](Session& phone) { phone.host.stage.keyDown('X'); }},
        {"coming back to the phone",
         [](Session& phone) {
             phone.host.onDeactivate();
             phone.host.onActivate();
         }},
    };
    for (const auto& [way, attempt] : attempts) {
        // Each way gets a phone of its own, so a pause left behind by one cannot help the next to
        // pass.
        Session phone(1, {}, true);
        phone.sandbox("KLAS");
        phone.game.messages.addOkayPopup("YOU HAVE ASSIGNED A VECTOR", "");
        attempt(phone);
        // The attempts would lift an ordinary pause, and the game must still be held here because
        // the note is unanswered.
        EXPECT_TRUE(phone.game.paused()) << way;
        phone.click("Okay");
        EXPECT_FALSE(phone.game.paused()) << way;
    }
}

TEST_F(LevelsTest, TheQuitQuestionHoldsThePauseUntilItIsAnswered) {
    Session desk;
    desk.sandbox("KLAS");
    desk.click("menuButton");
    // Pressing pause while the question is up must not let the game go on behind it.
    desk.click("pauseButton");
    EXPECT_TRUE(desk.game.paused());
    desk.click("WAIT, NO!");
    EXPECT_FALSE(desk.game.paused());
}

TEST_F(LevelsTest, PointsFloatInGreenAndNothingOrAPenaltyInRed) {
    startLevel(KLAS, buildingTraffic);
    const struct {
        int points;
        std::uint32_t colour;
    } cases[] = {{480, 0x00FF00}, {0, 0xFF0000}, {4, 0xFF0000}, {5, 0x00FF00}, {-1000, 0xFF0000}};
    // The colour changes between 4 and 5: a gain of 4 is shown in red like 0, and 5 is the first
    // in green.
    for (const auto& [points, colour] : cases) {
        game.adjustScore(slot(0), points);
        EXPECT_EQ(game.playfield.floatedScore().colour(), colour) << points;
    }
}

// The painter keeps runway names clear of this box.
TEST_F(LevelsTest, TheFloatedPointsStayInsideTheirBoxAsTheyRise) {
    startLevel(KLAS, buildingTraffic);
    Aircraft& aircraft = slot(0);
    aircraft.body.position = {400, 300};
    game.adjustScore(aircraft, 480);
    // Taken once, before the points rise, because one fixed box has to hold them for the whole
    // way.
    const Box box = scoreFloaterBox(aircraft);
    // Checks 44 positions, the first before a frame has passed.
    for (int frame = 1; frame < 45; ++frame) {
        const Box floated = game.playfield.floatedBox();
        EXPECT_TRUE(floated.left >= box.left && floated.top >= box.top && floated.right <= box.right &&
                    floated.bottom <= box.bottom)
            << "frame " << frame << ": " << floated.left << "," << floated.top << " to " << floated.right << ","
            << floated.bottom;
        frames(1);
    }
}

// One collision ends a time trial once, when its first explosion has run: the clock must not turn it into a success
// while an aircraft that ran into the wreck still burns.
TEST_F(LevelsTest, ACrashEndsATimeTrialWhenTheFirstExplosionEnds) {
    startLevel(KLAS, timeTrial);
    played();
    stageCollision();
    // Kept by reference, so that this explosion can still be told from the later one.
    Aircraft& wreck = *std::ranges::find_if(game.fleet.planeArray, &Aircraft::exploding);
    Aircraft& late = arrive(game.airfield().entries.front().route->name, "B737");
    ASSERT_TRUE(until([&] {
        // Put back onto the wreck at each check, as it would otherwise fly on and might not touch
        // it. It catches fire later than the wreck and so burns longer.
        late.pos = wreck.pos;
        return late.exploding;
    }));
    ASSERT_TRUE(until([&] { return !wreck.exploding; }));
    // The overlap is the point of the test: the result must be up while this one still burns.
    EXPECT_TRUE(late.exploding);
    EXPECT_TRUE(shows("A CRASH HAS ENDED YOUR SHIFT"));
    // Lets nearly ten minutes go by, enough for the clock of the trial to run out if it were still
    // going.
    arrivalsIn(599'000);
    EXPECT_FALSE(shows("TERRIFIC JOB!!"));
    const std::vector<std::string> sounds = played();
    EXPECT_THAT(sounds, Contains("Failure"));
    EXPECT_THAT(sounds, testing::Not(Contains("Success")));
}

TEST_F(LevelsTest, ACrashEndsTheShiftEvenDuringAPauseAndIsCountedWithSoundOff) {
    startLevel(KLAS, buildingTraffic);
    // 494 points go in and 490 are saved further down, so this also covers a score that is not a
    // multiple of ten.
    game.adjustScore(slot(0), 494);
    game.switches.toggle(Switch::sound);
    stageCollision();
    // Pressed right after the collision, so the explosion has to run to its end within the pause.
    click("pauseButton");
    frames(120);
    EXPECT_TRUE(shows("A CRASH HAS ENDED YOUR SHIFT"));
    EXPECT_EQ(saved("crashes"), 1);
    EXPECT_EQ(saved("KLAS_bt_score"), 490);

    click("replayButton");
    EXPECT_TRUE(offers("TIME TRIAL"));
    EXPECT_EQ(game.shift.score, 0);
    EXPECT_EQ(game.fleet.inPlay().size(), 3U);
    instruct(slot(0), "25R");
    EXPECT_THAT(played(), Contains(testing::EndsWith("_cockpit"))) << "the player's own switches are back";
    EXPECT_FALSE(game.switches.isOn(Switch::sound));
}

TEST_F(LevelsTest, InContinuousPlayACrashCostsEfficiencyOnce) {
    startLevel(KLAS, lightTraffic);
    stageCollision();
    frames(120);
    EXPECT_FALSE(game.paused());
    // The margin accepts 38.5 to 41.5, since 120 frames of play follow the collision.
    EXPECT_NEAR(game.shift.efficiency, 40, 1.5);
    EXPECT_EQ(game.fleet.inPlay().size(), 3U);
}

TEST_F(LevelsTest, WaitNoBringsALevelPopupBackWithTheLevelAsItWas) {
    // While the question is shown the popup below it must be out of reach, and the answer has to
    // bring it back. The callers then check whether the game is paused, which differs between the
    // two popups.
    const auto thinkOfQuitting = [&] {
        clickAt({1052, 691});
        EXPECT_FALSE(offers("TIME TRIAL") || offers("replayButton"));
        click("WAIT, NO!");
    };
    startLevel(KLAS);
    thinkOfQuitting();
    EXPECT_FALSE(game.paused());
    click("BUILDING TRAFFIC");
    stageCollision();
    frames(120);
    thinkOfQuitting();
    // The crash result holds the game, whereas the choice of a mode above did not, and answering
    // the question must change neither.
    EXPECT_TRUE(game.paused());
    EXPECT_TRUE(offers("replayButton"));
}

TEST_F(LevelsTest, QuittingAndClosingTheWindowBothSave) {
    startLevel(KLAS, buildingTraffic);
    game.adjustScore(slot(0), 500);
    moveUpTo(1);
    // Closing saves but does not end the session here, so play goes on and the second save must
    // replace the first.
    host.onClose();
    EXPECT_EQ(saved("KLAS_bt_score"), 500);

    game.adjustScore(slot(0), 500);
    click("menuButton");
    click("YES, I QUIT!");
    EXPECT_TRUE(host.quitting);
    EXPECT_EQ(saved("KLAS_bt_score"), 1000);
    EXPECT_EQ(saved("KLAS_e_score"), 62);
    // Two saves followed one movement, so a total that added the whole shift each time would read
    // 2.
    EXPECT_EQ(saved("totalMovements"), 1) << "a movement counts once";
}

TEST_F(LevelsTest, ATimeTrialEndsAfter599Seconds) {
    startLevel(KLAS, timeTrial);
    moveUpTo(41);
    // Stops one frame short of the end, which pins the limit to the frame: the clock still shows a
    // second, and the next frame ends the trial.
    arrivalsIn(599'000 - Clock::frameLength);
    EXPECT_TRUE(shows("00:01"));
    frames(1);
    EXPECT_TRUE(shows("TERRIFIC JOB!!"));
    EXPECT_THAT(played(), Contains("Success"));
    EXPECT_EQ(saved("KLAS_tt_score"), 41);
    EXPECT_EQ(game.sharedObject.flag("achievement11"), true);
    // Set by the test so that the whole opened address can be compared.
    game.sites.addresses.shareServer = "https://share.example";
    click("shareButton");
    EXPECT_THAT(host.opened, Contains("https://share.example/assets/facebook/orvane/"
                                      "desktopAppIndex_achievement.php?file=achievement-time_trial_completed"));
}

TEST_F(LevelsTest, ATimeTrialShowsItsMovementsWhenAGateIsGivenLate) {
    startLevel(KLAS, timeTrial);
    const Aircraft& arrival = arrive("KLAS_Arrival_25L", "B737");
    // The arrival has to find no free gate on this apron until slot 0 leaves.
    game.fleet.gates.block(Apron::topRight, 3);
    // No further arrivals may come, because another movement would spoil the count of 1 at the
    // end.
    game.levels.choosePath.aircraftTimer.stop();
    ASSERT_TRUE(untilHeld(arrival));
    instruct(arrival, "CROSS RUNWAY");
    // The movement counts before a gate is given. The departure sent next frees one, and being
    // given it must neither add to the number shown nor replace it.
    ASSERT_TRUE(until([&] { return game.shift.planesMoved == 1; }));
    instruct(slot(0), "25R");
    ASSERT_TRUE(until([&] { return arrival.gate > 0; }));
    frames(1);
    EXPECT_EQ(game.infoBar.text("score").get(), "1");
}

// The end of a level leaves an open panel as it was, and its result lies over it.
TEST_F(LevelsTest, TheResultLiesOverAPanelLeftOpen) {
    startLevel(KLAS, buildingTraffic);
    select(0);
    stageCollision();
    frames(120);
    EXPECT_TRUE(game.panels.isOpenFor(slot(0)));
    std::vector<std::string> shown;
    // The sprites come in drawing order, so a text found later in the list lies above an earlier
    // one.
    for (const Sprite& sprite : host.stage.sprites(1))
        if (const auto* text = std::get_if<Picture::Text>(&sprite.picture->content))
            shown.push_back(text->text);
    const auto panel = std::ranges::find(shown, std::string(slot(0).type->name) + ": " + slot(0).callsign);
    const auto result = std::ranges::find(shown, "A CRASH HAS ENDED YOUR SHIFT");
    ASSERT_NE(panel, shown.end());
    EXPECT_GT(result, panel) << "drawn above it";
    // Needed beside the comparison above, because a missing result would give the end of the list,
    // which also lies after the panel.
    EXPECT_NE(result, shown.end());
}

TEST_F(LevelsTest, Move100IsWonAtAHundredAndLostByACrashAndAFineIsNoMovement) {
    startLevel(KLAS, move100);
    // A fine goes through the same call as a payment, but this mode counts movements, so the
    // number must stay at 0.
    game.adjustScore(slot(0), penaltyPoints);
    EXPECT_EQ(game.shift.score, 0);
    moveUpTo(37);
    stageCollision();
    frames(120);
    EXPECT_TRUE(shows("YOU MOVED 37 PLANES"));

    // The replay starts a new count, so the hundred below are not helped by the 37 from before the
    // crash.
    click("replayButton");
    click("MOVE 100 AIRPLANES");
    moveUpTo(100);
    EXPECT_TRUE(shows("YOU HAVE EARNED THE LAS VEGAS 100 ACHIEVEMENT"));
    EXPECT_EQ(game.sharedObject.flag("achievement7"), true);
}

TEST_F(LevelsTest, OnlyAPhoneAnswersKeysAndDeactivationByPausingOrQuitting) {
    host.stage.keyDown('X');
    EXPECT_FALSE(host.quitting);
    // On a desktop no handler is installed at all, so the host has nothing to call.
    EXPECT_FALSE(host.onDeactivate);

    Session phone(1, {}, true);
    phone.host.stage.keyDown('X');
    // Reads the flag and resets it in one step. Left set, it would make the check after the
    // deactivation fail.
    EXPECT_TRUE(std::exchange(phone.host.quitting, false));
    phone.sandbox("KLAS");
    phone.host.onDeactivate();
    EXPECT_FALSE(phone.host.quitting || phone.game.sounds.musicOn);
    phone.host.onActivate();
    // Coming back restores the music but leaves the game paused, so the player decides when it
    // goes on.
    EXPECT_TRUE(phone.game.paused() && phone.game.sounds.musicOn);
}

TEST_F(LevelsTest, APhoneKeyInTheMenuDoesNotHoldTheNextLevel) {
    Session phone(1, {}, true);
    phone.sandbox("KLAS");
    phone.host.onDeactivate();
    phone.game.menuFunction();
    phone.host.stage.keyDown('X');
    // Makes sure that the key did pause in the menu, as the test would otherwise show nothing
    // about a pause carried into a level.
    ASSERT_TRUE(phone.game.paused()) << "with the music off the menu has no title song, so the key pauses";
    phone.click("SAN FRANCISCO");
    phone.click("BUILDING TRAFFIC");
    const int before = phone.orvane.frameCount;
    phone.frames(1);
    // The counter stands still in a pause, so a step of one frame shows that the level runs.
    EXPECT_NE(phone.orvane.frameCount, before);
}

} // namespace
} // namespace orvane
