/*
 * Keeps a list of voices and adds them up block by block. For each block, loops first get the
 * voices for their next starts, the buffer is silenced, every voice adds its share, and those that
 * have ended are removed. The count of samples mixed moves on last, because voices measure their
 * wait from it. The mutex covers all of this, as well as adding and stopping.
 */
#include "platform/services/Mixer.h"

#include <algorithm>
#include <cmath>

namespace orvane {

bool Mixer::onTheRadio(std::string_view clip) {
    // The length is tested before the letters are read, and "v1_" alone is too short.
    return clip == "Gap" || (clip.size() > 3 && clip[0] == 'v' && clip[2] == '_');
}

std::int16_t Mixer::toDevice(float sample) {
    constexpr float knee = 0.75F;
    constexpr float room = 0.22F;
    const float size = std::abs(sample);
    // The curve leaves the knee at slope 1, so there is no kink, and stays within 0.97, so the
    // cast cannot overflow: 1.0 becomes about 0.93.
    const float limited = size <= knee ? sample : std::copysign(knee + room * std::tanh((size - knee) / room), sample);
    return static_cast<std::int16_t>(limited * 32767);
}

void Mixer::add(Audio::Channel channel, const std::filesystem::path& file, float volume, Sample start, Sample every) {
    // Opened before locking, so the mixing thread doesn't wait for the file; if it throws, no
    // voice is added.
    auto stream = std::make_unique<OggStream>(file);
    const std::lock_guard lock(mutex);
    voices.push_back({channel, file, std::move(stream), volume, start, every});
}

void Mixer::stop(Audio::Channel channel) {
    const std::lock_guard lock(mutex);
    // A loop's overlapping voices share a channel, so the search goes on past the first. They are
    // only marked here, and the next mix fades them out.
    for (Voice& voice : voices)
        voice.stopping |= voice.channel == channel;
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices)
        voice.stopping = true;
}

Mixer::Sample Mixer::mixed() const {
    const std::lock_guard lock(mutex);
    return samplesMixed;
}

bool Mixer::idle() const {
    const std::lock_guard lock(mutex);
    return voices.empty();
}

void Mixer::mix(std::span<float> stereo) {
    const std::lock_guard lock(mutex);
    const Sample end = samplesMixed + std::ssize(stereo) / 2;
    repeat(end);
    std::ranges::fill(stereo, 0.0F);
    voices.remove_if([&](Voice& voice) { return !mix(voice, stereo); });
    samplesMixed = end;
}

// The next start of a loop is counted in the samples delivered, so it stays on the bar whatever pace the device keeps.
void Mixer::repeat(Sample end) {
    // Appending to a list keeps the iterator valid, and the walk reaches the new voice too: from
    // start 0, every 100, with the end at 250, voices for 100 and 200 are added.
    for (auto voice = voices.begin(); voice != voices.end(); ++voice) {
        if (voice->every == 0 || voice->stopping || voice->start + voice->every >= end)
            continue;
        voices.push_back({voice->channel, voice->file, std::make_unique<OggStream>(voice->file), voice->volume,
                          voice->start + voice->every, voice->every});
        // The repeating passes to the new voice, and this one just plays out its tail.
        voice->every = 0;
    }
}

// False when the voice has ended. A loop that is shorter than its clip waits for its next start.
bool Mixer::mix(Voice& voice, std::span<float> stereo) const {
    // Doubled for two channels: a start 100 samples ahead skips 200 floats. A start already past
    // waits for nothing.
    const std::size_t wait = 2 * std::max<Sample>(voice.start - samplesMixed, 0);
    if (!voice.stopping)
        return wait >= stereo.size() || voice.stream->mixInto(stereo.subspan(wait), voice.volume) || voice.every != 0;
    // Cut off dead, it would click.
    constexpr std::size_t step = 16;
    // The volume falls to nearly nothing over this one block, in steps of 8 samples per channel. A
    // voice not yet due is dropped unheard.
    for (std::size_t at = 0; wait == 0 && at + step <= stereo.size(); at += step)
        voice.stream->mixInto(stereo.subspan(at, step),
                              voice.volume * (1 - static_cast<float>(at) / static_cast<float>(stereo.size())));
    return false;
}

} // namespace orvane
