/*
 * Gives each airport's button a game start and the others a screen change. The drawing must hold a
 * button for each airport under the name that playButton builds.
 */
#include "screens/Menu.h"

#include "general/Game.h"
#include "platform/base/Lettering.h"

namespace orvane {
namespace {

// "kLASplayButton" for KLAS.
std::string playButton(const Airport& airport) {
    return lowerCase(airport.icao.substr(0, 1)).append(airport.icao.substr(1)).append("playButton");
}

} // namespace

Menu::Menu(Game& game) : Screen(game, "Menu") {
    for (const Airport* airport : allAirports()) {
        // The airport is captured as a pointer by value, because the loop variable is gone by the
        // time of a click.
        on(playButton(*airport), [&game, airport] {
            // The front end is cleared before the level starts, as current() must be null during
            // one.
            game.screens.removeAll();
            game.startGame(*airport);
        });
    }
    on("trophyCaseButton", [&game] { game.screens.addTrophyCase(); });
    on("achievementsButton", [&game] { game.screens.addAchievements(); });
    on("tutorialButton", [&game] { game.screens.loadInstructions(); });
    on("mainMenuButton", [&game] { game.screens.addIntro(); });
    on("settingsButton", [&game] { game.screens.addSettings(); });
    wireWindowControls();
}

} // namespace orvane
