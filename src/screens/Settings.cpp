/*
 * Builds the settings from one table that pairs a switch with its button and its clip. A button
 * only toggles the switch; the clip follows through the mirror.
 */
#include "screens/Settings.h"

#include "general/Game.h"
#include "platform/services/System.h"

#include <array>

namespace orvane {
namespace {

struct Row {
    Switch which;
    std::string_view button;
    std::string_view clip;
};

constexpr std::array rows{
    Row{Switch::music, "musicButton", "music"},    Row{Switch::sound, "soundsButton", "sounds"},
    Row{Switch::voice, "voiceButton", "voice"},    Row{Switch::datatags, "aircraftTagButton", "aircraftTag"},
    Row{Switch::clouds, "cloudsButton", "clouds"},
};

} // namespace

Settings::Settings(Game& game) : Screen(game, "Settings") {
    for (const Row& row : rows) {
        // Capturing the row by reference works because the table is static and outlives the
        // screen.
        on(row.button, [&game, &row] { game.switches.toggle(row.which); });
        mirror(row.clip, [&game, &row] { return game.switches.isOn(row.which); });
    }
    // Full screen is the platform's state and not one of the switches, so it is wired apart from
    // the table.
    on("fullScreenButton", [this] { toggleFullScreen(); });
    mirror("fullScreen", [&game] { return game.platform.system.isFullScreen(); });
    on("menu_button", [&game] { game.screens.addMenu(); });
}

} // namespace orvane
