/*
 * Loads the drawing numbered after the page; pages before the fourth lead to the next one, and the
 * fourth to the menu.
 */
#include "screens/Instructions.h"

#include "general/Game.h"

namespace orvane {

constexpr int lastPage = 4;

Instructions::Instructions(Game& game, int page) : Screen(game, "Instructions" + std::to_string(page)) {
    if (page < lastPage)
        on("next_button", [&game, page] { game.screens.loadInstructions(page + 1); });
    else
        on("play_button", [&game] { game.screens.addMenu(); });
}

} // namespace orvane
