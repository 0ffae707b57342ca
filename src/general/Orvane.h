#pragma once

#include "general/Game.h"

namespace orvane {

// The application: it makes the game, turns the stage's frames into the game's ticks and answers the system.
class Orvane : public Node {
public:
    explicit Orvane(Platform& platform);

    Game& game;
    int frameCount = 0; // 0 to 31; it stands still during a pause

private:
    void enterFrame();

    // On phones only.
    void handleActivate();
    void handleDeactivate();
    void handleKeys();
    void suspendLevel();
    void leave();
};

} // namespace orvane
