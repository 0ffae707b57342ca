#pragma once

#include "platform/services/Store.h"

namespace orvane {

// Puts what a long shift brings on disk as it goes, so that a power cut or a killed game loses a minute of play at
// most. It waits a minute of play after any flush, its own or another's. A write that failed is made again a minute
// after, in play or not, lest a disk that works again stand idle through a pause.
class Autosave {
public:
    explicit Autosave(Store& store) : store(store) {}

    // Called once for every frame, with whether the game is in play.
    void frame(bool inPlay);

private:
    Store& store;
    int flushesSeen = 0;
    int framesOfPlay = 0; // since the last flush
    int frames = 0;       // of any kind, since the last flush
};

} // namespace orvane
