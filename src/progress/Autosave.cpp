#include "progress/Autosave.h"

#include "platform/base/Clock.h"

namespace orvane {

namespace {

constexpr int minuteOfPlay = 60 * Clock::framesPerSecond;

} // namespace

void Autosave::playFrame() {
    if (store.flushes() != flushesSeen) {
        flushesSeen = store.flushes();
        framesSinceFlush = 0;
    }
    if (++framesSinceFlush >= minuteOfPlay && store.changed())
        store.flushAside();
}

} // namespace orvane
