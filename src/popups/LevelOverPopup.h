#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;

// The result of a level, with the ways on from it.
class LevelOverPopup : public Clip {
public:
    LevelOverPopup(Game& game, bool success);

private:
    void showScore(bool success);
    void showMove100(bool success);
    void share();

    Game& game;
};

} // namespace orvane
