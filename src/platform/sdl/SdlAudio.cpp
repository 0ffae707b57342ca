/*
 * Opens the default sound device, if it can, and has SDL pull sound from the mixer through a
 * callback.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

// Small blocks keep a press and its click together.
constexpr int deviceBlock = 256;

} // namespace

SdlAudio::SdlAudio(std::filesystem::path folder, Clock& clock) : DeviceAudio(std::move(folder), clock) {
    SDL_AudioSpec format{
        .freq = OggStream::sampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = deviceBlock, .userdata = this};
    format.callback = [](void* self, Uint8* bytes, int size) {
        // Both channels share the buffer: a block of 256 frames is 1024 bytes, so 512 floats.
        std::vector<float> stereo(size / sizeof(Sint16));
        static_cast<SdlAudio*>(self)->mixer.mix(stereo);
        std::ranges::transform(stereo, reinterpret_cast<Sint16*>(bytes), &Mixer::toDevice);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    listened = device != 0;
    // A device opens paused, so the callback first runs after this.
    if (device != 0)
        SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    // Closing waits for a running callback, which still uses the inherited mixer.
    if (device != 0)
        SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace orvane
