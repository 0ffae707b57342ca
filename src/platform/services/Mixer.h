#pragma once

#include "platform/services/Audio.h"
#include "platform/services/OggStream.h"

#include <filesystem>
#include <list>
#include <mutex>

namespace orvane {

// Mixes the clips that play into the samples that a device asks for, each from the sample where it is due and at its
// own volume: nothing is lowered to make room for another.
class Mixer {
public:
    using Sample = std::int64_t;

    // Whether one of the game's clips is heard over the radio (a pilot's words, the cockpit or the squelch), by its
    // name.
    static bool onTheRadio(std::string_view clip);

    // `every` samples after its start the clip starts again, over its own tail, until it is stopped.
    void add(Audio::Channel channel, const std::filesystem::path& file, float volume, Sample start, Sample every = 0);
    void stop(Audio::Channel channel);
    void stopAll();

    // Leaves all but the loudest peaks alone, and rounds those off short of full scale.
    static std::int16_t toDevice(float sample);

    // Interleaved stereo; it is overwritten.
    void mix(std::span<float> stereo);
    // All that `mix` has delivered, in samples of one channel.
    [[nodiscard]] Sample mixed() const;
    // Whether anything plays or waits to.
    [[nodiscard]] bool idle() const;

private:
    struct Voice {
        Audio::Channel channel;
        std::filesystem::path file;
        std::unique_ptr<OggStream> stream;
        float volume;
        Sample start;
        Sample every;
        bool stopping = false;
    };

    void repeat(Sample end);
    bool mix(Voice& voice, std::span<float> stereo) const;

    mutable std::mutex mutex; // the device mixes on a thread of its own
    std::list<Voice> voices;
    Sample samplesMixed = 0;
};

} // namespace orvane
