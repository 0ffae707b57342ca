#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;
struct ModeChoice;

// Asks how the player wants to work this airport.
class LevelBeginPopup : public Clip {
public:
    explicit LevelBeginPopup(Game& game);

private:
    void offer(std::string_view button, const ModeChoice& choice);
    void askForTrafficLevel();

    Game& game;
};

} // namespace orvane
