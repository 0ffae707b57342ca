#pragma once

#include "platform/services/OggStream.h"
#include "platform/services/SilentAudio.h"

#include <list>
#include <mutex>

namespace orvane {

// Streams clips to the audio device, if there is one. Each starts at the very sample that its moment on the game's
// clock stands for, so a rhythm kept by timers survives a slow frame.
class SdlAudio : public SilentAudio {
public:
    SdlAudio(std::filesystem::path folder, Clock& clock);
    ~SdlAudio() override;

    Channel play(std::string_view clip, double volume, std::function<void()> onComplete) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    struct Voice {
        Channel channel;
        std::unique_ptr<OggStream> stream;
        float volume;
        std::int64_t start;
        bool stopping = false;
    };

    std::int64_t sampleForNow();
    void mix(std::span<float> stereo);
    bool mix(Voice& voice, std::span<float> stereo) const;

    std::uint32_t device = 0;
    std::mutex mutex; // guards what follows from the audio thread
    std::list<Voice> voices;
    std::int64_t samplesMixed = 0;
    std::int64_t sampleAtTimeZero = 0;
};

} // namespace orvane
