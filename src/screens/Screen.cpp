/*
 * Binds controls to actions by part name and keeps on/off clips true to state held elsewhere.
 * Mirrors are read again on each frame, after each wired action and when added, so an action only
 * has to change the state.
 */
#include "screens/Screen.h"

#include "general/Game.h"
#include "platform/services/System.h"

namespace orvane {

Screen::Screen(Game& game, std::string_view drawing) : Clip(game.platform.art, drawing), game(game) {
    opaque = true;
    // The window can also be changed from outside the game.
    onFrame([this] { refreshMirrors(); });
}

void Screen::on(std::string_view control, std::function<void()> action) {
    // Wiring the same control again replaces its earlier action.
    part(control).onClick = [this, action = std::move(action)] {
        action();
        refreshMirrors();
    };
}

void Screen::wireWindowControls() {
    on("exitButton", [this] { game.platform.system.quit(); });
    on("window_mode", [this] { toggleFullScreen(); });
    mirror("window_mode", [this] { return game.platform.system.isFullScreen(); });
}

void Screen::toggleFullScreen() {
    System& system = game.platform.system;
    system.setFullScreen(!system.isFullScreen());
}

// The test is kept as long as the screen, so whatever it captures by reference must live as long.
void Screen::mirror(std::string_view clip, std::function<bool()> isOn) {
    mirrors.push_back({part(clip), std::move(isOn)});
    refreshMirrors();
}

void Screen::refreshMirrors() {
    for (const Mirror& each : mirrors)
        each.clip.gotoAndStop(each.isOn() ? 1 : 2);
}

} // namespace orvane
