/*
 * Stands in for sound with timers: each playing clip is an entry in a map from its channel to a
 * timer, and erasing the entry ends it. Durations come from the clips' files and are cached.
 */
#include "platform/services/SilentAudio.h"

#include "platform/services/OggStream.h"

namespace orvane {

Audio::Channel SilentAudio::play(std::string_view clip, double /*volume*/, std::function<void()> onComplete) {
    const double duration = length(clip);
    // Numbers only count up, so stopping a channel that has ended can't hit a later clip.
    const Channel channel = ++lastChannel;
    playing.try_emplace(channel, clock).first->second.after(duration, [this, channel, done = std::move(onComplete)] {
        playing.erase(channel);
        if (done)
            done();
    });
    return channel;
}

Audio::Channel SilentAudio::loop(std::string_view clip, double /*volume*/, double every) {
    static_cast<void>(length(clip)); // so that a clip that is missing is told at once
    const Channel channel = ++lastChannel;
    playing.try_emplace(channel, clock).first->second.every(every, [] {});
    return channel;
}

double SilentAudio::length(std::string_view clip) const {
    if (const auto known = lengths.find(clip); known != lengths.end())
        return known->second;
    return lengths.emplace(clip, OggStream(fileOf(clip)).length()).first->second;
}

} // namespace orvane
