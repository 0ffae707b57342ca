#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {
namespace {

constexpr double samplesPerMs = OggStream::sampleRate / 1000.0;
// Clips start this many samples ahead of the mixer, to leave room for a timer that is served late.
constexpr std::int64_t usualLead = 2000;
constexpr std::int64_t longestLead = 4500;

// Leaves all but the loudest peaks alone, and rounds those off short of full scale.
float limit(float sample) {
    constexpr float knee = 0.75F;
    constexpr float room = 0.22F;
    const float size = std::abs(sample);
    return size <= knee ? sample : std::copysign(knee + room * std::tanh((size - knee) / room), sample);
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path folder, Clock& clock) : SilentAudio(std::move(folder), clock) {
    SDL_AudioSpec format{
        .freq = OggStream::sampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 512, .userdata = this};
    format.callback = [](void* self, Uint8* bytes, int size) {
        std::vector<float> stereo(size / sizeof(Sint16));
        static_cast<SdlAudio*>(self)->mix(stereo);
        std::ranges::transform(stereo, reinterpret_cast<Sint16*>(bytes),
                               [](float sample) { return static_cast<Sint16>(limit(sample) * 32767); });
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0)
        SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    if (device != 0)
        SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Channel SdlAudio::play(std::string_view clip, double volume, std::function<void()> onComplete) {
    const Channel channel = SilentAudio::play(clip, volume, std::move(onComplete));
    if (device != 0) {
        auto stream = std::make_unique<OggStream>(fileOf(clip));
        const std::lock_guard lock(mutex);
        voices.push_back({channel, std::move(stream), static_cast<float>(volume), sampleForNow()});
    }
    return channel;
}

// The two clocks are tied together afresh only when they have drifted apart.
std::int64_t SdlAudio::sampleForNow() {
    const std::int64_t elapsed = std::llround(clock.now() * samplesPerMs);
    if (const std::int64_t lead = sampleAtTimeZero + elapsed - samplesMixed;
        lead < 0 || lead > longestLead || voices.empty())
        sampleAtTimeZero = samplesMixed + usualLead - elapsed;
    return sampleAtTimeZero + elapsed;
}

void SdlAudio::stop(Channel channel) {
    SilentAudio::stop(channel);
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices)
        voice.stopping |= voice.channel == channel;
}

void SdlAudio::stopAll() {
    SilentAudio::stopAll();
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices)
        voice.stopping = true;
}

void SdlAudio::mix(std::span<float> stereo) {
    const std::lock_guard lock(mutex);
    voices.remove_if([&](Voice& voice) { return !mix(voice, stereo); });
    samplesMixed += std::ssize(stereo) / 2;
}

// False when the voice has ended.
bool SdlAudio::mix(Voice& voice, std::span<float> stereo) const {
    const std::size_t wait = 2 * std::max<std::int64_t>(voice.start - samplesMixed, 0);
    if (!voice.stopping)
        return wait >= stereo.size() || voice.stream->mixInto(stereo.subspan(wait), voice.volume);
    // Cut off dead, it would click.
    constexpr std::size_t step = 16;
    for (std::size_t at = 0; wait == 0 && at + step <= stereo.size(); at += step)
        voice.stream->mixInto(stereo.subspan(at, step),
                              voice.volume * (1 - static_cast<float>(at) / static_cast<float>(stereo.size())));
    return false;
}

} // namespace orvane
