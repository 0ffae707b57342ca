#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;

// The ten-minute clock of a time trial. It stands still during a pause.
class CountdownTimer : public Clip {
public:
    explicit CountdownTimer(Game& game);

private:
    void tick();
    void showTime();

    Game& game;
    double timeLeft = 600'000;
};

} // namespace orvane
