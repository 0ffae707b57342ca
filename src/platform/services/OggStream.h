#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace orvane {

// Decodes a recording bit by bit. All of the game's are 44.1 kHz, in mono or stereo.
class OggStream {
public:
    static constexpr int sampleRate = 44100;

    explicit OggStream(const std::filesystem::path& path);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // In milliseconds.
    [[nodiscard]] double length() const;
    // Adds the next samples to interleaved stereo. False once the recording has run out.
    bool mixInto(std::span<float> stereo, float volume);

private:
    std::unique_ptr<OggVorbis_File> file;
};

} // namespace orvane
