#pragma once

#include "aircraft/Aircraft.h"
#include "platform/display/Clip.h"

#include <map>

namespace orvane {

class Game;

// A draggable instruction panel for one aircraft. It is filled in once, when it opens; its buttons start hidden.
class PanelSuper : public Clip {
public:
    using Action = std::function<void()>;
    enum class Edge { top, bottom };

    PanelSuper(Game& game, Aircraft& aircraft, std::string_view drawing);

    void setStatus(std::string status) { text("infoText").set(std::move(status)); }
    void setAircraftLine(std::string line) { text("type").set(std::move(line)); }

    // Shows a button that acts and then closes the panel. `key` is only shown on it.
    Clip& offer(int number, std::string_view label, const Action& action, std::string_view key = {});
    Clip& offer(int number, std::string_view label, void (Aircraft::*instruction)(), std::string_view key = {});
    // Shows a button that does just what the action does; without one it does not respond.
    Clip& show(int number, std::string_view label, Action action = {}, std::string_view key = {});
    // Draws the glass close around the buttons that are shown, so that it hides no more traffic than it must.
    // A short glass keeps to that edge of the full panel.
    void fitGlass(Edge edge);

    Game& game;
    Aircraft& aircraft;
    // The panel's own keys, by key code. They act after the keys that all panels share.
    std::map<int, Action> keys;
    // How far the airport has moved the shown buttons down from their places, which the glass keeps.
    double buttonsLowered = 0;
};

} // namespace orvane
