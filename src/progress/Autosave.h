#pragma once

#include "platform/services/Store.h"

namespace orvane {

// Puts what a long shift brings on disk as it goes, so that a power cut or a killed game loses a minute of play at
// most. It waits a minute of play after any flush, its own or another's.
class Autosave {
public:
    explicit Autosave(Store& store) : store(store) {}

    // Called once for every frame of play.
    void playFrame();

private:
    Store& store;
    int flushesSeen = 0;
    int framesSinceFlush = 0;
};

} // namespace orvane
