#pragma once

#include "platform/services/Mixer.h"
#include "platform/services/SilentAudio.h"

namespace orvane {

// Feeds clips to a device that asks the mixer for samples. Each starts at the very sample that its moment on the
// game's clock stands for, so a rhythm kept by timers survives a slow frame.
class DeviceAudio : public SilentAudio {
public:
    DeviceAudio(std::filesystem::path folder, Clock& clock) : SilentAudio(std::move(folder), clock) {}

    Channel play(std::string_view clip, double volume, std::function<void()> onComplete) override;
    Channel loop(std::string_view clip, double volume, double every) override;
    void stop(Channel channel) override;
    void stopAll() override;

    // Nothing is mixed while it is false.
    bool listened = true;
    Mixer mixer;

protected:
    // The sample at which a clip that starts now is heard.
    virtual Mixer::Sample sampleForNow();

private:
    Mixer::Sample sampleAtTimeZero = 0;
};

} // namespace orvane
