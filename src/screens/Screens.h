#pragma once

#include "platform/display/Node.h"

namespace orvane {

class Game;

// Shows one front-end screen at a time.
class Screens {
public:
    Screens(Game& game, Node& layer) : game(game), layer(layer) {}

    void addIntro();
    void addMenu() { addIntro(); }
    void loadHighScore();
    void removeAll() { layer.removeChildren(); }
    [[nodiscard]] bool menuShown() const { return false; }

private:
    Game& game;
    Node& layer;
};

} // namespace orvane
