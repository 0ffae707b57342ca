/*
 * Moves a level through closed, open and over. newLevel lays out the airport and asks for a mode,
 * begin starts the arrivals and any clock, and the endings meet in levelOver, which pauses the
 * game and shows the result. closeLevel then stops the timer and takes down whatever is left.
 */
#include "levels/Levels.h"

#include "general/Game.h"
#include "general/Overlays.h"
#include "levels/CountdownTimer.h"
#include "popups/LevelBeginPopup.h"
#include "popups/LevelOverPopup.h"
#include "progress/SaveScore.h"

namespace orvane {

Levels::Levels(Game& game) : choosePath(game), game(game) {}

void Levels::openAirport(const Airport& airport) {
    stage = Stage::open;
    game.endTheLevel = false;
    game.showAirport(airport);
    for (const Apron apron : airport.threeGateAprons)
        game.fleet.gates.block(apron, GateManager::gatesPerApron);
}

void Levels::newLevel(const Airport& airport) {
    openAirport(airport);
    for (const ParkedDeparture& row : airport.parked) {
        // firstFree can return null when the fleet is used up, so an airport may not list more
        // parked aircraft than there are free slots.
        row.park(*game.fleet.firstFree(), game.platform.random.pick(aircraftTypes()));
        game.setRadarIndexToTop();
    }
    game.showAircraft();
    levelPopup = &game.add<Opened<LevelBeginPopup>>(game);
}

void Levels::begin(const ModeChoice& choice) {
    game.shift.gameMode = choice.gameMode;
    game.shift.continuousPlayMode = choice.continuousPlayMode;
    // Movements made while the question stood were scored by the last level's rules.
    if (game.scoring.countsMovements())
        game.shift.score = game.shift.planesMoved;
    game.messages.openPopup(choice.message);
    choosePath.start(choice);
    // The question can be answered during a pause, and the timer must then not send arrivals until
    // play goes on.
    if (game.paused())
        choosePath.aircraftTimer.stop();
    if (choice.gameMode == GameMode::timeTrial)
        clock = &game.add<CountdownTimer>(game);
    removeLevelPopup();
}

void Levels::countdownTimerComplete() {
    removeClock();
    levelOver(true);
    saveResults();
    game.rPTestApp.achievement = RPTestApp::time_trial_completed;
}

// In continuous play a crash costs 20 points of efficiency, held at 0 at the lowest, and the level
// goes on.
void Levels::levelOverAfterCrash() {
    if (game.shift.gameMode == GameMode::continuousPlay) {
        game.scoring.changeEfficiency(-20);
        return;
    }
    levelOver(false);
    saveResults();
}

void Levels::movedOneHundred() {
    game.career.awardMove100(game.airfield());
    levelOver(true);
}

// A level that is open or over is saved, but not once a crash has been sounded.
void Levels::abandon() {
    if (stage != Stage::closed && !game.crashSoundPlayed)
        saveResults();
}

void Levels::levelOver(bool success) {
    // Marks the level as over and looks at the old stage in one step, so a second ending adds no
    // second popup.
    if (std::exchange(stage, Stage::over) == Stage::over)
        return;
    // A level can end while the opening question is still up. It goes first, because levelPopup
    // holds a single popup.
    removeLevelPopup();
    levelPopup = &game.add<InForeground<LevelOverPopup>>(game, success);
    game.pause();
    game.sounds.playResult(success);
    game.sharedObject.flush();
}

void Levels::saveResults() {
    SaveScore::save(game.sharedObject, game.shift);
    SaveScore::saveEfficiency(game.sharedObject, game.shift);
}

void Levels::closeLevel() {
    stage = Stage::closed;
    choosePath.aircraftTimer.cancel();
    removeClock();
    removeLevelPopup();
    setPopupVisible(true);
}

void Levels::setPopupVisible(bool visible) {
    if (levelPopup)
        levelPopup->visible = visible;
}

void Levels::removeClock() {
    // The pointer is cleared before the node is removed, so a repeated call finds null and does
    // nothing.
    if (clock)
        std::exchange(clock, nullptr)->remove();
}

void Levels::removeLevelPopup() {
    if (levelPopup)
        std::exchange(levelPopup, nullptr)->remove();
}

} // namespace orvane
