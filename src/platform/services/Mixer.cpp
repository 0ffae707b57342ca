#include "platform/services/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {
namespace {

constexpr double samplesPerMs = OggStream::sampleRate / 1000.0;
// Music and engines go down under a pilot's words: quickly, a moment before the first, and slowly after the last.
constexpr float musicUnderSpeech = 0.32F;
constexpr float effectsUnderSpeech = 0.6F;
// They stay down through the short pause between two read-backs rather than bob up in it.
constexpr Mixer::Sample lookAhead = static_cast<Mixer::Sample>(40 * samplesPerMs);
constexpr Mixer::Sample hold = static_cast<Mixer::Sample>(600 * samplesPerMs);
const float attack = 1 - static_cast<float>(std::exp(-1 / (35 * samplesPerMs)));
const float release = 1 - static_cast<float>(std::exp(-1 / (450 * samplesPerMs)));

void addInto(std::span<float> to, std::span<const float> from) {
    std::ranges::transform(to, from, to.begin(), std::plus<>());
}

} // namespace

Mixer::Layer Mixer::layerOf(std::string_view clip) {
    if (clip.starts_with("Song"))
        return Layer::music;
    if (clip == "Gap" || clip.ends_with("_cockpit"))
        return Layer::radio;
    const bool voice = clip.size() > 3 && clip[0] == 'v' && clip[2] == '_';
    return voice ? Layer::speech : Layer::effect;
}

std::int16_t Mixer::toDevice(float sample) {
    constexpr float knee = 0.75F;
    constexpr float room = 0.22F;
    const float size = std::abs(sample);
    const float limited = size <= knee ? sample : std::copysign(knee + room * std::tanh((size - knee) / room), sample);
    return static_cast<std::int16_t>(limited * 32767);
}

void Mixer::add(Audio::Channel channel, const std::filesystem::path& file, float volume, Sample start, Sample every) {
    auto stream = std::make_unique<OggStream>(file);
    const std::lock_guard lock(mutex);
    voices.push_back({channel, file, std::move(stream), volume, layerOf(file.stem().string()), start, every});
}

void Mixer::stop(Audio::Channel channel) {
    const std::lock_guard lock(mutex);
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
    std::vector<float> music(stereo.size());
    std::vector<float> effects(stereo.size());
    std::ranges::fill(stereo, 0.0F);
    voices.remove_if([&](Voice& voice) {
        switch (voice.layer) {
        case Layer::music:
            return !mix(voice, music);
        case Layer::effect:
            return !mix(voice, effects);
        default:
            return !mix(voice, stereo);
        }
    });
    if (speaking(end))
        spokenUntil = end + hold;
    giveWay(music, effects, end <= spokenUntil);
    addInto(stereo, music);
    addInto(stereo, effects);
    samplesMixed = end;
}

// The next start of a loop is counted in the samples delivered, so it stays on the bar whatever pace the device keeps.
void Mixer::repeat(Sample end) {
    for (auto voice = voices.begin(); voice != voices.end(); ++voice) {
        if (voice->every == 0 || voice->stopping || voice->start + voice->every >= end)
            continue;
        voices.push_back({voice->channel, voice->file, std::make_unique<OggStream>(voice->file), voice->volume,
                          voice->layer, voice->start + voice->every, voice->every});
        voice->every = 0;
    }
}

// False when the voice has ended. A loop that is shorter than its clip waits for its next start.
bool Mixer::mix(Voice& voice, std::span<float> stereo) const {
    const std::size_t wait = 2 * std::max<Sample>(voice.start - samplesMixed, 0);
    if (!voice.stopping)
        return wait >= stereo.size() || voice.stream->mixInto(stereo.subspan(wait), voice.volume) || voice.every != 0;
    // Cut off dead, it would click.
    constexpr std::size_t step = 16;
    for (std::size_t at = 0; wait == 0 && at + step <= stereo.size(); at += step)
        voice.stream->mixInto(stereo.subspan(at, step),
                              voice.volume * (1 - static_cast<float>(at) / static_cast<float>(stereo.size())));
    return false;
}

bool Mixer::speaking(Sample end) const {
    return std::ranges::any_of(voices, [end](const Voice& voice) {
        return voice.layer == Layer::speech && !voice.stopping && voice.start < end + lookAhead;
    });
}

void Mixer::giveWay(std::span<float> music, std::span<float> effects, bool speaking) {
    const float target = speaking && givesWay ? 1.0F : 0.0F;
    const float rate = speaking ? attack : release;
    for (std::size_t at = 0; at < music.size(); at += 2) {
        ducked += (target - ducked) * rate;
        const float musicGain = 1 - ducked * (1 - musicUnderSpeech);
        const float effectsGain = 1 - ducked * (1 - effectsUnderSpeech);
        music[at] *= musicGain;
        music[at + 1] *= musicGain;
        effects[at] *= effectsGain;
        effects[at + 1] *= effectsGain;
    }
}

} // namespace orvane
