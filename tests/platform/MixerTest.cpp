#include "platform/services/DeviceAudio.h"
#include "platform/services/Places.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Music and effects keep their own volume while a pilot speaks: what the device hears is the plain sum of all that
// plays.
TEST(Mixer, NothingIsLoweredWhileAPilotSpeaks) {
    struct Playing {
        const char* clip;
        float volume;
        Mixer::Sample start;
    };
    const std::vector<Playing> music{{"Song4", 0.4F, 0}, {"takeoff2", 1, 4410}, {"Points", 1, 52000}};
    const std::vector<Playing> radio{
        {"v2_bigjet", 1, 22050}, {"v2_cockpit", 1, 22050}, {"v2_one", 1, 44100}, {"Gap", 1, 66150}};
    const auto heard = [](std::initializer_list<const std::vector<Playing>*> parts) {
        Mixer mixer;
        Audio::Channel channel = 0;
        for (const auto* part : parts)
            for (const auto& [clip, volume, start] : *part)
                mixer.add(++channel, shareDirectory() / "sounds" / (std::string(clip) + ".ogg"), volume, start);
        // Four seconds, asked for as a device asks, a block at a time.
        constexpr std::size_t block = 512;
        std::vector<float> stereo(block * 690);
        for (std::size_t at = 0; at < stereo.size(); at += block)
            mixer.mix(std::span(stereo).subspan(at, block));
        return stereo;
    };
    const auto together = heard({&music, &radio});
    const auto musicAlone = heard({&music});
    const auto radioAlone = heard({&radio});
    float furthest = 0;
    for (std::size_t at = 0; at < together.size(); ++at)
        furthest = std::max(furthest, std::abs(together[at] - musicAlone[at] - radioAlone[at]));
    EXPECT_LT(furthest, 1e-6F);
}

} // namespace
} // namespace orvane
