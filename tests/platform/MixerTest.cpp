#include "platform/services/DeviceAudio.h"
#include "platform/services/Places.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

// A device that asks for its samples in blocks of 256, keeping a pace of its own against the game's clock.
class OffPaceDevice {
public:
    explicit OffPaceDevice(double pace) : pace(pace) {}

    // The samples that it asked for while one frame went by.
    std::vector<float> frame() {
        owed += Clock::frameLength * OggStream::sampleRate / 1000 * pace;
        std::vector<float> heard;
        for (; owed >= block; owed -= block) {
            std::vector<float> stereo(2 * block);
            audio.mixer.mix(stereo);
            heard.insert(heard.end(), stereo.begin(), stereo.end());
        }
        clock.advanceTo(clock.now() + Clock::frameLength);
        return heard;
    }

    Clock clock;
    DeviceAudio audio{shareDirectory() / "sounds", clock};

private:
    static constexpr int block = 256;
    double pace;
    double owed = 0;
};

// The first sample of each sound that follows silence.
std::vector<std::int64_t> onsets(const std::vector<float>& stereo) {
    std::vector<std::int64_t> found;
    std::int64_t quiet = 1000;
    for (std::size_t at = 0; at < stereo.size(); at += 2) {
        const bool silent = std::abs(stereo[at]) < 1e-4F;
        if (!silent && quiet >= 1000)
            found.push_back(static_cast<std::int64_t>(at / 2));
        quiet = silent ? quiet + 1 : 0;
    }
    return found;
}

TEST(Mixer, ALoopKeepsToTheDevicesSamplesWhateverItsPace) {
    for (const double pace : {0.99, 1.0, 1.01}) {
        OffPaceDevice device(pace);
        device.frame();
        device.audio.loop("Click", 1, 250);
        std::vector<float> heard;
        for (int frame = 0; frame < 20 * Clock::framesPerSecond; ++frame) {
            const auto more = device.frame();
            heard.insert(heard.end(), more.begin(), more.end());
        }
        const auto starts = onsets(heard);
        ASSERT_GE(starts.size(), 75U) << pace;
        for (std::size_t at = 1; at < starts.size(); ++at)
            EXPECT_NEAR(starts[at] - starts[at - 1], 11025, 1) << "at pace " << pace << ", repeat " << at;
    }
}

} // namespace
} // namespace orvane
