/*
 * Counts frames since the store's flush count last changed, and flushes after a minute of play
 * with changes or a minute of any frames after a failure.
 */
#include "progress/Autosave.h"

#include "platform/base/Clock.h"

namespace orvane {

namespace {

constexpr int minute = 60 * Clock::framesPerSecond;

} // namespace

void Autosave::frame(bool inPlay) {
    if (store.flushes() != flushesSeen) {
        flushesSeen = store.flushes();
        framesOfPlay = 0;
        frames = 0;
    }
    framesOfPlay += inPlay ? 1 : 0;
    ++frames;
    if ((framesOfPlay >= minute && store.changed()) || (frames >= minute && store.failed()))
        store.flushAside();
}

} // namespace orvane
