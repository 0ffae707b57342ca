#pragma once

#include <functional>
#include <string_view>

namespace orvane {

// Plays the game's recordings by name. With no audio device everything still takes its time and completes.
class Audio {
public:
    using Channel = int; // names one playing of one clip; never 0 and never used again

    virtual ~Audio() = default;

    // `onComplete` runs on the game thread, and only if the clip plays to its end.
    virtual Channel play(std::string_view clip, double volume = 1, std::function<void()> onComplete = {}) = 0;
    // Starts the clip again every `every` milliseconds, over its own tail, until it is stopped. The device's own
    // samples keep the time, so it stays on the bar.
    virtual Channel loop(std::string_view clip, double volume, double every) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    // In milliseconds.
    [[nodiscard]] virtual double length(std::string_view clip) const = 0;
};

} // namespace orvane
