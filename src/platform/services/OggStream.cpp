/*
 * Decodes an Ogg Vorbis file piece by piece, adding each piece to what the buffer already holds
 * and going on where the last call stopped, so every playing needs a stream of its own.
 */
#include "platform/services/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace orvane {

OggStream::OggStream(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0)
        throw std::runtime_error("cannot read the sound " + path.string());
}

OggStream::~OggStream() {
    ov_clear(file.get());
}

double OggStream::length() const {
    return ov_time_total(file.get(), -1) * 1000;
}

bool OggStream::mixInto(std::span<float> stereo, float volume) {
    // A mono clip has its one channel added to both sides.
    const int right = ov_info(file.get(), -1)->channels > 1 ? 1 : 0;
    while (!stereo.empty()) {
        float** channels = nullptr;
        // It may give fewer samples than asked for, hence the loop.
        const long count = ov_read_float(file.get(), &channels, static_cast<int>(stereo.size() / 2), nullptr);
        // Zero is the end and a negative count an error; either ends the clip, though samples may
        // have been added before it.
        if (count <= 0)
            return false;
        for (long i = 0; i < count; ++i) {
            stereo[2 * i] += channels[0][i] * volume;
            stereo[2 * i + 1] += channels[right][i] * volume;
        }
        stereo = stereo.subspan(2 * count);
    }
    return true;
}

} // namespace orvane
