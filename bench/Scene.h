#pragma once

#include "general/Game.h"

#include <functional>

namespace orvane {

// A moment of play to measure, set up on the game whichever back end runs it.
struct Scene {
    const char* name;
    int aircraft = -1; // none for the title screen
    bool clouds = true;
    bool panel = false;
    bool paused = false;
};

using RunFrames = std::function<void(int count)>;

// Keeps that many aircraft in the air on their approaches, spread over the screen.
void fillTheSky(Game& game, int count, bool ignoringEachOther);
// Las Vegas with its clouds in sight. In a paused scene one of the aircraft is a departure ready at its gate, whose
// marker pulses.
void setUp(Game& game, const Scene& scene, const RunFrames& frames);

} // namespace orvane
