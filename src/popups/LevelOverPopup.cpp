/*
 * Shows how a level ended, in a drawing picked from the game mode and the outcome. Move 100 gets
 * only a comment line, while the other modes show the score against the saved best and can submit
 * or share it. Everything shown is read from game.shift while the window is built.
 */
#include "popups/LevelOverPopup.h"

#include "general/Game.h"
#include "popups/Widgets.h"
#include "progress/SaveScore.h"

namespace orvane {
namespace {

std::string_view drawingFor(GameMode mode, bool success) {
    if (mode != GameMode::move100)
        return "LevelOverPopup";
    return success ? "LevelOverPopupMove100" : "LevelOverPopupMove100fail";
}

} // namespace

// The drawing is needed to construct the Clip base, before the member `game` is bound, so this
// list works from `hub`.
LevelOverPopup::LevelOverPopup(Game& hub, bool success)
    : Clip(hub.platform.art, drawingFor(hub.shift.gameMode, success)), game(hub) {
    position = {540, 340};
    keepDraggableInSight(*this);
    part("menuButton").onClick = [this] { game.menuFunction(); };
    part("replayButton").onClick = [this] { game.replayFunction(); };
    if (game.shift.gameMode == GameMode::move100)
        showMove100(success);
    else
        showScore(success);
}

void LevelOverPopup::showScore(bool success) {
    const int score = game.shift.score;
    // Once this shift's score has been saved, the best equals it and "newHigh" stays hidden. A
    // mode without a saved best gives 0 here, so there a score above 0 shows as a new high.
    const int best = SaveScore::getSavedScore(game.sharedObject, game.shift);
    text("comment").set(success ? "TERRIFIC JOB!!" : "A CRASH HAS ENDED YOUR SHIFT");
    text("score").set(std::to_string(score));
    text("newHighScore").set(std::to_string(std::max(score, best)));
    part("newHigh").visible = score > best;
    part("bestScore").visible = score <= best;
    part("submitButton").onClick = [this] { game.screens.loadHighScore(); };
    part("shareButton").onClick = [this] { share(); };
}

void LevelOverPopup::showMove100(bool success) {
    text("comment").set(success ? "YOU HAVE EARNED THE " + std::string(game.airfield().name) + " 100 ACHIEVEMENT"
                                : "YOU MOVED " + std::to_string(game.shift.planesMoved) + " PLANES");
}

void LevelOverPopup::share() {
    RPTestApp& links = game.rPTestApp;
    // An earned achievement is shared in preference to the score, whatever the mode.
    if (!links.achievement.empty())
        links.clickHandler_earnedAchievment(links.achievement);
    else if (game.shift.gameMode == GameMode::timeTrial)
        links.clickHandler_earnedScoreTT(game.shift.score);
    else
        links.clickHandler_earnedScore(game.shift.score);
}

} // namespace orvane
