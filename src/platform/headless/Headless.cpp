/*
 * Runs the stage against a virtual clock, draws shots into an offscreen window and can write the
 * sound to files. Each frame polls the network, moves the clock on, runs the stage and then lets
 * the audio catch up. The audio measures time in samples of that same clock, counted from the
 * start of the recording, so sound and frames stay in step however fast the frames are run.
 */
#include "platform/headless/Headless.h"

#include "platform/sdl/SdlWindow.h"
#include "platform/services/Places.h"

#include <algorithm>
#include <cmath>

namespace orvane {

Headless::Headless(Point stageSize, std::uint64_t seed, std::filesystem::path data)
    : data(std::move(data)), engraver(std::make_unique<CairoEngraver>()), art(shareDirectory(), *engraver),
      random(seed), stage(stageSize, graveyard) {
    stage.interpolates = false;
}

// The nodes go while the engraver and the other members they may refer to still exist. The
// graveyard is emptied second, so that whatever leaving the stage puts there goes too.
Headless::~Headless() {
    stage.removeChildren();
    graveyard.clear();
}

void Headless::frames(int count) {
    for (; count > 0; --count) {
        // Virtual time outruns any server, so a request that is under way gets some real time in each frame.
        http.poll(std::chrono::milliseconds(10));
        clock.advanceTo(clock.now() + Clock::frameLength);
        stage.runFrame();
        // This mixes up to the clock's present sample, so it comes after the clock has moved and
        // the stage has started or stopped its clips.
        audio.keepUp();
    }
}

// The window is kept for the next shot of the same size. Asking for another size destroys it,
// which ends any reference returned before.
SdlWindow& Headless::window(int width, int height) {
    if (!offscreen || offscreenSize != std::pair(width, height)) {
        offscreen.reset();
        const Point size{static_cast<double>(width), static_cast<double>(height)};
        offscreen = std::make_unique<SdlWindow>("", size, SdlWindow::Mode::offscreen, *engraver);
        offscreenSize = {width, height};
    }
    return *offscreen;
}

void Headless::shot(const std::filesystem::path& file, int width, int height) {
    SdlWindow& target = window(width, height);
    target.draw(stage.sprites(1), stage.size);
    target.savePng(file);
}

std::int64_t Headless::date() const {
    return millisecondsSince1970();
}

Headless::NotedAudio::NotedAudio(Clock& clock, std::vector<std::string>& played)
    : DeviceAudio(shareDirectory() / "sounds", clock), played(played) {
    listened = false;
}

Audio::Channel Headless::NotedAudio::play(std::string_view clip, double volume, std::function<void()> onComplete) {
    const Channel channel = DeviceAudio::play(clip, volume, std::move(onComplete));
    note(clip, channel, volume);
    return channel;
}

Audio::Channel Headless::NotedAudio::loop(std::string_view clip, double volume, double every) {
    const Channel channel = DeviceAudio::loop(clip, volume, every);
    note(clip, channel, volume);
    return channel;
}

// The name is noted in any case, the log and the radio only during a recording. The radio's copy
// goes by the channel of the main mix, so that one `stop` reaches both.
void Headless::NotedAudio::note(std::string_view clip, Channel channel, double volume) {
    played.emplace_back(clip);
    if (!listened)
        return;
    const Mixer::Sample start = sampleForNow();
    log << start << ' ' << clip << '\n';
    if (Mixer::onTheRadio(clip))
        radio.add(channel, fileOf(clip), static_cast<float>(volume), start);
}

// Rounds the whole time since the clock's start, not the length of each frame, so rounding errors
// cannot add up. At 44100 samples a second, 500 ms is sample 22050.
Mixer::Sample Headless::NotedAudio::sampleForNow() {
    return std::llround(clock.now() * OggStream::sampleRate / 1000) - recordedFrom;
}

void Headless::NotedAudio::stop(Channel channel) {
    DeviceAudio::stop(channel);
    radio.stop(channel);
}

void Headless::NotedAudio::stopAll() {
    DeviceAudio::stopAll();
    radio.stopAll();
}

void Headless::NotedAudio::record(const std::filesystem::path& file) {
    const auto open = [&file](std::ofstream& stream, const char* ending) {
        stream.open(file.string() + ending, std::ios::binary);
        if (!stream)
            throw std::runtime_error("cannot write " + file.string() + ending);
    };
    open(all, ".raw");
    open(radioAlone, ".radio.raw");
    open(log, ".log");
    // Makes the present moment sample 0. The files are opened first, so a failure throws before
    // `listened` is set.
    recordedFrom = std::llround(clock.now() * OggStream::sampleRate / 1000);
    listened = true;
}

void Headless::NotedAudio::keepUp() {
    if (!listened)
        return;
    // Taken once for both mixers, so the two files grow by the same length. 1764 samples due make
    // 3528 floats, left and right, and 7056 bytes in each file.
    const Mixer::Sample due = sampleForNow() - mixer.mixed();
    for (auto [from, to] : {std::pair{&mixer, &all}, {&radio, &radioAlone}}) {
        std::vector<float> stereo(2 * due);
        from->mix(stereo);
        std::vector<std::int16_t> samples(stereo.size());
        std::ranges::transform(stereo, samples.begin(), &Mixer::toDevice);
        to->write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    }
    log.flush();
}

} // namespace orvane
