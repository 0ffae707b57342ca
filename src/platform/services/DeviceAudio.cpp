#include "platform/services/DeviceAudio.h"

#include <cmath>

namespace orvane {
namespace {

constexpr double samplesPerMs = OggStream::sampleRate / 1000.0;
// Clips start only a little ahead of the mixer, which keeps a press and its click together. The lead leaves room
// for a timer that is served a little late; a later one starts its clip at once.
constexpr Mixer::Sample usualLead = 128;
constexpr Mixer::Sample longestLead = 640;

} // namespace

Audio::Channel DeviceAudio::play(std::string_view clip, double volume, std::function<void()> onComplete) {
    const Channel channel = SilentAudio::play(clip, volume, std::move(onComplete));
    if (listened)
        mixer.add(channel, fileOf(clip), static_cast<float>(volume), sampleForNow());
    return channel;
}

Audio::Channel DeviceAudio::loop(std::string_view clip, double volume, double every) {
    const Channel channel = SilentAudio::loop(clip, volume, every);
    if (listened)
        mixer.add(channel, fileOf(clip), static_cast<float>(volume), sampleForNow(),
                  std::llround(every * samplesPerMs));
    return channel;
}

// The two clocks are tied together afresh only when they have drifted apart.
Mixer::Sample DeviceAudio::sampleForNow() {
    const Mixer::Sample elapsed = std::llround(clock.now() * samplesPerMs);
    const Mixer::Sample mixed = mixer.mixed();
    if (const Mixer::Sample lead = sampleAtTimeZero + elapsed - mixed; lead < 0 || lead > longestLead || mixer.idle())
        sampleAtTimeZero = mixed + usualLead - elapsed;
    return sampleAtTimeZero + elapsed;
}

void DeviceAudio::stop(Channel channel) {
    SilentAudio::stop(channel);
    mixer.stop(channel);
}

void DeviceAudio::stopAll() {
    SilentAudio::stopAll();
    mixer.stopAll();
}

} // namespace orvane
