/*
 * Fills the trophy drawing once, on construction, from the career and the saved scores. Later
 * changes show only when the screen is opened again.
 */
#include "screens/TrophyCase.h"

#include "general/Game.h"
#include "platform/base/Lettering.h"
#include "progress/SaveScore.h"

namespace orvane {

TrophyCase::TrophyCase(Game& game) : Screen(game, "TrophyCase") {
    text("rank").set("YOUR CURRENT RANK:   " + upperCase(game.career.rank()));
    text("totalPlanes").set(std::to_string(game.career.totalMovements()));
    for (const Airport* airport : allAirports())
        showBests(*airport);
    on("menu_button", [&game] { game.screens.addMenu(); });
}

void TrophyCase::showBests(const Airport& airport) {
    const Store& store = game.sharedObject;
    // KLAS gives the fields bt_klas, tt_klas and e_klas, so the drawing needs these three for each
    // listed airport.
    const std::string code = lowerCase(airport.icao);
    // The airport and the mode are enough to name the score that is wanted.
    const auto best = [&](GameMode mode) { return std::to_string(SaveScore::getSavedScore(store, {&airport, mode})); };
    text("bt_" + code).set(best(GameMode::buildingTraffic));
    text("tt_" + code).set(best(GameMode::timeTrial));
    text("e_" + code).set(toHundredths(SaveScore::getSavedEfficiency(store, airport)));
}

} // namespace orvane
