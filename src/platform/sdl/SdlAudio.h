#pragma once

#include "platform/services/DeviceAudio.h"

namespace orvane {

// Streams clips to the audio device, if there is one.
class SdlAudio : public DeviceAudio {
public:
    SdlAudio(std::filesystem::path folder, Clock& clock);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    std::uint32_t device = 0;
};

} // namespace orvane
