#pragma once

#include "panels/PanelKinds.h"

namespace orvane {

// Opens, rebuilds and closes the one instruction panel, and gives its aircraft the keyboard's commands.
class Panels {
public:
    explicit Panels(Game& game) : game(game) {}

    void openPanel(Aircraft& aircraft);
    // Replaces the panel by that of the aircraft's new phase, in the same place, if it is this aircraft's.
    void refreshPanel(Aircraft& aircraft);
    void swapToRunwayChangePanel();
    void closePanel();

    void keyDownHandler(int keyCode);

    [[nodiscard]] bool isOpenFor(const Aircraft& aircraft) const { return panel && &panel->aircraft == &aircraft; }

private:
    void open(const PanelKind& kind, Aircraft& aircraft, Point place);

    Game& game;
    PanelSuper* panel = nullptr;
    PanelSuper::Edge glassEdge = PanelSuper::Edge::top;
};

} // namespace orvane
