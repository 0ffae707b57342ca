/*
 * Wires the title screen: three buttons lead to other screens, two open site pages, and the window
 * controls come from Screen.
 */
#include "screens/Intro.h"

#include "general/Game.h"

namespace orvane {

constexpr auto version = "1.33";

Intro::Intro(Game& game) : Screen(game, "Intro") {
    text("versionText").set(version);
    on("play_button", [&game] { game.screens.addMenu(); });
    // Uses the default page, so the tutorial starts from page 1.
    on("instructions_button", [&game] { game.screens.loadInstructions(); });
    on("help_button", [&game] { game.screens.addHelp(); });
    on("website_button", [&game] { game.sites.open(Page::home); });
    on("credits_button", [&game] { game.sites.open(Page::credits); });
    wireWindowControls();
}

} // namespace orvane
