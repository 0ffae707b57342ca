/*
 * Wires the help buttons: two open site pages, while repair runs addSetSaves before it goes back
 * to the title screen.
 */
#include "screens/Help.h"

#include "general/Game.h"

namespace orvane {

Help::Help(Game& game) : Screen(game, "Help") {
    on("return_button", [&game] { game.screens.addIntro(); });
    on("adjust", [&game] { game.sites.open(Page::storage); });
    on("contact", [&game] { game.sites.open(Page::contact); });
    on("repair", [&game] {
        game.addSetSaves();
        game.screens.addIntro();
    });
}

} // namespace orvane
