/*
 * Changes the score, movements and efficiency in the hub's shift and passes the results on to the
 * bar, the floater and the sounds. countsMovements decides whether points or movements make the
 * score.
 */
#include "general/Scoring.h"

#include "general/Game.h"

#include <algorithm>

namespace orvane {

bool Scoring::countsMovements() const {
    return game.shift.gameMode == GameMode::timeTrial || game.shift.gameMode == GameMode::move100;
}

void Scoring::adjustScore(const Aircraft& aircraft, int points) {
    Shift& shift = game.shift;
    if (!countsMovements()) {
        // Rounds to whole tens: 34 points become 3.4, then 3, then 30.
        const int rounded = nearest(points * 0.1) * 10;
        shift.score += rounded;
        game.playfield.floatScore(aircraft, rounded);
    } else if (points >= 0) {
        // The size of the points is ignored here, and negative ones leave the score alone. The
        // floated number is right as long as planeMoved has not yet counted this movement.
        ++shift.score;
        game.playfield.floatScore(aircraft, shift.planesMoved + 1);
    }
    game.infoBar.refresh();
    game.sounds.playEffect("Points");
}

void Scoring::planeMoved() {
    ++game.shift.planesMoved;
    changeEfficiency(game.airfield().efficiencyPerMovement);
    game.occurrences.update();
    game.infoBar.refresh();
}

void Scoring::delay() {
    // A jam is not all the player's doing, so it costs half.
    if (game.levels.modeChosen())
        changeEfficiency(game.fleet.countGivingWay() < 4 ? -0.01 : -0.005);
}

void Scoring::changeEfficiency(double points) {
    double& efficiency = game.shift.efficiency;
    const int shown = nearest(efficiency);
    efficiency = std::clamp(efficiency + points, 0.0, 100.0);
    // Redraws only when the whole number changes: 60.3 to 60.4 still shows 60%, while 60.4 to 60.6
    // turns it to 61%.
    if (nearest(efficiency) != shown)
        game.infoBar.refreshEfficiency();
}

void Scoring::reset() {
    game.shift.score = 0;
    game.shift.planesMoved = 0;
    game.shift.efficiency = 60;
    game.infoBar.resetScore();
    game.infoBar.refresh();
}

} // namespace orvane
