#pragma once

#include "platform/base/Clock.h"
#include "platform/services/Audio.h"

#include <filesystem>
#include <map>

namespace orvane {

// Keeps the time of every clip that plays, on the game's clock, without making a sound.
class SilentAudio : public Audio {
public:
    SilentAudio(std::filesystem::path folder, Clock& clock) : clock(clock), folder(std::move(folder)) {}

    Channel play(std::string_view clip, double volume, std::function<void()> onComplete) override;
    Channel loop(std::string_view clip, double volume, double every) override;
    void stop(Channel channel) override { playing.erase(channel); }
    void stopAll() override { playing.clear(); }
    // Throws an error that names the clip if it can't be read.
    [[nodiscard]] double length(std::string_view clip) const override;

protected:
    [[nodiscard]] std::filesystem::path fileOf(std::string_view clip) const {
        return folder / (std::string(clip) + ".ogg");
    }

    Clock& clock;

private:
    std::filesystem::path folder;
    Channel lastChannel = 0;
    std::map<Channel, Timer> playing;
    mutable std::map<std::string, double, std::less<>> lengths;
};

} // namespace orvane
