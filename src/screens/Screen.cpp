#include "screens/Screen.h"

#include "general/Game.h"
#include "platform/services/System.h"

namespace orvane {

Screen::Screen(Game& game, std::string_view drawing) : Clip(game.platform.art, drawing), game(game) {
    opaque = true;
}

void Screen::on(std::string_view control, std::function<void()> action) {
    part(control).onClick = std::move(action);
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

void Screen::mirror(std::string_view clip, std::function<bool()> isOn) {
    Clip& shown = part(clip);
    shown.onFrame = [&shown, isOn = std::move(isOn)] { shown.gotoAndStop(isOn() ? 1 : 2); };
    shown.onFrame();
}

} // namespace orvane
